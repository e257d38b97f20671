#include <gtest/gtest.h>

#include "engine/font/FontLibrary.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class ChineseText : public testing_support::UiFixture {};

TEST_F(ChineseText, PreferredHeightIsLinesTimesLineHeight) {
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    ASSERT_TRUE(fonts.hasFont()) << "install fonts-wqy-microhei";
    const int size = 30;
    const float advance = fonts.Advance(U'战', size, false, false);
    ASSERT_GT(advance, 0.0f);

    engine::RectTransform* rect = AddPanel("label");
    rect->SetSizeDelta({advance * 5.5f, 100});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetText("自动战斗的充能机器正在运转");  // 13 characters: 5 + 5 + 3
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * fonts.LineHeight(size));
    EXPECT_EQ(text->Layout().lines.size(), 3u);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 13 * advance);

    text->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size) * (1 + 2 * 1.5f));
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size));

    // The rendered run is cached until it goes unused.
    const engine::TextBitmap* first = fonts.Render("战斗", size, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_EQ(fonts.Render("战斗", size, false, false)->id, first->id);
}

TEST_F(ChineseText, DrawItemsFollowTheAlignment) {
    engine::RectTransform* rect = AddPanel("label");
    rect->SetSizeDelta({400, 200});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("a<color=#FF0000>b</color>");
    text->SetAlignment(engine::TextAnchor::LowerRight);
    const auto items = engine::BuildCanvasDrawItems(*canvas);
    ASSERT_EQ(items.size(), 2u);
    const float lineHeight = engine::FontLibrary::Shared().LineHeight(20);
    const float width = text->preferredWidth();
    EXPECT_FLOAT_EQ(items[0].origin.x, 200 - width);
    EXPECT_FLOAT_EQ(items[0].origin.y, -100 + lineHeight);
    EXPECT_EQ(items[1].style.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(items[1].text, "b");
}

}  // namespace
