#pragma once
// What canvases draw, as plain data: the backend turns it into pictures, tests read it as it is.
//
// CanvasesInDrawOrder lists the enabled root canvases on active objects by sortingOrder (lowest
// first, ties in walk order). BuildCanvasDrawItems walks one root canvas's tree in walk order
// (parents before children, siblings in order; inactive objects and disabled graphics skipped)
// and collects what each graphic and each enabled renderer draws (components in their object's
// order), so later items cover earlier ones:
//   Quads     triangles in world space (canvas units) with vertex colours and texture
//             coordinates (u right, v up); `texture` null draws plain colour.
//   Effect    a renderer below the canvas (a particle system, a trail, a sprite): `effect` draws
//             itself at this place of the order, seen as the canvas pass sees it
//             (CanvasPasses.h); DrawnInsideCanvas tells the camera passes to leave it out.
//   TextRun   one run of one style, laid out by the font module: `origin` is the top-left
//             corner of its line box in the graphic's local space, `localToWorld` places it,
//             and one font pixel is one local unit. The backend renders the run with
//             FontLibrary::Render (cached, so an unchanged text is not rendered again) and puts
//             the bitmap's top at origin.y, its baseline `ascent` below.
// CanvasToScreen maps the world space of a screen-space canvas to screen pixels (origin at the
// bottom-left corner, y up): the canvas rectangle fills the screen.

#include <string>
#include <vector>

#include "engine/font/RichText.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class Texture2D;

// The draw list's own vertex, so that a pass takes a graphic's vertices as they are.
using UiVertex = DrawVertex;

enum class UiDrawKind { Quads, TextRun, Effect };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Quads;
    const Graphic* source = nullptr;
    const Renderer* effect = nullptr;  // for UiDrawKind::Effect

    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three per triangle
    const Texture2D* texture = nullptr;

    std::string text;
    TextStyle style;
    Vector3 origin;
    float ascent = 0.0f;
    float lineHeight = 0.0f;
    Matrix4x4 localToWorld = Matrix4x4::identity;
};

std::vector<const Canvas*> CanvasesInDrawOrder();
std::vector<UiDrawItem> BuildCanvasDrawItems(const Canvas& rootCanvas);
Matrix4x4 CanvasToScreen(const Canvas& rootCanvas);
// Whether a canvas (enabled or not, on an active object or not) lies above the renderer.
bool DrawnInsideCanvas(const Renderer& renderer);

}  // namespace engine
