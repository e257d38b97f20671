// What objects offer to a layout (texts, images, layout elements by priority), content size
// fitters, and the once-a-frame rebuild: nothing when nothing changed, the whole tree when a
// child's words change, a child switched on.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "tests/engine/ui/layout/LayoutFixture.h"

namespace {

using engine::LayoutUtility;
using engine::RectTransform;

constexpr auto kWidth = RectTransform::Axis::Horizontal;
constexpr auto kHeight = RectTransform::Axis::Vertical;

class LayoutRebuildTest : public testing_support::LayoutFixture {
protected:
    engine::Text* AddText(const char* name, const char* words, RectTransform* parent = nullptr) {
        RectTransform* rect = AddPanel(name, parent);
        auto* text = rect->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(40);
        text->SetText(words);
        return text;
    }
};

TEST_F(LayoutRebuildTest, PreferredSizesComeFromTheHighestPriorityAnswer) {
    engine::Text* text = AddText("text", "Forge");
    const float textWidth = text->preferredWidth();
    ASSERT_GT(textWidth, 40.0f);
    RectTransform* rect = text->rectTransform();
    auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
    struct Case {
        const char* what;
        float preferred;
        float min;
        int priority;
        float want;
    };
    const std::vector<Case> cases = {
        {"the text's own", -1, -1, 1, textWidth},
        {"an element's smaller value wins at a higher priority", 30, -1, 1, 30},
        {"at the text's priority the larger counts", 30, -1, 0, textWidth},
        {"never below the min size", 30, 500, 1, 500},
        {"an element below the text's priority is outranked", 30, -1, -1, textWidth},
    };
    for (const Case& c : cases) {
        element->SetPreferredWidth(c.preferred);
        element->SetMinWidth(c.min);
        element->SetLayoutPriority(c.priority);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, kWidth), c.want) << c.what;
    }
    element->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, kWidth), textWidth);
    // An image without a sprite offers nothing; an object offering nothing is 0, not flexible.
    RectTransform* picture = AddPanel("picture");
    picture->gameObject()->AddComponent<engine::Image>();
    EXPECT_EQ(LayoutUtility::GetPreferredSize(picture, kHeight), 0.0f);
    EXPECT_EQ(LayoutUtility::GetFlexibleSize(AddPanel("empty"), kWidth), 0.0f);
}

TEST_F(LayoutRebuildTest, FittersTakeTheirContentsSize) {
    // A text that grows with its words, pivot at its left edge so that it grows rightwards.
    engine::Text* label = AddText("label", "Charge");
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    RectTransform* labelRect = label->rectTransform();
    labelRect->SetPivot({0, 0.5f});
    auto* labelFit = labelRect->gameObject()->AddComponent<engine::ContentSizeFitter>();
    labelFit->SetHorizontalFit(engine::FitMode::PreferredSize);
    labelFit->SetVerticalFit(engine::FitMode::PreferredSize);
    // A list's content: a column whose height is what its rows prefer (80 + 100 + 60, spacing 5,
    // padding 20 + 20) and whose width stays.
    auto* column = MakeGroup<engine::VerticalLayoutGroup>({300, 10});
    column->SetPadding({10, 10, 20, 20});
    column->SetSpacing(5);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    auto* columnFit = group->gameObject()->AddComponent<engine::ContentSizeFitter>();
    columnFit->SetVerticalFit(engine::FitMode::PreferredSize);
    Step();

    EXPECT_FLOAT_EQ(labelRect->rect().width, label->preferredWidth());
    EXPECT_FLOAT_EQ(labelRect->rect().height, label->preferredHeight());
    EXPECT_EQ(group->rect().size(), engine::Vector2(300, 290));
    EXPECT_EQ(Placed(children[2]), (testing_support::Placement{10, 210, 150, 60}));

    const float shortWidth = labelRect->rect().width;
    label->SetText("Charge the forge");
    columnFit->SetVerticalFit(engine::FitMode::MinSize);
    Step();
    EXPECT_GT(labelRect->rect().width, shortWidth);
    EXPECT_FLOAT_EQ(labelRect->rect().width, label->preferredWidth());
    EXPECT_EQ(labelRect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(group->rect().height, 40.0f + 50.0f + 30.0f + 10.0f + 40.0f);
}

TEST_F(LayoutRebuildTest, RebuildsOncePerFrameForWhatChanged) {
    auto* column = MakeGroup<engine::VerticalLayoutGroup>({600, 1200});
    column->SetChildForceExpandHeight(false);
    // Rows of text the column sizes: a row's height is its text's preferred height.
    for (RectTransform* row : children) {
        row->gameObject()->GetComponent<engine::LayoutElement>()->SetEnabled(false);
        row->gameObject()->AddComponent<engine::Text>()->SetFontSize(40);
    }
    const auto textOf = [&](std::size_t row) {
        return children[row]->gameObject()->GetComponent<engine::Text>();
    };
    textOf(0)->SetText("one");
    textOf(1)->SetText("two");
    textOf(2)->SetText("three");
    Step();
    EXPECT_EQ(engine::LayoutRebuilder::lastRebuildCount(), 1);
    const float oneLine = Placed(children[0]).height;
    ASSERT_GT(oneLine, 0.0f);
    EXPECT_FLOAT_EQ(Placed(children[1]).y, oneLine);

    Step();
    EXPECT_EQ(engine::LayoutRebuilder::lastRebuildCount(), 0) << "nothing changed";
    textOf(1)->SetText("two");
    Step();
    EXPECT_EQ(engine::LayoutRebuilder::lastRebuildCount(), 0) << "the same words again";

    // Three lines in the first row push the others down; two marks make one rebuild.
    textOf(0)->SetText("one\ntwo\nthree");
    textOf(2)->SetText("four");
    Step();
    EXPECT_EQ(engine::LayoutRebuilder::lastRebuildCount(), 1);
    const float threeLines = Placed(children[0]).height;
    EXPECT_GT(threeLines, 2.5f * oneLine);
    EXPECT_FLOAT_EQ(Placed(children[1]).y, threeLines);
    EXPECT_FLOAT_EQ(Placed(children[2]).y, threeLines + oneLine);

    // A child switched on sends no mark; the column notices its new shape.
    RectTransform* sleeper = dynamic_cast<RectTransform*>(group->GetChild(2));
    sleeper->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(50);
    Step();
    sleeper->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(engine::LayoutRebuilder::lastRebuildCount(), 1);
    EXPECT_FLOAT_EQ(Placed(children[2]).y, threeLines + oneLine + 50.0f);
}

}  // namespace
