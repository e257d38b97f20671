// The weapon cell's flights on a headless fight stage, frame by frame at 1/64 s: a model flies
// its course to a target and strikes when its time is up (the slow path up to 4 units, the fast
// one beyond), a course of no length and a cell without model strike at once, the model and
// path go a second after the strike; a bow rises and shoots one arrow per cell, each calling
// back with its cell, from its "atk" point or, missing it, from the model with one error line;
// a model without arrow template shoots nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "tests/game_fight/attack/flight/FlightContent.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Lines = std::vector<std::string>;

class WeaponFlightTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        UsePackCopy();
        flight_testing::WriteFlightModels(
            [&](const std::string& path, const char* contents) { Write(path, contents); });
        Launch();
    }

    // A weapon cell at the origin holding the pack's sword, or the sword with another model;
    // its model made as the tray's Cool makes it.
    ChaWeaponGrid* Cell(const std::string& model = "") {
        GameObject* object = GameObject::Create("WeaponCell");
        GameObject* root = GameObject::Create("WeaponRoot");
        root->transform()->SetParent(object->transform());
        auto* cell = object->AddComponent<ChaWeaponGrid>();
        cell->mWeaponRoot = root;
        auto cache = std::make_shared<ChaGridRunCache>(Vector2I{0, 1}, "sword");
        cache->mLRWeaponCell = GameTool_Resource::GetLocalRes_Weapon("deploy_weapon_steelgrain");
        if (!model.empty()) {
            // A definition of its own, so the pack's stays as it is.
            GameObject* def = GameObject::Create("def");
            auto* weapon = def->AddComponent<LR_WeaponCell>();
            weapon->_prefabName = model;
            weapon->_sound_fly = "Main_Arrow_Fly";
            weapon->_sound_hit = "Main_Arrow_Hit";
            cache->mLRWeaponCell = weapon;
        }
        cell->SetRunData(cache);
        cell->ReCreateWeapon();
        return cell;
    }

    // The frames stepped until `done` holds (the first check before any frame), or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            Step();
        }
        return -1;
    }

    // A board cell at (x, y) whose marker stands at world (x - 2, 3 - y, 0): the cells one unit
    // apart above the weapon cell, (0, 0) at the top left.
    std::shared_ptr<BattleZoneGrid> Board(int x, int y) {
        GameObject* marker = GameObject::Create("p_" + std::to_string(x) + "_" + std::to_string(y));
        marker->transform()->SetPosition({static_cast<float>(x - 2), static_cast<float>(3 - y), 0});
        auto* pos = marker->AddComponent<bordPos>();
        pos->_pos = {x, y};
        auto cell = std::make_shared<BattleZoneGrid>(Vector2I{x, y}, pos);
        cells_.push_back(cell);
        return cell;
    }
    ZoneGridList cells_;
};

TEST_F(WeaponFlightTest, TheDistanceSetsTheCourseAndTheStrikeLandsWhenItsTimeIsUp) {
    struct Case {
        float distance;
        const char* path;
        int frames;  // after the call; the flight's own first step is in the frame of the call
    };
    const std::vector<Case> cases{
        {4.0f, "Spine_Slow(Clone)", 28},   // 4 / 9 s: 29 steps of 1/64 s
        {4.5f, "Spine_Fast(Clone)", 22},   // 4.5 / 13 s: 23 steps
        {13.0f, "Spine_Fast(Clone)", 63},  // 1 s: 64 steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ChaWeaponGrid* cell = Cell();
        const engine::Ref<LR_WeaponModel> model = cell->weaponObj();
        ASSERT_TRUE(model);
        const Vector3 target{0.0f, c.distance, 0.0f};
        int strikes = 0;
        cell->Process_Attack(target, [&] { ++strikes; });
        EXPECT_EQ(cell->weaponObj(), nullptr);
        const engine::Transform* path = cell->mWeaponRoot->transform()->Find(c.path);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(journal_.TakeTexts(), Lines{"sound event:/Main/Main_Sword_Attack"});

        Step(c.frames - 1);
        EXPECT_EQ(strikes, 0);
        EXPECT_LT(model->transform()->position().y, c.distance);
        Step();
        EXPECT_EQ(strikes, 1);
        EXPECT_NEAR((model->transform()->position() - target).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(journal_.TakeTexts(), Lines{"sound event:/Main/Main_Sword_Hit"});
        // A second later the model and its path are gone.
        Step(63);
        EXPECT_TRUE(model);
        Step();
        EXPECT_FALSE(model);
        EXPECT_EQ(cell->mWeaponRoot->transform()->childCount(), 0);
        EXPECT_EQ(strikes, 1);
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponFlightTest, NothingToFlyStrikesAtOnce) {
    // A target where the model stands: a course of no length.
    ChaWeaponGrid* cell = Cell();
    int strikes = 0;
    cell->Process_Attack(cell->transform()->position(), [&] { ++strikes; });
    EXPECT_EQ(strikes, 1);
    EXPECT_TRUE(log_.errors().empty());

    // A cell whose model is gone (a missing template) strikes at once, with one line.
    ChaWeaponGrid* bare = Cell("missing_model");
    log_.clear();
    ASSERT_EQ(bare->weaponObj(), nullptr);
    bare->Process_Attack({0.0f, 3.0f, 0.0f}, [&] { ++strikes; });
    EXPECT_EQ(strikes, 2);
    EXPECT_EQ(
        log_.errors(),
        Lines{"ChaWeaponGrid \"WeaponCell\": no weapon model to fly; the strike lands at once"});
}

TEST_F(WeaponFlightTest, ABowShootsOneArrowPerCellFromItsPoint) {
    ChaWeaponGrid* cell = Cell("test_bow");
    const engine::Ref<LR_WeaponModel> bow = cell->weaponObj();
    ASSERT_TRUE(bow);
    const auto corner = Board(0, 0);
    const ZoneGridList cells{corner, Board(4, 4), corner};
    std::vector<std::string> hits;
    cell->Process_MulripleAttack(cells, [&](const std::shared_ptr<BattleZoneGrid>& hit) {
        hits.push_back(hit->mPos.ToString());
    });
    EXPECT_EQ(journal_.TakeTexts(), Lines{"sound event:/Main/Main_Arrow_Fly"});
    // Without an animator the rise takes 1 s (its motion, too, counts the frame it starts in);
    // then the three arrows (each with its path) leave the "atk" point.
    const engine::Transform* root = cell->mWeaponRoot->transform();
    EXPECT_EQ(FramesUntil([&] { return root->childCount() > 1; }), 63);
    EXPECT_NEAR(bow->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_EQ(root->childCount(), 7);
    EXPECT_GE(FramesUntil([&] { return hits.size() == 3; }), 0);
    EXPECT_EQ(hits, (Lines{"(0, 0)", "(0, 0)", "(4, 4)"}));  // the farther arrow arrives last
    // The bow goes 2 s after the shots.
    EXPECT_GE(FramesUntil([&] { return !bow; }), 0);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponFlightTest, ABowWithoutItsPointShootsFromItselfAndOneWithoutArrowsNotAtAll) {
    ChaWeaponGrid* cell = Cell("test_nopoint");
    int hits = 0;
    cell->Process_MulripleAttack({Board(2, 2)}, [&](const auto&) { ++hits; });
    Step(64);
    EXPECT_EQ(log_.errors(), Lines{"武器:test_nopoint(Clone),找不到武器的发射点"});
    EXPECT_GE(FramesUntil([&] { return hits == 1; }), 0);

    log_.clear();
    ChaWeaponGrid* plain = Cell("test_noarrow");
    const engine::Ref<LR_WeaponModel> model = plain->weaponObj();
    plain->Process_MulripleAttack({Board(2, 2)}, [&](const auto&) { ++hits; });
    EXPECT_GE(FramesUntil([&] { return !model; }), 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(log_.errors(), Lines{"武器:test_noarrow(Clone),找不到武器的发射点"});
}

TEST_F(WeaponFlightTest, TheAttackEventIsTheFirstCallingForTheShootPoint) {
    engine::AnimationClip clip("dh_da");
    engine::AnimationEvent hit;
    hit.time = 0.2f;
    hit.stringParameter = "hit";
    engine::AnimationEvent atk;
    atk.time = 0.3f;
    atk.stringParameter = "atk";
    engine::AnimationEvent late = atk;
    late.time = 0.4f;
    clip.SetEvents({hit, atk, late});
    const auto found = ChaWeaponGrid::GetAtkEvent(clip);
    ASSERT_TRUE(found);
    EXPECT_FLOAT_EQ(found->time, 0.3f);
    clip.SetEvents({hit});
    EXPECT_FALSE(ChaWeaponGrid::GetAtkEvent(clip));
}

}  // namespace
