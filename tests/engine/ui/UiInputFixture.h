#pragma once
// The UI fixture with an event system and the canvas's raycaster, driven by a scripted input
// source: Play(script) runs the loop frame by frame until the script is used up. Screen points
// are pixels of the 540 x 960 screen; one pixel is two canvas units (UiFixture.h).

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace testing_support {

class UiInputFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Input::Reset();
        raycaster = canvasRect->gameObject()->AddComponent<engine::GraphicRaycaster>();
        eventSystem =
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::PlayerLoop::SetHooks({[this] {
                                          script.Poll();
                                          engine::EventSystem::DispatchInput();
                                      },
                                      nullptr});
    }
    void TearDown() override {
        engine::Input::Reset();
        UiFixture::TearDown();
    }

    void Play() {
        while (!script.finished()) Step();
    }

    // An image of `size` canvas units centred at `center` (canvas units from the canvas centre).
    engine::Image* AddImage(const char* name, engine::Vector2 center, engine::Vector2 size,
                            engine::RectTransform* parent = nullptr) {
        engine::RectTransform* rect = AddPanel(name, parent);
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        return rect->gameObject()->AddComponent<engine::Image>();
    }

    // The screen pixel of a canvas point (canvas units from the canvas centre).
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return {270.0f + canvasPoint.x * 0.5f, 480.0f + canvasPoint.y * 0.5f};
    }

    engine::ScriptedInput script;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

// Writes every pointer event it takes as "<object>.<event>" into a shared journal.
class PointerJournal : public engine::MonoBehaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDropHandler,
                       public engine::IScrollHandler {
public:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::vector<std::string> Take() { return std::exchange(Lines(), {}); }

    void OnPointerEnter(engine::PointerEventData*) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData*) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData*) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData*) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData* data) override {
        Note("click" + std::to_string(data->clickCount));
    }
    void OnBeginDrag(engine::PointerEventData* data) override {
        Note("beginDrag(" + std::to_string(static_cast<int>(data->delta.x)) + "," +
             std::to_string(static_cast<int>(data->delta.y)) + ")");
    }
    void OnDrag(engine::PointerEventData*) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData*) override { Note("endDrag"); }
    void OnDrop(engine::PointerEventData* data) override {
        Note("drop(" + (data->pointerDrag ? data->pointerDrag->name() : std::string("none")) + ")");
    }
    void OnScroll(engine::PointerEventData*) override { Note("scroll"); }

private:
    void Note(const std::string& event) { Lines().push_back(gameObject()->name() + "." + event); }
};

}  // namespace testing_support
