#pragma once
// Which camera draws the screens' canvases. The game scene's UI camera (tagged "UICamera",
// orthographic with size 960) sees one world unit per reference pixel of the 1080 × 1920 layout,
// so a screen-space-camera canvas in front of it keeps the reference units; the fight's cameras
// draw the fight. A canvas in another mode, or an object without a canvas, is left alone.
//
//   UICanvasCamera::Bind(page, UICanvasCamera::Tagged());

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

struct UICanvasCamera {
    static constexpr const char* kTag = "UICamera";

    // The enabled camera of the first active object tagged "UICamera", or null.
    static engine::Camera* Tagged();
    // Gives the object's canvas that camera when it is a screen-space-camera canvas.
    static void Bind(engine::GameObject* object, engine::Camera* camera);
};
