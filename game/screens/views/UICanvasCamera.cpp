/*
 * Finds the tagged UI camera and gives a camera to an object's canvas.
 */
#include "game/screens/views/UICanvasCamera.h"

#include "engine/ui/Canvas.h"

engine::Camera* UICanvasCamera::Tagged() {
    return engine::Camera::FindWithTag(kTag);
}

void UICanvasCamera::Bind(engine::GameObject* object, engine::Camera* camera) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas || canvas->renderMode() != engine::RenderMode::ScreenSpaceCamera) return;
    // The camera isn't tested for null, so a null result from Tagged is passed on to the canvas.
    canvas->SetWorldCamera(camera);
}
