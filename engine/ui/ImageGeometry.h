#pragma once
// The triangles of an image in its rectangle, as positions in the rectangle's space and texture
// coordinates (u right, v up), for the three ways an image is drawn:
//   Simple  one quad over the rectangle.
//   Sliced  nine quads: the sprite's border (left, bottom, right, top, in sprite pixels) keeps its
//           size, the middle stretches; borders wider than the rectangle shrink to fit it.
//   Filled  the part fillAmount (0..1) shows: Horizontal from the left (origin 0) or right (1),
//           Vertical from the bottom (0) or top (1), Radial360 a sweep around the centre that
//           starts at the bottom (origin 0), right (1), top (2) or left (3), clockwise or not.

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

struct ImageMesh {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;  // three per triangle
};

struct ImageGeometry {
    static ImageMesh Simple(Rect rect, Rect uv);
    // `border` in the rectangle's units, `uvBorder` the same border as fractions of the uv rect.
    static ImageMesh Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder);
    static ImageMesh Filled(Rect rect, Rect uv, FillMethod method, float amount, int origin,
                            bool clockwise);
    // The largest rectangle of the sprite's aspect inside `rect`, kept at the pivot's place.
    static Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot);
};

}  // namespace engine
