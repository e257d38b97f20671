#pragma once
// A screen-space root canvas under a portrait scaler (1080 x 1920 matched by width) on a
// 540 x 960 screen: a scale factor of 0.5, so the canvas measures 1080 x 1920 units.

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class UiFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::CanvasScreen::SetSize({540, 960});
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        canvasRect = root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
    }
    void TearDown() override {
        engine::CanvasScreen::Reset();
        EngineTest::TearDown();
    }

    // A UI object under `parent` (the canvas when null).
    engine::RectTransform* AddPanel(const char* name, engine::RectTransform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetParent(parent ? parent : canvasRect, false);
        return rect;
    }

    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

}  // namespace testing_support
