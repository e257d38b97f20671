/*
 * Runs a fight headless in one of two ways. Launch starts a small test game with a static and a
 * game stage, after which Play opens a level and Step advances frames while the journal notes
 * state changes; SetUpHit builds on that and sets mgr_ up over a board of five enemies. SetUpBoard
 * instead makes only the enemy zone and the few modules it needs, without a launched game. Content
 * and save records must be in place before Launch. The hit helpers share pipe_ and tray_, so
 * WeaponPipe comes before Vessel, NoCrit and NoHit.
 */
#include "tests/game_fight/support/FightStageFixture.h"

#include <boost/describe/class.hpp>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/manager/GameManager.h"
#include "framework/core/request/Interface.h"
#include "framework/core/stage/NormalStageBase.h"
#include "framework/core/stage/StaticStageBase.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"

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
    // Static because the container makes the record from its type alone, leaving no instance to
    // hand the journal to. While it is null a save writes no line.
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

namespace {

// The hit board's level, 9-1.
constexpr const char* kHitMap = R"({
  "mapDesignType": "Main", "sectionIndex": 9, "mapIndex": 1, "combatCorrect": 1,
  "expValue": 300, "currency": 20, "evaluates": [15.0, 30.0, 60.0],
  "pageList": [{"pageindex": 0, "isFormat66": false, "mHpBaseValue": 100.0, "units": [
    {"posI": {"x": 2, "y": 2}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 1, "y": 1}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 2, "y": 1}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 3, "y": 2}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 4, "y": 4}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []}
  ]}]
})";

// Gives the first module that dynamic_cast accepts, or null. SetUpBoard uses the result unchecked
// because the stage's Initialize has just added both modules it asks for.
template <typename Module>
Module* ModuleOf(const StageBase& stage) {
    for (const auto& handler : stage.moduleHandlers()) {
        if (auto* module = dynamic_cast<Module*>(handler.get())) return module;
    }
    return nullptr;
}

}  // namespace

void FightStageFixture::SetUp() {
    PackFixture::SetUp();
    sounds_ = &game().audio();
    analytics_ = &game().analytics();
    journal_.Attach(sounds_, analytics_);
}

void FightStageFixture::TearDown() {
    // Cut off first, so a save written during the teardown adds no line to the journal.
    SaveProbe::sJournal = nullptr;
    mgr_.Clear();
    pipe_.reset();
    tray_ = nullptr;
    layers_.clear();
    boardStage_.reset();
    boardModules_.Clear();
    boardFight_.reset();
    zone_ = nullptr;
    PackFixture::TearDown();
    // GameSaveMgr was given a bare pointer to this container, so it is freed only after the base
    // teardown.
    saveProbe_.reset();
    // Nothing of this run's cells, trays or hooks reaches the next start (Restart).
    trays_.clear();
    hooks_.clear();
}

void FightStageFixture::UseFightFixtures() {
    UsePackCopy();
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/game_fight", root_,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

// Writes into the current root and the current save, so it belongs after the root is chosen and
// before Launch, which fills in a default machine when no layout is there.
void FightStageFixture::UseScene(const FightScene& scene) {
    scene.WriteContent(
        [this](const std::string& path, const std::string& text) { Write(path, text); });
    scene.EnterSave();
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
    // Drops the lines written during start-up, so a test reads only what follows.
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
    // Takes the state that Start left as the baseline, so only later changes get a state line.
    lastState_ = process().fightSign();
}

// Compares the state once a frame, so two changes within one frame give a single line with the
// last. With no fight module the old state stands in and no line is written. Note drains by
// itself; the drain at the end covers frames without a change.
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

// Steps before it looks, so a state that already holds gives 1 at the earliest, not 0. The result
// lies in 1 to limit, or is -1 when the limit runs out, which is what SetUpHit's test for >= 0
// rests on.
int FightStageFixture::StepUntil(ehookFightProcess state, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        Step();
        if (process().fightSign() == state) return frames;
    }
    return -1;
}

GameFightCameraMgr* FightStageFixture::UseFightCamera() {
    const engine::GameObject* lens =
        engine::Resources::Load<engine::GameObject>("Prefab/Camera/FightCamera");
    if (!lens) {
        // A fatal ASSERT_ cannot be used in a function that returns a value, so the failure is
        // recorded and the caller gets null.
        ADD_FAILURE() << "the pack has no fight camera";
        return nullptr;
    }
    auto* camera = engine::Object::Instantiate(lens)->GetComponent<GameFightCameraMgr>();
    MHGlobalData::instance()->mGamePlayCamera = camera;
    return camera;
}

engine::Camera& FightStageFixture::UsePictureCamera() {
    engine::GameObject* eye = engine::GameObject::Create("FightCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera* lens = eye->AddComponent<engine::Camera>();
    lens->SetOrthographic(true);
    lens->SetOrthographicSize(5.0f);
    return *lens;
}

// Dereferences without a check, as process() does, so both hold only once Launch has put the fight
// module up. Step tests the same pointers itself because it also runs during start-up.
MHHookFightSystem& FightStageFixture::fight() const {
    return *MHHookFightSystem::instance();
}

hookFightSysProcess& FightStageFixture::process() const {
    return *fight().mProcessMgr;
}

// Skips the attack path. The hit points go to zero before the broadcast, so listeners of the event
// already see an enemy with none left.
void FightStageFixture::Kill(const std::shared_ptr<EnemyUnit>& enemy) {
    enemy->mHp = 0;
    Event_Game_EmtDeadEvent dead{enemy};
    EventInterface::BroadCastEvent(dead);
}

void FightStageFixture::KillAll() {
    // A copy, since listeners of the dead event may take units off the board's list while this
    // loop runs.
    const EnemyUnits alive = board().aliveList();
    for (const std::shared_ptr<EnemyUnit>& enemy : alive) Kill(enemy);
}

void FightStageFixture::SetUpBoard() {
    UseEmptyRoot();
    WriteBoardContent(
        [this](const std::string& path, const std::string& text) { Write(path, text); });
    boardStage_ = StageBase::Create<FightTestStaticStage>();
    boardStage_->Initialize();
    // Of the static stage's modules only the routine host is set up: the global data would read
    // the pack's tables, which the board's root does not hold, and the board needs only its
    // sound manager.
    ModuleOf<MMonoCommon>(*boardStage_)->Initialize(boardStage_.get());
    ModuleOf<MHGlobalData>(*boardStage_)->mSoundMgr =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    // The static stage holds no fight module, so one is made by hand with its own process manager
    // and offered through boardModules_.
    boardFight_ = std::make_unique<MHHookFightSystem>();
    boardFight_->mProcessMgr = std::make_shared<hookFightSysProcess>();
    boardModules_.Current(*boardFight_);
    Interface::RegisterInterface(&boardModules_);
    Step();
    BuildBoard();
}

// Each map takes a fresh level number, so maps written in one test do not overwrite each other.
// With the counter at 3 it writes MapDesign3.json under s1 and returns 3, which ResetBoard then
// asks for in the same section.
int FightStageFixture::WriteMap(const std::vector<PageSpec>& pages) {
    const int level = nextBoardLevel_++;
    Write("Maps/main/s1/MapDesign" + std::to_string(level) + ".json", BoardMap(level, pages));
    return level;
}

std::vector<std::string> FightStageFixture::Sounds() {
    std::vector<std::string> started;
    for (const std::string& line : journal_.TakeTexts()) {
        if (line.rfind("sound ", 0) == 0) started.push_back(line.substr(6));
    }
    return started;
}

void FightStageFixture::BuildBoard() {
    using engine::GameObject;
    GameObject* board = GameObject::Create("FightUpZone");
    zone_ = board->AddComponent<uiFightEnemyZone>();
    const auto child = [&](const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(board->transform(), false);
        return object;
    };
    zone_->EmyRoot = child("EmyRoot");
    zone_->EftRoot = child("EftRoot");
    zone_->mUICanvas = child("Canvas");
    GameObject* proto = GameObject::Create("Marker");
    proto->AddComponent<bordPos>();
    proto->SetActive(false);
    const auto layout = [&](const std::string& name, int size) {
        GenEnemyPosition* cells = child(name)->AddComponent<GenEnemyPosition>();
        cells->mRoot = cells->gameObject();
        cells->mPosProto = proto;
        cells->widthCount = cells->heightCount = size;
        cells->_pWidth = cells->_pHeight = 10.0f;
        // Runs after the fields above are set, as the grid is made from them: size 5 for
        // m55Postion, size 6 for m66Postion.
        cells->GenEnemyPos();
        return cells;
    };
    zone_->m55Postion = layout("Enemy55", 5);
    zone_->m66Postion = layout("Enemy66", 6);
    zone_->Init();
}

void FightStageFixture::ResetBoard(int level) {
    RunLevelTray tray;
    tray.mSection = 1;
    tray.mLevel = level;
    tray.mPage = 0;
    zone_->ResetEnemy(tray);
}

std::string FightStageFixture::Cells(const EnemyUnits& enemies) {
    std::string text;
    for (const auto& enemy : enemies) text += (text.empty() ? "" : " ") + enemy->mPos.ToString();
    return text;
}

std::string FightStageFixture::Cells(const ZoneGridList& cells) {
    std::string text;
    for (const auto& cell : cells) text += (text.empty() ? "" : " ") + cell->mPos.ToString();
    return text;
}

std::string FightStageFixture::Cells(const std::vector<EnemyGroup>& groups) {
    std::string text;
    for (const EnemyGroup& group : groups) {
        text += (text.empty() ? "[" : " [") + Cells(group.mEmyList) + "]";
    }
    return text;
}

// Step does not drive mgr_, so it is updated by hand, once after each frame.
void FightStageFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step(1);
        mgr_.Update();
    }
}

void FightStageFixture::SetUpHit() {
    UseFightFixtures();
    // Written after the fixtures, so it replaces a map they may hold at this path. Section 9,
    // level 1 and page 0 are what Play asks for below.
    Write("Maps/main/s9/MapDesign1.json", kHitMap);
    Launch();
    Play(9, 1, 0);
    ASSERT_GE(StepUntil(ehookFightProcess::Fighting, 64), 0);
    mgr_.Init(fight().mEnemyZone, nullptr);
}

// Levels the enemy's values so that a hit's numbers do not depend on its own stats: 100 hit
// points, no armour, avoidance or resistance. Each call on an occupied cell writes them again, so
// asking a second time after a hit restores the enemy; keep the pointer instead. An empty cell
// gives null.
std::shared_ptr<EnemyUnit> FightStageFixture::Enemy(int x, int y) {
    std::shared_ptr<EnemyUnit> enemy = fight().mEnemyZone->GetEnemyAtPos(Vector2I(x, y));
    if (!enemy) return nullptr;
    enemy->mMaxHp = 100;
    enemy->mHp = 100;
    enemy->mArmorValue = 0;
    enemy->mAvoidanceValue = 0;
    enemy->mResiFire = 0;
    enemy->mResiIce = 0;
    enemy->mResiLight = 0;
    return enemy;
}

// Chains the cells one below the other. With skills = 2 it links W to S1, then S1 to S2, and
// builds from W with {S1, S2}; with 0 the weapon stands alone. The pipe and tray are kept for
// Vessel, NoCrit and NoHit, and a second call replaces them.
std::shared_ptr<AssailantPipe> FightStageFixture::WeaponPipe(int skills, int attack) {
    ChaWeaponGrid& w = Weapon("W");
    RunCacheOf(w).mWeaponAtkValue = attack;
    std::vector<ChaGridBase*> cells;
    ChaGridBase* above = &w;
    for (int i = 1; i <= skills; ++i) {
        ChaSkillGrid& s = Skill("S" + std::to_string(i));
        Link(*above, s);
        cells.push_back(&s);
        above = &s;
    }
    tray_ = &Tray(w);
    pipe_ = Build(w, cells, {}, tray_);
    return pipe_;
}

// Needs a pipe from WeaponPipe. The weapon's vessel is tried first, then the skills' in order; a
// name that none of them has gives null.
std::shared_ptr<Assailantvessel> FightStageFixture::Vessel(const std::string& name) const {
    if (pipe_->mWeaponves->CellName() == name) return pipe_->mWeaponves;
    for (const std::shared_ptr<Assailantvessel>& vessel : pipe_->mSkillVes) {
        if (vessel->CellName() == name) return vessel;
    }
    return nullptr;
}

// Matches by prefix, so "S1" also counts lines for "S10". The count covers what hooks_ has
// gathered since it was last cleared.
int FightStageFixture::Triggers(const std::string& name) const {
    const std::string line = "once " + name;
    int count = 0;
    for (const std::string& hook : hooks_) count += hook.rfind(line, 0) == 0 ? 1 : 0;
    return count;
}

// Acts on the tray of the last WeaponPipe call, which must have been made. The returned layer is
// kept in layers_ until TearDown.
void FightStageFixture::NoCrit() {
    layers_.push_back(tray_->assailantDyc().mCritRateAdd.AddAdditionValue(-1.0f));
}

void FightStageFixture::NoHit() {
    layers_.push_back(tray_->assailantDyc().mHitRateAdd.AddAdditionValue(-2.0f));
}

}  // namespace fight_testing
