// Where layout groups put their children, as tables: padding, spacing, alignment, controlled and
// fixed child sizes, expansion, squeezing below the preferred sizes, flexible shares, the grid's
// constraints and start axis.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/layout/LayoutFixture.h"

namespace {

using engine::TextAnchor;
using testing_support::Placement;

// Checks the rectangles that row, column and grid groups give their children against tables worked
// out by hand. Each case builds a fresh group with the fixture's children, configures it, runs one
// frame with Step() so the layout happens, and compares positions measured from the group's
// top-left corner, y down. The group and the children list are fixture state shared by the cases
// of a test, so each loop destroys the group and clears the list before building the next. This
// padding takes 20 units off the width and 40 off the height.
const engine::RectOffset kPadding{10, 10, 20, 20};

struct LinearCase {
    const char* what;
    TextAnchor alignment;
    // Applies to both axes: when false, children keep the 40 x 40 size the fixture gave them.
    bool control;
    bool expandWidth;
    bool expandHeight;
    // Flexible width of the second child only; with -1 it claims no share of the surplus.
    float flexibleB;
    engine::Vector2 size;
    // Active, non-ignored children in order A, B, C, compared exactly, so the inputs are chosen to
    // give whole numbers.
    std::vector<Placement> placed;
};

class LayoutGroupTest : public testing_support::LayoutFixture {
protected:
    template <typename Group>
    void CheckLinear(const LinearCase& c) {
        auto* made = MakeGroup<Group>(c.size);
        made->SetPadding(kPadding);
        made->SetSpacing(5);
        made->SetChildAlignment(c.alignment);
        made->SetChildControlWidth(c.control);
        made->SetChildControlHeight(c.control);
        made->SetChildForceExpandWidth(c.expandWidth);
        made->SetChildForceExpandHeight(c.expandHeight);
        // B is children[1] only because the list was empty before MakeGroup; a leftover entry
        // would shift the index.
        children[1]->gameObject()->GetComponent<engine::LayoutElement>()->SetFlexibleWidth(
            c.flexibleB);
        Step();
        EXPECT_EQ(PlacedChildren(), c.placed) << c.what;
        // The child that ignores layout must keep its own size and position whatever the group
        // does.
        EXPECT_EQ(ignored->sizeDelta(), engine::Vector2(33, 33)) << c.what;
        EXPECT_EQ(ignored->anchoredPosition(), engine::Vector2(0, 0)) << c.what;
    }
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenInARow) {
    // At width 510, 490 remain inside the padding; preferred widths 100 + 50 + 150 plus two gaps
    // of 5 take 310, leaving 180. Centring starts at 10 + 90 = 100, expansion adds 60 to each
    // child, and a flexible B takes it all: 50 + 180 = 230. At width 265, 235 remain for children
    // between min 170 and preferred 300, so each sits halfway, A at 75. Fixed 40-wide children get
    // cells of 160 and sit at the right end, the first at 10 + 120 = 130.
    const std::vector<LinearCase> cases = {
        {"preferred widths from the left",
         TextAnchor::UpperLeft,
         true,
         false,
         false,
         -1,
         {510, 300},
         {{10, 20, 100, 80}, {115, 20, 50, 100}, {170, 20, 150, 60}}},
        {"block centred both ways",
         TextAnchor::MiddleCenter,
         true,
         false,
         false,
         -1,
         {510, 300},
         {{100, 110, 100, 80}, {205, 100, 50, 100}, {260, 120, 150, 60}}},
        {"expanded to share the surplus and fill the height",
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         -1,
         {510, 300},
         {{10, 20, 160, 260}, {175, 20, 110, 260}, {290, 20, 210, 260}}},
        {"squeezed halfway from min to preferred",
         TextAnchor::UpperLeft,
         true,
         false,
         false,
         -1,
         {265, 300},
         {{10, 20, 75, 80}, {90, 20, 35, 100}, {130, 20, 125, 60}}},
        {"fixed sizes in expanded cells, lower right",
         TextAnchor::LowerRight,
         false,
         true,
         false,
         -1,
         {510, 300},
         {{130, 240, 40, 40}, {295, 240, 40, 40}, {460, 240, 40, 40}}},
        {"one flexible child takes the surplus",
         TextAnchor::UpperLeft,
         true,
         false,
         false,
         1,
         {510, 300},
         {{10, 20, 100, 80}, {115, 20, 230, 100}, {350, 20, 150, 60}}},
    };
    for (const LinearCase& c : cases) {
        CheckLinear<engine::HorizontalLayoutGroup>(c);
        // EXPECT failures don't stop the loop, so this ends the test at the first failing case.
        if (HasFailure()) return;
        engine::Object::DestroyImmediate(group->gameObject());
        // These pointers died with the group.
        children.clear();
        Step();
    }
}

TEST_F(LayoutGroupTest, VerticalGroupPlacesChildrenInAColumn) {
    // Heights 80 + 100 + 60 plus two gaps take 250 of the 470 inside the padding, so bottom
    // alignment starts at 20 + 220 = 240. Across, each child is centred on its own: A at 10 + (280
    // - 100) / 2 = 100.
    const std::vector<LinearCase> cases = {
        {"preferred heights from the top",
         TextAnchor::UpperLeft,
         true,
         false,
         false,
         -1,
         {300, 510},
         {{10, 20, 100, 80}, {10, 105, 50, 100}, {10, 210, 150, 60}}},
        {"block at the bottom, centred across",
         TextAnchor::LowerCenter,
         true,
         false,
         false,
         -1,
         {300, 510},
         {{100, 240, 100, 80}, {125, 325, 50, 100}, {75, 430, 150, 60}}},
    };
    for (const LinearCase& c : cases) {
        CheckLinear<engine::VerticalLayoutGroup>(c);
        if (HasFailure()) return;
        engine::Object::DestroyImmediate(group->gameObject());
        children.clear();
        Step();
    }
}

TEST_F(LayoutGroupTest, GridFillsCellsByItsConstraint) {
    struct Case {
        const char* what;
        engine::GridConstraint constraint;
        engine::GridAxis startAxis;
        TextAnchor alignment;
        std::vector<engine::Vector2> topLeft;
    };
    // Cells repeat every 110 across and 55 down. Four fit in 490, since 4 x 100 + 3 x 10 = 430, so
    // the fifth wraps to y 75. Two columns of three rows make a 210 x 160 block, centred at 10 +
    // 140 = 150 and 20 + 50 = 70.
    const std::vector<Case> cases = {
        {"as many columns as fit, rows first",
         engine::GridConstraint::Flexible,
         engine::GridAxis::Horizontal,
         TextAnchor::UpperLeft,
         {{10, 20}, {120, 20}, {230, 20}, {340, 20}, {10, 75}}},
        {"two columns, centred",
         engine::GridConstraint::FixedColumnCount,
         engine::GridAxis::Horizontal,
         TextAnchor::MiddleCenter,
         {{150, 70}, {260, 70}, {150, 125}, {260, 125}, {150, 180}}},
        {"two rows, columns first",
         engine::GridConstraint::FixedRowCount,
         engine::GridAxis::Vertical,
         TextAnchor::UpperLeft,
         {{10, 20}, {10, 75}, {120, 20}, {120, 75}, {230, 20}}},
    };
    for (const Case& c : cases) {
        auto* grid = MakeGroup<engine::GridLayoutGroup>({510, 300});
        AddPanel("D", group);
        AddPanel("E", group);
        // Indices count the inactive and the ignored child too: A, B, inactive, ignored, C, then D
        // at 5 and E at 6.
        children.push_back(dynamic_cast<engine::RectTransform*>(group->GetChild(5)));
        children.push_back(dynamic_cast<engine::RectTransform*>(group->GetChild(6)));
        grid->SetPadding(kPadding);
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        // Set for every case, but the flexible one still fits four columns.
        grid->SetConstraintCount(2);
        grid->SetStartAxis(c.startAxis);
        grid->SetChildAlignment(c.alignment);
        Step();
        std::vector<Placement> want;
        // Every cell is 100 x 50, whatever min and preferred sizes the children offer.
        for (engine::Vector2 at : c.topLeft) want.push_back({at.x, at.y, 100, 50});
        EXPECT_EQ(PlacedChildren(), want) << c.what;
        engine::Object::DestroyImmediate(group->gameObject());
        children.clear();
        Step();
    }
}

}  // namespace
