// The immediate-mode overlay: a button pressed by scripted input, rectangles measured from the
// top-left corner, and controls drawn over everything for the frame that asked for them only.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/immediate/ImmediateGui.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::ImmediateGui;
using engine::Rect;

// A developer panel: one button 100 x 40 pixels, 20 from the left and 30 from the top.
class DeveloperPanel : public engine::MonoBehaviour {
public:
    bool shown = true;
    int presses = 0;
    void Update() override {
        if (!shown) return;
        ImmediateGui::Label({20, 0, 200, 30}, "Developer");
        if (ImmediateGui::Button({20, 30, 100, 40}, "Skip")) ++presses;
    }
};

class ImmediateGuiTest : public testing_support::UiInputFixture {};

TEST_F(ImmediateGuiTest, AButtonIsPressedByAReleaseInsideIt) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<DeveloperPanel>();
    // On the 960-pixel-high screen the button spans y 890 .. 930 from the bottom.
    struct Case {
        const char* what;
        engine::Vector2 at;
        int presses;
    };
    const std::vector<Case> cases = {
        {"inside", {70, 910}, 1},
        {"below it (above, counted from the top)", {70, 880}, 0},
        {"right of it", {125, 910}, 0},
    };
    for (const Case& c : cases) {
        panel->presses = 0;
        script.Click(c.at);
        Play();
        EXPECT_EQ(panel->presses, c.presses) << c.what;
    }

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_FALSE(list.passes.empty());
    const engine::DrawPass& overlay = list.passes.back();
    EXPECT_EQ(overlay.camera, nullptr);
    ASSERT_EQ(overlay.items.size(), 3u);  // the label, the button's box and its text
    EXPECT_EQ(overlay.items[0].text.text, "Developer");
    const engine::DrawItem& box = overlay.items[1];
    EXPECT_EQ(box.kind, engine::DrawKind::Canvas);
    EXPECT_EQ(box.vertices[0].position, engine::Vector3(20, 890, 0));
    EXPECT_EQ(box.vertices[2].position, engine::Vector3(120, 930, 0));
    EXPECT_EQ(overlay.items[2].text.text, "Skip");

    // Controls nobody asked for this frame are not drawn.
    panel->shown = false;
    Step();
    for (const engine::DrawPass& pass : engine::BuildDrawList().passes) {
        for (const engine::DrawItem& item : pass.items) EXPECT_NE(item.text.text, "Skip");
    }
}

}  // namespace
