#include "tests/game_fight/support/FightStageFixture.h"

#include <boost/describe/class.hpp>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/NumberText.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/manager/GameManager.h"
#include "framework/core/request/Interface.h"
#include "framework/core/stage/NormalStageBase.h"
#include "framework/core/stage/StaticStageBase.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/loop/FightRequests.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "tests/support/ScratchFolder.h"

namespace fight_testing {

// The static stage of the test game: the routine host and the global data module.
class FightTestStaticStage final : public StaticStageBase {
public:
    FightTestStaticStage() : StaticStageBase("Static") {}
    void Initialize() override {
        StaticStageBase::Initialize();
        AddModuleHandler(std::make_unique<MMonoCommon>());
        AddModuleHandler(std::make_unique<MHGlobalData>());
    }
    BOOST_DESCRIBE_CLASS(FightTestStaticStage, (StaticStageBase), (), (), ())
};

// The game stage of the test game: what the fight needs of the game's stage.
class FightTestGameStage final : public NormalStageBase {
public:
    FightTestGameStage() : NormalStageBase("Game") {}
    void Initialize() override {
        NormalStageBase::Initialize();
        AddModuleHandler(std::make_unique<MHAffixUpgrade>());
        AddModuleHandler(std::make_unique<MHChargeSystem>());
        AddModuleHandler(std::make_unique<MHHookFightSystem>());
    }
    BOOST_DESCRIBE_CLASS(FightTestGameStage, (NormalStageBase), (), (), ())
};

class FightTestGame final : public GameManager {
public:
    void Initialize() override {
        GameManager::Initialize();
        RegisterStage<FightTestGameStage>("Game");
        AddStaticStage(std::make_unique<FightTestStaticStage>());
    }
    void Start() override {
        GameManager::Start();
        StartStage("Game");
    }
};

// A save record that writes "save" into the journal whenever the saves are written; its
// container is the last one GameSaveMgr writes.
class SaveProbe final : public GameSaveBase {
public:
    static inline FightJournal* sJournal = nullptr;
    void SaveBeforeEvent() override {
        if (sJournal) sJournal->Note("save");
    }
    BOOST_DESCRIBE_CLASS(SaveProbe, (GameSaveBase), (), (), ())
};

}  // namespace fight_testing

CF_REFLECT(fight_testing::FightTestStaticStage);
CF_REFLECT(fight_testing::FightTestGameStage);
CF_REFLECT(fight_testing::SaveProbe);

namespace fight_testing {

void FightJournal::Attach(platform::RecordingAudioEvents* sounds,
                          platform::RecordingAnalytics* analytics) {
    sounds_ = sounds;
    analytics_ = analytics;
    soundsRead_ = 0;
    analyticsRead_ = 0;
    lines_.clear();
}

void FightJournal::Note(const std::string& line) {
    Drain();
    Push(line);
}

void FightJournal::Drain() {
    if (sounds_) {
        const std::vector<std::string>& played = sounds_->journal();
        for (; soundsRead_ < played.size(); ++soundsRead_) {
            const std::string& line = played[soundsRead_];
            if (line.rfind("start ", 0) == 0) Push("sound " + line.substr(6));
        }
    }
    if (analytics_) {
        const auto& events = analytics_->events();
        for (; analyticsRead_ < events.size(); ++analyticsRead_) {
            const auto& event = events[analyticsRead_];
            Push("analytics " + event.name +
                 (event.value ? " " + engine::NumberText::Format(*event.value) : ""));
        }
    }
}

void FightJournal::Push(const std::string& line) {
    lines_.push_back(std::to_string(engine::Time::frameCount()) + " " + line);
}

std::vector<std::string> FightJournal::Take() {
    Drain();
    return std::exchange(lines_, {});
}

std::vector<std::string> FightJournal::TakeTexts() {
    std::vector<std::string> texts = Take();
    for (std::string& line : texts) line.erase(0, line.find(' ') + 1);
    return texts;
}

void FightJournal::OnMessage(IT_Fight_TopMessage& r) {
    Note("message " + r.mContext);
}

void FightJournal::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.Add<&FightJournal::OnMessage>();
}

void FightJournal::ListEventMethods(EventMethodList& methods) {
    methods.Add<&FightJournal::OnLevelNext>();
    methods.Add<&FightJournal::OnUpdateWeapons>();
    methods.Add<&FightJournal::OnMoneyChange>();
    methods.Add<&FightJournal::OnNewMark>();
}

void FightStageFixture::SetUp() {
    PackFixture::SetUp();
    Interface::Clear();
    GameSaveMgr::ReleaseInstance();
    GameTool_DropOut::Reset();
    ASSERT_TRUE(
        engine::PlayerPrefs::Open(testing_support::ScratchFolder("fight_prefs") / "prefs.sqlite"));
    auto sounds = std::make_unique<platform::RecordingAudioEvents>();
    sounds_ = sounds.get();
    platform::AudioEvents::Install(std::move(sounds));
    auto analytics = std::make_unique<platform::RecordingAnalytics>();
    analytics_ = analytics.get();
    platform::Analytics::Install(std::move(analytics));
    journal_.Attach(sounds_, analytics_);
    engine::Random::InitState(kSeed);
}

void FightStageFixture::TearDown() {
    SaveProbe::sJournal = nullptr;
    engine::PlayerLoop::Reset();
    GameSaveMgr::ReleaseInstance();
    saveProbe_.reset();
    GameTool_DropOut::Reset();
    Interface::Clear();
    platform::Analytics::Install(nullptr);
    platform::AudioEvents::Install(nullptr);
    engine::PlayerPrefs::Close();
    PackFixture::TearDown();
}

void FightStageFixture::UseFightFixtures() {
    UsePackCopy();
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/game_fight", root_,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

void FightStageFixture::Launch() {
    // Unless the test placed a machine: the one a new player has once the first level's reward
    // raised it to level 1, empty.
    if (Common().mChargEdeploy.mEdepolyList.empty()) {
        ChargeDeploySingle layout;
        layout.mSelectEnchantSysName = ChargeDeploySaveStruct::kDefaultMachine;
        layout.mMaxLevel = 1;
        layout.Init();
        Common().mChargEdeploy.mEdepolyList = {std::move(layout)};
        Common().mChargEdeploy.mSelectEnchantSysName = ChargeDeploySaveStruct::kDefaultMachine;
    }
    saveProbe_ = std::make_unique<GameSaveContainer>("FightTestSaveProbe");
    saveProbe_->RegisterSaveRecord<SaveProbe>();
    saveProbe_->Initialization();
    GameSaveMgr::Instance().AddGameSave(saveProbe_.get());
    SaveProbe::sJournal = &journal_;

    framework_test::TestLauncher::Factory() = [] { return std::make_unique<FightTestGame>(); };
    engine::GameObject::Create("GameLaunch")->AddComponent<framework_test::TestLauncher>();
    MHGlobalData* global = MHGlobalData::instance();
    ASSERT_NE(global, nullptr);
    global->mSoundMgr =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    global->mSoundMgr->Init();
    engine::GameObject* root = engine::Resources::Load<engine::GameObject>(kFightRoot);
    ASSERT_NE(root, nullptr);
    fightRoot_ = engine::Object::Instantiate(root);
    if (bindFightRoot_) global->mTopFightMode = fightRoot_;
    Interface::RegisterInterface(&journal_);

    Step();  // the game stage is set up: the fight module finds its objects
    EventInterface::RegistEventListener(&journal_);
    Step();  // and started
    ASSERT_NE(MHHookFightSystem::instance(), nullptr);
    journal_.Take();
}

void FightStageFixture::Play(int section, int level, int page) {
    LevelSaveStruct& save = Common().mLevelSave;
    save.mSection = section;
    save.mLevel = level;
    save.mLevelPage = page;
    process().SetRunLevelInfo(eMapDesignType::Main, section, level, page);
    process().Start();
    fight().IsPlatying(true);
    lastState_ = process().fightSign();
}

void FightStageFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        EngineTest::Step();
        MHHookFightSystem* module = MHHookFightSystem::instance();
        const ehookFightProcess state =
            module && module->mProcessMgr ? module->mProcessMgr->fightSign() : lastState_;
        if (state != lastState_)
            journal_.Note("state " + std::string(*engine::Enums::NameOf(state)));
        lastState_ = state;
        journal_.Drain();
    }
}

int FightStageFixture::StepUntil(ehookFightProcess state, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        Step();
        if (process().fightSign() == state) return frames;
    }
    return -1;
}

MHHookFightSystem& FightStageFixture::fight() const {
    return *MHHookFightSystem::instance();
}

hookFightSysProcess& FightStageFixture::process() const {
    return *fight().mProcessMgr;
}

void FightStageFixture::Kill(const std::shared_ptr<EnemyUnit>& enemy) {
    enemy->mHp = 0;
    Event_Game_EmtDeadEvent dead{enemy};
    EventInterface::BroadCastEvent(dead);
}

void FightStageFixture::KillAll() {
    const EnemyUnits alive = board().aliveList();
    for (const std::shared_ptr<EnemyUnit>& enemy : alive) Kill(enemy);
}

}  // namespace fight_testing
