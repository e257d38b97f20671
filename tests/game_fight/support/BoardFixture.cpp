/*
 * Builds the enemy board and its surroundings afresh for each test and takes them down again.
 * SetUp clears what is shared across the process, points the engine at a scratch folder, writes
 * the content there, and then creates the stage and the board in that order. A test writes a map
 * with WriteMap, loads it with Reset and reads the result through the zone, the Cells texts and
 * Sounds. The file helpers all write below root_, which therefore decides where content lands. The
 * engine, its resources, the save and the interface registry are global state, so TearDown has to
 * release them too.
 */
#include "tests/game_fight/support/BoardFixture.h"

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/request/Interface.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "tests/support/ScratchFolder.h"

namespace game_fight_testing {

namespace {

using nlohmann::ordered_json;

ordered_json Clip(const std::string& name, float length, const std::string& mode) {
    return {{"name", name}, {"length", length}, {"wrapMode", mode}};
}

// Only the come-out clip varies. The other lengths are fixed, and tests that step the clock
// through a hit (0.25 s) or a death (0.5 s) depend on them.
ordered_json EnemyController(float comeOut) {
    return {{"name", "Enemy"},
            {"clips",
             {Clip("dh_huxi", 1.0f, "Loop"), Clip("dh_shouji", 0.25f, "Once"),
              Clip("dh_rc", comeOut, "Once"), Clip("dh_si", 0.5f, "Once"),
              Clip("dh_jineng", 0.75f, "Once")}}};
}

ordered_json Sprite() {
    return {{"type", "SpriteRenderer"}, {"fields", ordered_json::object()}};
}

ordered_json Child(const std::string& name, float y) {
    return {{"name", name}, {"transform", {{"localPosition", {{"x", 0}, {"y", y}, {"z", 0}}}}}};
}

// An enemy template; `controller` empty for one without an animator, `sound` for one that plays
// nothing.
ordered_json EnemyTemplate(float hpRate, const std::string& controller, const std::string& sound) {
    // "Render" and "Skeleton" carry ids because the LREnemy fields further down refer to them by
    // number, not by name.
    ordered_json render = {{"name", "Render"}, {"id", 2}};
    render["components"] = ordered_json::array({Sprite()});
    if (!controller.empty()) {
        render["components"].push_back(
            {{"type", "Animator"}, {"fields", {{"controller", controller}}}});
        render["components"].push_back({{"type", "AnimationCall"}});
    }
    // The "Shade" child adds a second sprite below the picture, so the template has two in total.
    render["children"] = ordered_json::array({{{"name", "Shade"}, {"components", {Sprite()}}}});
    ordered_json children = ordered_json::array({render, {{"name", "Skeleton"}, {"id", 3}}});
    if (!controller.empty()) {
        children.push_back(Child("hppos", 12.0f));
        children.push_back(Child("hitpos", 6.0f));
    }
    // The three resistances are given different values, one of them negative, so a mix-up between
    // fire, ice and light shows in a result.
    return {{"components",
             {{{"type", "LREnemy"},
               {"fields",
                {{"_hpRate", hpRate},
                 {"_armor", 3},
                 {"_void", 4},
                 {"_rsiFire", 10},
                 {"_rsiIce", -20},
                 {"_rsiLight", 30},
                 {"mRenderObj", {{"ref", 2}}},
                 {"mSkeletonObj", {{"ref", 3}}},
                 {"_sound_comeout", sound.empty() ? "" : sound + "_Appear"},
                 {"_sound_behit", sound.empty() ? "" : sound + "_Hit"},
                 {"_sound_dead", sound.empty() ? "" : sound + "_Dead"}}}}}},
            {"children", children}};
}

ordered_json Entry(const std::string& enemy) {
    return {{"components",
             {{{"type", "EnemyEditorCache"},
               {"fields", {{"mEnemy", {{"asset", "Prefab/Enemy/" + enemy}}}}}}}}};
}

}  // namespace

// The wanted type is compared by the address of its type object. A request for another type leaves
// the reply as it was.
void FightModuleStand::GetCurrent(IT_Stage_GetMoudleHandler& r) {
    if (r.mWantedType == &engine::TypeOf<MHHookFightSystem>()) r.mInterface = &mFight;
}

// Listing GetCurrent here is what lets the registered stand receive the lookup request.
void FightModuleStand::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.AddGeneric<&FightModuleStand::GetCurrent>();
}

// The order matters: the paths must be set before content is loaded, and the content must be
// written before the stage and board are built on it.
void BoardFixture::SetUp() {
    EngineTest::SetUp();
    // Interfaces and the save instance live outside the fixture, so anything left by an earlier
    // test would otherwise answer in this one.
    Interface::Clear();
    GameSaveMgr::ReleaseInstance();
    const std::filesystem::path scratch = testing_support::ScratchFolder("game_fight_board");
    root_ = scratch / "root";
    std::filesystem::create_directories(root_);
    std::filesystem::create_directories(scratch / "data");
    // Loaded assets are dropped before the root changes, so that a path used by an earlier test is
    // read again from the new folder.
    engine::Resources::UnloadAll();
    engine::Application::SetPaths(root_, scratch / "data");
    // A failed open ends SetUp here, leaving the stage and the board unbuilt; the test body is
    // then skipped, but TearDown still runs.
    ASSERT_TRUE(engine::PlayerPrefs::Open(scratch / "prefs.sqlite"));
    WriteContent();
    BuildStage();
    BuildBoard();
}

// Ownership of the recorder passes to AudioEvents, and mAudio keeps a plain pointer for reading
// its journal. That pointer must not be used after TearDown installs null.
void BoardFixture::BuildStage() {
    auto audio = std::make_unique<platform::RecordingAudioEvents>();
    mAudio = audio.get();
    platform::AudioEvents::Install(std::move(audio));
    mStage = std::make_unique<BoardStaticStage>();
    mStage->Constructed();
    mStage->AddModuleHandler(std::make_unique<MMonoCommon>())->Initialize(mStage.get());
    auto* data = mStage->AddModuleHandler(std::make_unique<MHGlobalData>());
    data->mSoundMgr =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    mFightStand = std::make_unique<FightModuleStand>();
    // fight() dereferences this process object, so it has to exist before a test or the board asks
    // for it.
    mFightStand->mFight.mProcessMgr = std::make_shared<hookFightSysProcess>();
    Interface::RegisterInterface(mFightStand.get());
    Step();
}

// Picks the journal lines that begin with "start " and cuts those six characters, so "start abc"
// is returned as "abc". The whole journal is cleared afterwards, including lines of other kinds,
// so a second call lists just what started in between.
std::vector<std::string> BoardFixture::Sounds() {
    std::vector<std::string> started;
    for (const std::string& line : mAudio->journal()) {
        if (line.rfind("start ", 0) == 0) started.push_back(line.substr(6));
    }
    mAudio->ClearJournal();
    return started;
}

// The stage and the fight stand go first, while the engine and the registry still exist. Resources
// are unloaded after the engine's own teardown, and the empty paths keep a later test from reading
// this scratch folder.
void BoardFixture::TearDown() {
    mStage.reset();
    mFightStand.reset();
    platform::AudioEvents::Install(nullptr);
    GameSaveMgr::ReleaseInstance();
    Interface::Clear();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
    engine::Resources::UnloadAll();
    engine::Application::SetPaths({}, {});
}

// Changes root_ along with the engine's path, so a later WriteFile or WriteMap would write into
// the source tree. The data folder stays the scratch one, because the current path is passed back
// in.
void BoardFixture::UsePack() {
    engine::Resources::UnloadAll();
    root_ = std::filesystem::path(CF_SOURCE_DIR) / "assets";
    engine::Application::SetPaths(root_,
                                  std::filesystem::path(engine::Application::persistentDataPath()));
}

// Missing parent folders are created, and an existing file is replaced, not appended to. Binary
// mode keeps line ends the same on every platform.
void BoardFixture::WriteFile(const std::string& relative, const std::string& contents) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

void BoardFixture::WriteJson(const std::string& relative, const ordered_json& json) const {
    WriteFile(relative, json.dump(1));
}

// Must run while root_ is still the scratch folder, as SetUp does before a test has a chance to
// call UsePack.
void BoardFixture::WriteContent() const {
    WriteJson("Animations/Test/Enemy_1s.json", EnemyController(1.0f));
    WriteJson("Animations/Test/Enemy_3s.json", EnemyController(3.0f));
    WriteJson("Animations/Test/Remains.json",
              {{"name", "Remains"},
               {"clips",
                {Clip("dh_rc", 0.5f, "Once"), Clip("dh_huxi", 1.0f, "Loop"),
                 Clip("dh_tc", 0.5f, "Once")}}});
    WriteJson("Prefab/Enemy/Enemy_Test.json",
              EnemyTemplate(1.5f, "Animations/Test/Enemy_1s", "Test"));
    WriteJson("Prefab/Enemy/Enemy_Slow.json", EnemyTemplate(1.5f, "Animations/Test/Enemy_3s", ""));
    WriteJson("Prefab/Enemy/Enemy_Still.json", EnemyTemplate(1.0f, "", ""));
    WriteJson("Editor/EnemyEditorCache/emy_test.json", Entry("Enemy_Test"));
    WriteJson("Editor/EnemyEditorCache/emy_slow.json", Entry("Enemy_Slow"));
    WriteJson("Editor/EnemyEditorCache/emy_still.json", Entry("Enemy_Still"));
    WriteJson("Prefab/Utils/EmyHeartHp.json",
              {{"components", {{{"type", "EmyHeartHp"}, {"fields", {{"mHeartHp", {{"ref", 1}}}}}}}},
               {"children",
                {{{"name", "Heart"},
                  {"id", 1},
                  {"children", {{{"name", "bar"}, {"components", {Sprite()}}}}}}}}});
    WriteJson(
        "Prefab/Utils/SkeletonBody.json",
        {{"components",
          {Sprite(),
           {{"type", "Animator"}, {"fields", {{"controller", "Animations/Test/Remains"}}}}}}});
    for (const int sub : {1, 2}) {
        WriteJson(
            "Prefab/Room/Room1_" + std::to_string(sub) + ".json",
            {{"components",
              {{{"type", "StageRoom"}, {"fields", {{"mMapIndex", 1}, {"mSubIndex", sub}}}}}}});
    }
}

// The counter starts at 1, so a test's first map is MapDesign1.json and returns 1, and the second
// is MapDesign2.json and returns 2. The returned number is what Reset expects.
int BoardFixture::WriteMap(const std::vector<PageSpec>& pages) {
    const int level = mNextLevel++;
    ordered_json pageList = ordered_json::array();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ordered_json units = ordered_json::array();
        for (const UnitSpec& unit : pages[p].units) {
            ordered_json buffs = ordered_json::array();
            // The test is for "not negative": a value of 0 still writes a revive buff, while the
            // default of -1 writes none.
            if (unit.revive >= 0.0f)
                buffs.push_back({{"_buffName", "BDC_Revive"}, {"_value", unit.revive}});
            units.push_back({{"posI", {{"x", unit.pos.x}, {"y", unit.pos.y}}},
                             {"enemyCache", unit.kind},
                             {"buffs", buffs}});
        }
        pageList.push_back({{"pageindex", p},
                            {"isFormat66", pages[p].is66},
                            {"mHpBaseValue", pages[p].hpBase},
                            {"units", units}});
    }
    WriteJson("Maps/main/s1/MapDesign" + std::to_string(level) + ".json",
              {{"sectionIndex", 1}, {"mapIndex", level}, {"pageList", pageList}});
    return level;
}

// Stands in for a board prefab: objects are created in code and wired to the zone's fields by
// hand, so a new field that the zone needs must be filled here before Init.
void BoardFixture::BuildBoard() {
    using engine::GameObject;
    GameObject* board = GameObject::Create("FightUpZone");
    zone = board->AddComponent<uiFightEnemyZone>();
    const auto child = [&](const std::string& name) {
        GameObject* object = GameObject::Create(name);
        // Passing false keeps the child's local transform when it moves under the board.
        object->transform()->SetParent(board->transform(), false);
        return object;
    };
    zone->EmyRoot = child("EmyRoot");
    zone->EftRoot = child("EftRoot");
    zone->mUICanvas = child("Canvas");
    // One inactive marker is the pattern for the cells of both layouts, so it is not itself a live
    // cell on the board.
    GameObject* proto = GameObject::Create("Marker");
    proto->AddComponent<bordPos>();
    proto->SetActive(false);
    // Builds a square layout: with cells of 10 units, size 5 spans 50 units and size 6 spans 60.
    // The root, pattern and sizes must be set before GenEnemyPos, which works from them.
    const auto layout = [&](const std::string& name, int size) {
        GenEnemyPosition* cells = child(name)->AddComponent<GenEnemyPosition>();
        cells->mRoot = cells->gameObject();
        cells->mPosProto = proto;
        cells->widthCount = cells->heightCount = size;
        cells->_pWidth = cells->_pHeight = 10.0f;
        cells->GenEnemyPos();
        return cells;
    };
    zone->m55Postion = layout("Enemy55", 5);
    zone->m66Postion = layout("Enemy66", 6);
    // Init comes last, when the roots and both layouts are in place.
    zone->Init();
}

// The page is fixed at 0, so a map of several pages starts with its first.
void BoardFixture::Reset(int level) {
    RunLevelTray tray;
    tray.mSection = 1;
    tray.mLevel = level;
    tray.mPage = 0;
    zone->ResetEnemy(tray);
}

// The text follows the list's own order, so comparing it checks the order as well as the cells, as
// in "(1, 1) (2, 2)". An empty list gives an empty text.
std::string BoardFixture::Cells(const EnemyUnits& enemies) {
    std::string text;
    for (const auto& enemy : enemies) text += (text.empty() ? "" : " ") + enemy->mPos.ToString();
    return text;
}

std::string BoardFixture::Cells(const ZoneGridList& cells) {
    std::string text;
    for (const auto& cell : cells) text += (text.empty() ? "" : " ") + cell->mPos.ToString();
    return text;
}

// Brackets keep the groups apart, as in "[(0, 0) (0, 1)] [(2, 2)]". A group without enemies shows
// as "[]", so it is still counted.
std::string BoardFixture::Cells(const std::vector<EnemyGroup>& groups) {
    std::string text;
    for (const EnemyGroup& group : groups) {
        text += (text.empty() ? "[" : " [") + Cells(group.mEmyList) + "]";
    }
    return text;
}

}  // namespace game_fight_testing
