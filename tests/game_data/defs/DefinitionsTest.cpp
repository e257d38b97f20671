// The operations the definition records carry: a skill's description comes from its ability, a
// head-first projectile turns towards its direction, a range legend places its markers on its
// board, and a search mode takes its cells from the editor's map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/data/defs/LR_ScopeLegend.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/MapBordPos.h"
#include "tests/game_data/support/PackFixture.h"

namespace game_data_testing {

// Stands for an ability of the fight: says whom and what it describes.
class EchoAbility : public LRA_AtkerRoot {
public:
    // Puts both arguments into the text, so a test sees that the skill hands over itself and the
    // append unchanged. The append is multiplied by ten and cut to a whole number: 0.5 becomes
    // "5".
    std::string GetDesc(const LR_SkillCell& skill, float append) const override {
        return skill._name + " " + std::to_string(static_cast<int>(append * 10.0f));
    }
    BOOST_DESCRIBE_CLASS(EchoAbility, (LRA_AtkerRoot), (), (), ())
};

}  // namespace game_data_testing

CF_REFLECT(game_data_testing::EchoAbility);

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Lines = std::vector<std::string>;

class DefinitionsTest : public game_data_testing::PackFixture {
protected:
    // The parent is optional, and SetParent is called only when one is given.
    GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent);
        return object;
    }
};

// Takes one skill through three states: no ability, an ability with its own override, and the
// plain base. The same append of 0.5 is passed each time, so a difference in the text comes from
// the ability.
TEST_F(DefinitionsTest, ASkillsDescriptionIsItsAbilitys) {
    GameObject* object = Make("thump");
    auto* skill = object->AddComponent<LR_SkillCell>();
    skill->_name = "重击";
    EXPECT_EQ(skill->GetDesc(0.5f), "");
    // The error line names the game object, "thump", and not the skill's _name, which is already
    // set at this point.
    EXPECT_EQ(log_.errors(), Lines{"LR_SkillCell \"thump\": no ability"});
    skill->_AbilityObj = object->AddComponent<game_data_testing::EchoAbility>();
    EXPECT_EQ(skill->GetDesc(0.5f), "重击 5");
    // The base ability has no text of its own.
    skill->_AbilityObj = object->AddComponent<LRA_AtkerRoot>();
    EXPECT_EQ(skill->GetDesc(0.5f), "");
}

TEST_F(DefinitionsTest, AHeadFirstProjectileTurnsTowardsItsDirection) {
    GameObject* object = Make("arrow");
    GameObject* head = Make("head", object->transform());
    auto* emitter = object->AddComponent<LR_EmitterCell>();
    // The head child is the transform that turns. The rotation checks below read it and not the
    // projectile's own transform.
    emitter->mAniRoot = head->transform();
    // Expected Euler angles in degrees for each direction. The two downward diagonals are not
    // mirror images of each other, so the values are listed one by one and not derived by
    // symmetry.
    const std::vector<std::pair<eDirectionType, Vector3>> angles{
        {eDirectionType::Left, {45, 0, 90}},       {eDirectionType::Right, {45, 0, -90}},
        {eDirectionType::Up, {80, 0, 0}},          {eDirectionType::Down, {-80, 0, 0}},
        {eDirectionType::LeftUp, {45, 45, 90}},    {eDirectionType::LeftDown, {-45, 135, -90}},
        {eDirectionType::RightUp, {45, -45, -90}}, {eDirectionType::RightDown, {45, 45, -90}},
        {eDirectionType::Mid, {0, 0, 0}},
    };
    // A self-spinning projectile keeps what its animation gives.
    const Quaternion spun = Quaternion::Euler(10, 20, 30);
    // A rotation that matches none of the table's angles, so a call that wrote to the head would
    // show. motionType still has its default here, and both ToDirect and SetQuaternion must leave
    // the head alone.
    head->transform()->SetLocalRotation(spun);
    emitter->ToDirect(eDirectionType::Left);
    emitter->SetQuaternion(Quaternion::Euler(1, 2, 3));
    EXPECT_EQ(head->transform()->localRotation(), spun);

    // From here on the same two calls take effect: toHead is the switch that lets them write the
    // rotation.
    emitter->motionType = EmitterMotionType::toHead;
    for (const auto& [direction, euler] : angles) {
        SCOPED_TRACE(static_cast<int>(direction));
        emitter->ToDirect(direction);
        // Built through Euler and Normalize, because the stored rotation is compared with == and
        // an expected value in another form could differ in its last digits.
        const Quaternion expected = Quaternion::Normalize(Quaternion::Euler(euler));
        EXPECT_EQ(head->transform()->localRotation(), expected);
    }
    emitter->SetQuaternion(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(head->transform()->localRotation(),
              Quaternion::Normalize(Quaternion::Euler(0, 90, 0)));
}

// Adds a legend over a board of three cells in a row. The test passes cell positions to the
// legend, which places its markers under mStuffRoot, and Markers() reads them back from there.
class LegendTest : public DefinitionsTest {
protected:
    void SetUp() override {
        DefinitionsTest::SetUp();
        GameObject* root = Make("legend");
        legend_ = root->AddComponent<LR_ScopeLegend>();
        legend_->mStuffRoot = Make("stuff", root->transform())->transform();
        legend_->mOccupied = Make("occupied");
        legend_->menemy = Make("enemy");
        // Both templates are switched off, so the active check in Markers() shows that a placed
        // copy is switched on by the legend.
        legend_->mOccupied->SetActive(false);
        legend_->menemy->SetActive(false);
        GameObject* board = Make("board", root->transform());
        for (int x = 0; x < 3; ++x) {
            GameObject* cell = Make("cell", board->transform());
            // World x equals the cell's column, so a marker's x tells which cell it stands on. The
            // height of 5 differs from zero, so a marker that was never moved to its cell is
            // noticed.
            cell->transform()->SetPosition({static_cast<float>(x), 5.0f, 0.0f});
            // The legend finds a cell by this position; the row covers {0, 0} to {2, 0}.
            cell->AddComponent<MapBordPos>()->_pos = {x, 0};
        }
    }
    // The name and world x of every marker, in order.
    std::vector<std::pair<std::string, float>> Markers() const {
        std::vector<std::pair<std::string, float>> markers;
        const engine::Transform* stuff = legend_->mStuffRoot.get();
        for (int i = 0; i < stuff->childCount(); ++i) {
            const engine::Transform* marker = stuff->GetChild(i);
            // These checks have to be EXPECT: an ASSERT returns without a value, which does not
            // compile in a function that returns one.
            EXPECT_TRUE(marker->gameObject()->activeSelf());
            EXPECT_EQ(marker->position().y, 5.0f);
            markers.emplace_back(marker->gameObject()->name(), marker->position().x);
        }
        return markers;
    }
    LR_ScopeLegend* legend_ = nullptr;
};

// The first list places the occupied marker and the second the enemy marker. {7, 7} has no cell on
// the board and leaves no gap, so three of the four positions give markers, occupied ones first
// and each list in its given order.
TEST_F(LegendTest, MarkersStandOnTheirBoardCellsAndCellsItLacksAreSkipped) {
    legend_->GenGZone({{2, 0}, {7, 7}, {0, 0}}, {{1, 0}});
    using Marker = std::pair<std::string, float>;
    EXPECT_EQ(Markers(),
              (std::vector<Marker>{
                  {"occupied(Clone)", 2.0f}, {"occupied(Clone)", 0.0f}, {"enemy(Clone)", 1.0f}}));
    // A second picture replaces the first at once.
    legend_->GenGZone({}, {{0, 0}});
    // Markers() counts the children with no frame in between, so the old markers must have left
    // mStuffRoot by the time GenGZone returns.
    EXPECT_EQ(Markers(), (std::vector<Marker>{{"enemy(Clone)", 0.0f}}));
}

TEST_F(LegendTest, ASearchModeTakesItsCellsFromTheEditorsMapAndDrawsThem) {
    UseEmptyRoot();
    // The map has two pages. The range is taken from the units of the first, {2, 0} and {1, 0}, in
    // file order; the second page's {0, 0} must not turn up in it.
    Write("Maps/main/s1/MapDesign0.json", R"({"pageList": [{"units": [
        {"posI": {"x": 2, "y": 0}}, {"posI": {"x": 1, "y": 0}}]}, {"units": [
        {"posI": {"x": 0, "y": 0}}]}]})");
    auto* search = legend_->gameObject()->AddComponent<LR_SearchSys>();
    // Set by hand to a cell outside the dynamic range, so the picture shows which list feeds which
    // marker: the dynamic range gives the occupied ones and this list the enemy one.
    search->mEnemyShowRange = {{0, 0}};
    search->GenDynamicRange();
    EXPECT_EQ(search->mDynamicRange, (std::vector<Vector2I>{{2, 0}, {1, 0}}));
    search->CreateTushi();
    using Marker = std::pair<std::string, float>;
    EXPECT_EQ(Markers(),
              (std::vector<Marker>{
                  {"occupied(Clone)", 2.0f}, {"occupied(Clone)", 1.0f}, {"enemy(Clone)", 0.0f}}));
    search->GenEnemyRange();
    // The hand-set {0, 0} is replaced, not added to: both ranges now hold {2, 0} and {1, 0}.
    EXPECT_EQ(search->mEnemyShowRange, search->mDynamicRange);

    // Without the map nothing changes, and the lookup says why.
    Remove("Maps/main/s1/MapDesign0.json");
    // Drops what was loaded before, so the next lookup has to go to the removed file and cannot be
    // answered from memory.
    engine::Resources::UnloadAll();
    // A value the map never held, so an unchanged range can be told from one that was read again
    // or emptied.
    search->mDynamicRange = {{4, 4}};
    search->GenDynamicRange();
    EXPECT_EQ(search->mDynamicRange, (std::vector<Vector2I>{{4, 4}}));
    EXPECT_EQ(log_.errors(), Lines{"主线关卡读取出错1-0"});
}

}  // namespace
