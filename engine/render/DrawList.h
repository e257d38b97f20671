#pragma once
// What a backend draws in one frame: passes in order, each a projection, a viewport, a clear and
// the items it draws, back to front. Built from the loaded scenes by BuildDrawList
// (engine/ui/FrameDrawList.h), so the whole picture is plain data that tests can read without
// any backend. This folder adds the camera passes (AppendWorldPasses); the canvas passes come
// from the UI, which sits above render, so the whole list is put together there.
//
// Order:
//   1. One pass per enabled camera on an active object, by depth (lowest first; equal depths in
//      walk order).
//   2. Within a camera, the enabled renderers of active objects on layers in its culling mask
//      (except those the caller leaves out: the effects drawn inside canvases), by
//      sorting layer (its value), then sorting order, then distance from the camera, farthest
//      first; ties keep walk order. Perspective cameras measure from the camera's position,
//      orthographic ones along the view direction. After them, the soft glow of each point and
//      spot light the camera sees, in walk order.
//   3. One pass per root canvas, by the canvases' sorting order (engine/ui/CanvasPasses.h).
//
// Items carry finished geometry: world-space triangles with their final vertex colours (tint,
// material colour, lighting and fog already applied) and texture coordinates (u right, v up).
// The corners that a mesh's triangles share are one vertex, and a lit face whose light varies
// by no more than a few steps of 255 across it is lit once: all its corners take one colour,
// the middle of theirs, so the backend can fill it as a rectangle.
// A backend only projects the vertices with the pass's viewProjection and fills the triangles.
// Raw pointers in a draw list are valid for the frame it was built in only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/font/RichText.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

class Component;
class Renderer;
class Texture2D;

enum class DrawKind { Sprite, Mesh, Particles, Text, LightGlow, Canvas };

// Textures the backend makes itself: none, a soft round dot (particles, glows).
enum class BuiltinTexture { None, SoftDot };

enum class DrawBlend { Alpha, Additive };

struct DrawVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

// One run of text in one style, already laid out (TextLayout.h): the backend renders it with
// FontLibrary::Render and puts the bitmap's top-left corner at `origin`, one bitmap pixel per
// local unit of `localToWorld`, tinted by the style's colour.
struct DrawTextRun {
    std::string text;
    TextStyle style;
    Vector3 origin;
    Matrix4x4 localToWorld = Matrix4x4::identity;
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Component* source = nullptr;  // the renderer, light or canvas element drawn
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    float distance = 0.0f;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles, three per face
    const Texture2D* texture = nullptr;
    BuiltinTexture builtinTexture = BuiltinTexture::None;
    DrawBlend blend = DrawBlend::Alpha;
    // Lit by the scene's lights and tinted by fog while the list is built ("lit-fog"); the
    // world-space normals then run beside the vertices.
    bool litAndFogged = false;
    std::vector<Vector3> normals;
    DrawTextRun text;  // for DrawKind::Text
    // With `clipped`, nothing of the item is drawn outside clipRect (pixels of the picture, from
    // its bottom-left corner, like the viewport): a UI mask over a canvas element.
    bool clipped = false;
    Rect clipRect;
};

struct DrawPass {
    const Camera* camera = nullptr;  // null for a canvas drawn over the whole screen
    Matrix4x4 viewProjection = Matrix4x4::identity;
    // In pixels of the picture, from its bottom-left corner.
    Rect viewport;
    CameraClearFlags clearFlags = CameraClearFlags::Nothing;
    Color clearColor;
    std::vector<DrawItem> items;
};

struct DrawList {
    std::vector<DrawPass> passes;
};

// Where a camera looks from, for items that face it (particles) or depend on the distance.
struct CameraView {
    Vector3 position;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
    bool orthographic = false;

    static CameraView Of(const Camera& camera);
    float DistanceTo(Vector3 point) const;
};

// Steps 1 and 2 of the order above: appends one pass per camera, without the renderers for
// which `leftOut` is true.
void AppendWorldPasses(DrawList& list, const std::function<bool(const Renderer&)>& leftOut);

}  // namespace engine
