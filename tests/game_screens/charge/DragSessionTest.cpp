// Recorded pointer sessions over the laid-out skill page (screen points of the 540 × 960
// picture, several frames each): cards dragged onto the machine, cells dragged between cells and
// back onto the bag, the direction test that tells a card drag from a scroll, the fast-decompose
// mode, and redraws during a drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/charge/uiDragHander.h"
#include "tests/game_screens/charge/ChargePageFixture.h"
#include "tests/game_screens/charge/PointerSession.h"

namespace screens_testing {
namespace {

using engine::Vector2;
using Cells = std::vector<std::pair<Vector2I, std::string>>;
using Lines = std::vector<std::string>;

constexpr const char* kDrag = "event:/UI/UI_Weapon_Drag";
constexpr const char* kSet = "event:/UI/UI_Weapon_Set_Normal";
constexpr const char* kRemove = "event:/UI/UI_Weapon_Remove";
constexpr const char* kSkillSet = "event:/UI/UI_Runes_Set_Normal";
constexpr const char* kSkillRemove = "event:/UI/UI_Runes_Remove";

// A test writes pointer steps into the session's script and plays frames until they are used up.
// It then reads the drag state, the layout and the sounds.
class DragSessionTest : public ChargePageFixture {
protected:
    void SetUp() override {
        ChargePageFixture::SetUp();
        session_.Open();
        AddWeapon("a");
        AddWeapon("b");
        AddSkill("k1");
        AddSkill("p1", kPlain);
        // An empty layout leaves both weapons and both skills free, and its redraw makes their
        // cards before a test asks for positions.
        Layout({});
        TakeSounds();
    }
    void TearDown() override {
        // The session is closed while the game is still up, before the base fixture takes it down.
        session_.Close();
        ChargePageFixture::TearDown();
    }

    // Runs until the script is used up, not until the pointer is released. A script that ends
    // without Release leaves the drag open, which lets tests look at the state in the middle of
    // it.
    void Play() {
        while (!session_.finished()) Step();
    }
    static uiBagPack_weaponProto& Card(const std::string& guid) {
        for (const auto& card : Page().mBagPackWeaponRoot->weapons()) {
            if (card->saveData()._Guid == guid) return *card;
        }
        ADD_FAILURE() << "no card " << guid;
        std::abort();
    }
    static Vector2 At(const engine::Component& ui) { return PointerSession::MiddleOf(ui); }
    void Drag(Vector2 from, Vector2 to) {
        session_.script().Drag(from, to, 12).Idle();
        Play();
    }
    // The image that follows the pointer belongs to the tab bar, not to the page, so a page redraw
    // does not hide it by replacing its own cards.
    static bool ImageShown() { return TabBar().mDragObj->gameObject()->activeSelf(); }

    PointerSession session_;
};

TEST_F(DragSessionTest, DropsOfCardsAndCells) {
    enum From { CardA, Weapon0, Weapon1, Skill0 };
    enum To { ToWeapon0, ToWeapon1, ToSkill0, ToBag, ToCard, ToNothing };
    struct Case {
        const char* what;
        Cells before;
        From from;
        To to;
        Lines after;
        Lines sounds;
    };
    // The sounds follow the rules of the drag: lifting a card plays kDrag even when the drop
    // fails, while lifting a cell is silent. Placing plays kSet, also when two cells swap or a
    // cell returns to itself, and taking a cell off plays the remove sound of its kind. A refused
    // drop of a cell leaves both layout and sounds as they were.
    const std::vector<Case> cases{
        {"a card onto a weapon cell", {}, CardA, ToWeapon0, {"0,1=a"}, {kDrag, kSet}},
        {"a weapon card onto a skill cell", {}, CardA, ToSkill0, {}, {kDrag}},
        {"a weapon card onto nothing", {}, CardA, ToNothing, {}, {kDrag}},
        {"a weapon card back onto the bag", {}, CardA, ToCard, {}, {kDrag}},
        {"a cell onto an empty cell", {{{0, 1}, "a"}}, Weapon0, ToWeapon1, {"1,1=a"}, {kSet}},
        {"a cell onto an occupied cell",
         {{{0, 1}, "a"}, {{1, 1}, "b"}},
         Weapon0,
         ToWeapon1,
         {"0,1=b", "1,1=a"},
         {kSet}},
        {"a cell onto itself", {{{0, 1}, "a"}}, Weapon0, ToWeapon0, {"0,1=a"}, {kSet}},
        {"a cell onto the bag", {{{0, 1}, "a"}}, Weapon0, ToBag, {}, {kRemove}},
        {"a skill cell onto the bag", {{{0, 2}, "k1"}}, Skill0, ToBag, {}, {kSkillRemove}},
        {"a skill cell onto a weapon cell", {{{0, 2}, "k1"}}, Skill0, ToWeapon0, {"0,2=k1"}, {}},
        {"an empty cell cannot be dragged", {}, Weapon1, ToWeapon0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout(c.before);
        // Discards what the layout change may have played, so that the list below belongs to the
        // drag.
        TakeSounds();
        // The drop points are read before the drag: the drop redraws the machine.
        Vector2 from = c.from == CardA     ? At(Card("a"))
                       : c.from == Weapon0 ? At(WeaponCell(0))
                       : c.from == Weapon1 ? At(WeaponCell(1))
                                           : At(SkillCell(0));
        // The offset of 60 for ToCard is vertical on purpose: it gives the drag a length and makes
        // its first movement count as a card drag and not as a scroll.
        Vector2 to = c.to == ToWeapon0   ? At(WeaponCell(0))
                     : c.to == ToWeapon1 ? At(WeaponCell(1))
                     : c.to == ToSkill0  ? At(SkillCell(0))
                     : c.to == ToBag     ? At(*Page().mBagPackWeaponRoot) + Vector2(200, 0)
                     : c.to == ToCard    ? At(Card("a")) + Vector2(0, 60)
                                         : At(*Page().mBpTab_Weapon) + Vector2(0, 120);
        // Start and end are the same point here, so a plain Drag would not move at all. The
        // pointer goes 60 away and comes back, which starts a real drag before the release.
        if (c.from == Weapon0 && c.to == ToWeapon0) {
            session_.script().Press(from).Move(from + Vector2(0, 60)).Move(from).Release().Idle();
            Play();
        } else {
            Drag(from, to);
        }
        EXPECT_EQ(Occupied(), c.after);
        EXPECT_EQ(TakeSounds(), c.sounds);
        // Whatever the outcome, the drag must have ended and its image be hidden, or the next case
        // would start from a leftover state.
        EXPECT_EQ(uiDragHander::_DragState(), eDragType::None);
        EXPECT_FALSE(ImageShown());
    }
    EXPECT_TRUE(log_.errors().empty());
}

// The first movement after the press (the toolkit's delta, past its 5-pixel threshold) decides:
// mostly vertical drags the card, anything else scrolls the bag.
TEST_F(DragSessionTest, TheFirstMovementTellsACardDragFromAScroll) {
    struct Case {
        Vector2 move;
        eDragType state;
    };
    // The first two cases enclose the limit: with 15 across, 10 up still scrolls and 10.1 drags,
    // so the vertical part must exceed about two thirds of the horizontal one. The moves of 6
    // along one axis are just past the threshold of 5.
    const std::vector<Case> cases{{{15, 10}, eDragType::None},
                                  {{15, 10.1f}, eDragType::WeaponItem},
                                  {{0, 6}, eDragType::WeaponItem},
                                  {{6, 0}, eDragType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
        const Vector2 from = At(Card("a"));
        // The button stays down at the end of this script, because the state to check exists only
        // during the drag.
        session_.script().Press(from).Move(from + c.move);
        Play();
        EXPECT_EQ(uiDragHander::_DragState(), c.state);
        EXPECT_EQ(ImageShown(), c.state != eDragType::None);
        // The release happens close to the card and away from the machine, so even a started drag
        // places nothing.
        session_.script().Release().Idle();
        Play();
        EXPECT_EQ(uiDragHander::_DragState(), eDragType::None);
        EXPECT_EQ(Occupied(), Lines{});
    }
}

TEST_F(DragSessionTest, FastDecomposeModeStopsCardDragsButNotCellDrags) {
    // Weapon b occupies the first cell and a stays free, so one card drag and one cell drag can be
    // tried in the same mode.
    Layout({{{0, 1}, "b"}});
    Page().FastSoldCanvas_Open();
    ASSERT_TRUE(Page().isShowFastMode());
    // If the mode let this through, a would appear in the second cell.
    Drag(At(Card("a")), At(WeaponCell(1)));
    EXPECT_EQ(Occupied(), Lines{"0,1=b"});
    Drag(At(WeaponCell(0)), At(WeaponCell(1)));
    EXPECT_EQ(Occupied(), Lines{"1,1=b"});
}

// A redraw that breaks off the drag (a decompose, AllReset) hides the image, and the release then
// places nothing, even when the dragged card was destroyed; a won board's AllUpdate keeps it.
TEST_F(DragSessionTest, ARedrawDuringADrag) {
    struct Case {
        const char* what;
        bool reset;
        bool removeCard;
        Lines after;
    };
    const std::vector<Case> cases{{"AllReset", true, false, {}},
                                  {"AllReset of a decomposed card", true, true, {}},
                                  {"AllUpdate", false, false, {"0,1=a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case takes a out of the bag, so the third has to add it again.
        if (!Bag().GetBagWeaponSaveFormGuid("a")) AddWeapon("a");
        Layout({});
        const Vector2 from = At(Card("a"));
        const Vector2 to = At(WeaponCell(0));
        // The first move starts the drag and the second carries it on, still short of the cell.
        // Without a release the redraw below falls in the middle of the drag.
        session_.script()
            .Press(from)
            .Move(from + (to - from) * 0.2f)
            .Move(from + (to - from) * 0.6f);
        Play();
        // Guards the case: without a running drag, the empty layouts expected below would prove
        // nothing.
        ASSERT_EQ(uiDragHander::_DragState(), eDragType::WeaponItem);
        // The record goes first, so the following AllReset redraws a bag that no longer has the
        // dragged weapon.
        if (c.removeCard) {
            ASSERT_TRUE(Bag().ReMoveWeapon(Bag().GetBagWeaponSaveFormGuid("a")));
        }
        if (c.reset) {
            Page().AllReset();
        } else {
            Page().AllUpdate();
        }
        EXPECT_EQ(ImageShown(), !c.reset);
        // The pointer completes its way to the cell in all cases. Only the drag that survived
        // AllUpdate may place the weapon there.
        session_.script().Move(to).Release().Idle();
        Play();
        EXPECT_EQ(Occupied(), c.after);
        EXPECT_EQ(uiDragHander::_DragState(), eDragType::None);
        EXPECT_FALSE(ImageShown());
    }
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
}  // namespace screens_testing
