/*
 * Gathers the controls of the current frame as draw items in one process-wide list and copies them
 * into a final pass. Label and Button append to the list, and AppendOverlayPass reads it, so it
 * has to run after the frame's controls: one added later in that frame misses the pass.
 */
#include "engine/ui/immediate/ImmediateGui.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Canvas items are drawn in list order, never by depth.
constexpr float kDepthRange = 1.0f;
// Pixels between a button's edge and its text.
constexpr float kButtonInset = 8.0f;
const Color kButtonColor{0.2f, 0.2f, 0.25f, 0.85f};
const Color kButtonPressedColor{0.35f, 0.35f, 0.45f, 0.9f};

struct OverlayState {
    int frame = -1;
    std::vector<DrawItem> items;
};

OverlayState& State() {
    // Never deleted, so the list stays usable while other statics are destroyed at exit.
    static auto* state = new OverlayState();
    return *state;
}

// The frame's list, emptied when a new frame adds to it.
std::vector<DrawItem>& ItemsOfThisFrame() {
    OverlayState& state = State();
    // AppendOverlayPass comes through here too, so a frame without controls finds an empty list
    // and not the last frame's items.
    if (state.frame != Time::frameCount()) {
        state.frame = Time::frameCount();
        state.items.clear();
    }
    return state.items;
}

// A top-left rectangle in the bottom-left pixels of the picture.
Rect FromTop(const Rect& position) {
    // On a screen 1080 high, y 10 and height 48 give a bottom edge at 1022.
    return {position.x, static_cast<float>(Screen::height()) - position.y - position.height,
            position.width, position.height};
}

void AddText(const Rect& position, const std::string& text) {
    DrawItem item;
    item.kind = DrawKind::Text;
    const Rect area = FromTop(position);
    item.text.text = text;
    item.text.style.size = ImmediateGui::kFontSize;
    // With y up, yMax is the top edge, where the text starts.
    item.text.origin = {area.xMin(), area.yMax(), 0.0f};
    item.clipped = true;
    item.clipRect = area;
    ItemsOfThisFrame().push_back(std::move(item));
}

}  // namespace

void ImmediateGui::Label(const Rect& position, const std::string& text) {
    AddText(position, text);
}

bool ImmediateGui::Button(const Rect& position, const std::string& text) {
    const Rect area = FromTop(position);
    const Vector3 mouse = Input::mousePosition();
    // The mouse position counts from the bottom left, so it is tested against the flipped
    // rectangle.
    const bool over = area.Contains({mouse.x, mouse.y});
    DrawItem box;
    box.kind = DrawKind::Canvas;
    const Color color = over && Input::GetMouseButton(0) ? kButtonPressedColor : kButtonColor;
    const auto corner = [&](float x, float y) { return DrawVertex{{x, y, 0.0f}, color, {}}; };
    box.vertices = {corner(area.xMin(), area.yMin()), corner(area.xMin(), area.yMax()),
                    corner(area.xMax(), area.yMax()), corner(area.xMax(), area.yMin())};
    // Two triangles share the diagonal between corners 0 and 2.
    box.indices = {0, 1, 2, 0, 2, 3};
    // The box goes in before its text, since list order is draw order.
    ItemsOfThisFrame().push_back(std::move(box));
    AddText({position.x + kButtonInset, position.y + kButtonInset,
             position.width - 2.0f * kButtonInset, position.height - 2.0f * kButtonInset},
            text);
    // No press is remembered: only the place of the release counts.
    return over && Input::GetMouseButtonUp(0);
}

void ImmediateGui::AppendOverlayPass(DrawList& list) {
    std::vector<DrawItem>& items = ItemsOfThisFrame();
    if (items.empty()) return;
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    DrawPass pass;
    pass.viewport = {0.0f, 0.0f, width, height};
    pass.viewProjection = Matrix4x4::Ortho(0.0f, width, 0.0f, height, -kDepthRange, kDepthRange);
    // Copied, not moved, so the frame's list stays whole.
    pass.items = items;
    list.passes.push_back(std::move(pass));
}

}  // namespace engine
