#pragma once
// What masks share: a component that clips the graphics of its subtree (its own object's
// included) to the rectangle of its RectTransform. Nothing outside the rectangle is drawn, and a
// raycast at a point outside it hits none of them (the clipper is a raycast filter, so the
// graphic raycaster asks it with the others: RaycastFilter.h). Nested clippers intersect.
//
// ClipInPicture answers for one graphic drawn with a pass's projection: the pixels of the
// picture (from its bottom-left corner) it may cover, the bounds of each clipper's projected
// corners intersected from the graphic up to its root canvas; nullopt when no clipper is over it.
// An empty rectangle means nothing of the graphic shows.
//
// The two clippers: RectMask2D (always clips) and Mask (clips by the graphic on its object).

#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/RaycastFilter.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;

class Clipper : public Behaviour, public ICanvasRaycastFilter {
public:
    // False when this clipper lets everything through (a Mask without a graphic).
    virtual bool Clips() const = 0;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    static std::optional<Rect> ClipInPicture(const Graphic& graphic,
                                             const Matrix4x4& viewProjection, const Rect& viewport);
    // The picture-pixel bounds of world points; the whole viewport when one is behind the
    // camera (the clip then says nothing rather than something wrong).
    static Rect PictureBounds(const std::vector<Vector3>& points, const Matrix4x4& viewProjection,
                              const Rect& viewport);
    // Empty (zero width or height) when the rectangles do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b);

protected:
    Clipper() = default;
    RectTransform* rectTransform() const;

private:
    // The clippers on the object that clip now, in its order.
    static std::vector<const Clipper*> ClippingOn(const GameObject* object);

    BOOST_DESCRIBE_CLASS(Clipper, (Behaviour), (), (), ())
};

}  // namespace engine
