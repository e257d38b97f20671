#pragma once
// The root of a UI tree: where and in which order its graphics are drawn.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over everything, filling the screen.
//   ScreenSpaceCamera   stands in the view of `worldCamera`, planeDistance world units in front
//                       of it, facing it, scaled so that its rectangle (the screen in canvas
//                       units) fills the camera's view there; it is drawn through that camera.
//                       So a UI object's world position and a world object's agree on the
//                       screen (a coin flies from a board cell to the money counter). The
//                       placement is computed on every read of the canvas's transform, as its
//                       rectangle is (once per canvas pass or raycast: CanvasPassCache.h), and
//                       overrides the transform's own fields. Without a
//                       camera, or with one inside the canvas's own tree (which the placement
//                       would move in turn), the canvas is drawn as an overlay.
//   WorldSpace          a rectangle in the world, drawn by the cameras like other renderers.
// A root canvas (no canvas above it) in a screen-space mode drives the rectangle of its
// RectTransform: it is the screen in canvas units, the screen's pixels divided by scaleFactor,
// with the pivot at the rectangle's centre. Canvas units are world units: one canvas unit is one
// reference pixel under a CanvasScaler, and the canvas keeps its own Transform's placement.
//
// Canvases are drawn in sortingOrder (lowest first); a nested canvas draws with its root unless
// it overrides the sorting.

#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasPassSlots.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas final : public Behaviour {
public:
    Canvas() = default;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    // The camera of a ScreenSpaceCamera canvas.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // A nested canvas reports its root's order unless it overrides the sorting.
    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool isRootCanvas() const;
    // This canvas when it is a root, else the nearest root above it.
    const Canvas* rootCanvas() const;

    // Screen pixels per canvas unit: the root canvas's CanvasScaler's factor, else 1.
    float scaleFactor() const;
    // The screen in canvas units (CanvasScreen::size() / scaleFactor()).
    Vector2 screenSizeInUnits() const;
    // True for a root canvas whose RectTransform this canvas sizes (screen-space modes).
    bool drivesRect() const;

    // Where a root ScreenSpaceCamera canvas with a camera outside its tree stands in the world;
    // none otherwise.
    struct CameraPlacement {
        Vector3 position;
        Quaternion rotation;
        float scale;  // world units per canvas unit
    };
    std::optional<CameraPlacement> cameraPlacement() const;
    // Where the current canvas pass keeps cameraPlacement (CanvasPassCache.h).
    CanvasPassSlots::Slot<std::optional<CameraPlacement>>& placementSlot() const {
        return placementSlot_;
    }

private:
    std::optional<CameraPlacement> ComputePlacement() const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Canvas, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Canvas>& fields);

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    mutable CanvasPassSlots::Slot<std::optional<CameraPlacement>> placementSlot_;
};

}  // namespace engine
