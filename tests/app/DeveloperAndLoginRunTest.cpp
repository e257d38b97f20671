// Whole runs of the game in-process, replaying a recorded session: the developer panels only with
// --developer (their DEV button, a weapon typed into the cheat panel and added), and the login
// screen in front of the game when pure play is off, answered by the local account stand-in as
// its settings say (admitted: the game starts; code 1095: "无法游玩" and no game).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/scene/Object.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/dev/DebugCanvas.h"
#include "game/screens/login/FCanvas_LoginShow.h"
#include "platform/account/AccountSettings.h"
#include "tests/app/support/SessionRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr const char* kSpear = "deploy_weapon_frostspear";

// The DEV button in the bottom-left corner, the weapon's text box, the name typed, its button.
constexpr const char* kAddWeapon = R"(window 540 960
idle 30
click 50 925
idle 2
click 230 567
type deploy_weapon_frostspear
click 455 567
idle 2
mark added
)";

constexpr const char* kWait = "window 540 960\nidle 30\nmark waited\n";

Options RunOptions(const std::string& name, const std::string& session) {
    const auto folder = testing_support::ScratchFolder("developer-login-" + name);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "session.input") << session;
    return app_testing::SessionOptions(folder / "session.input", folder);
}

std::size_t Spears() {
    std::size_t count = 0;
    for (const BagWeaponSaveStruct& weapon : GameSave_Bagpack::instance()->mListBagWeapon) {
        count += weapon._resName == kSpear ? 1 : 0;
    }
    return count;
}

// What the session found at its mark: the panels or none, and the spears in the bag.
std::vector<std::string> RunAddingASpear(bool developer) {
    Options options = RunOptions(developer ? "on" : "off", kAddWeapon);
    options.developer = developer;
    std::vector<std::string> marks;
    options.onMark = [&marks](const std::string& mark) {
        marks.push_back(mark + ": panels " +
                        (engine::Object::FindObjectOfType<DebugCanvas>() ? "yes" : "no") +
                        ", spears " + std::to_string(Spears()));
    };
    EXPECT_EQ(RunGame(options), 0);
    return marks;
}

// Each run of the game in its own test: the engine's state is the process's.
TEST(DeveloperOption, WithItThePanelsAddWhatIsTyped) {
    EXPECT_EQ(RunAddingASpear(true), std::vector<std::string>{"added: panels yes, spears 1"});
}

TEST(DeveloperOption, WithoutItThereAreNoPanelsAndTheSameTapsAddNothing) {
    EXPECT_EQ(RunAddingASpear(false), std::vector<std::string>{"added: panels no, spears 0"});
}

TEST(DeveloperOption, TheCommandLineTakesIt) {
    for (const bool given : {true, false}) {
        std::vector<std::string> words = {"chargeforge", "--headless"};
        if (given) words.push_back("--developer");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        const ParsedOptions parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
        ASSERT_TRUE(parsed.options);
        EXPECT_EQ(parsed.options->developer, given);
    }
}

// A copy of the pack with pure play off, and the account stand-in's settings in the data folder.
Options LoginOptions(const std::string& name, int playCheck) {
    Options options = RunOptions("login-" + name, kWait);
    const auto pack = options.dataDir.parent_path() / "pack";
    std::filesystem::copy(options.assetsDir, pack, std::filesystem::copy_options::recursive);
    std::ofstream(pack / "Vals" / "Vals_Config.json")
        << R"({"components": [{"type": "Vals_Config", "fields": {"mPurePlay": false}}]})";
    options.assetsDir = pack;
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir / platform::AccountSettings::kFileName)
        << R"({"ClientId": "id", "ClientToken": "token", "ServerURL": "url", "PlayCheck": )"
        << playCheck << "}";
    return options;
}

// What the session found at its mark: the login screen's text or none, and the bag's weapons.
std::vector<std::string> RunLogin(int playCheck) {
    Options options = LoginOptions(std::to_string(playCheck), playCheck);
    std::vector<std::string> marks;
    options.onMark = [&marks](const std::string& mark) {
        const std::string screen = FCanvas_LoginShow::InstanceIsActive()
                                       ? FCanvas_LoginShow::Instance()->mContext->text()
                                       : "no login screen";
        marks.push_back(mark + ": " + screen + ", weapons " +
                        std::to_string(GameSave_Bagpack::instance()->mListBagWeapon.size()));
    };
    EXPECT_EQ(RunGame(options), 0);
    std::filesystem::remove_all(options.assetsDir);
    return marks;
}

TEST(LoginRun, AdmittedByTheLocalStandInTheNewPlayerStarts) {
    EXPECT_EQ(RunLogin(500), std::vector<std::string>{"waited: no login screen, weapons 1"});
}

TEST(LoginRun, RefusedByTheLocalStandInTheGameNeverStarts) {
    EXPECT_EQ(RunLogin(1095), std::vector<std::string>{"waited: 无法游玩, weapons 0"});
}

}  // namespace
