#pragma once
// The Transform of a UI object: a rectangle laid out in its parent's rectangle.
//
// The anchors (anchorMin, anchorMax) are points of the parent's rectangle, as fractions of its
// size from its bottom-left corner. Equal anchors pin the rectangle to one point; different
// anchors stretch it with the parent. sizeDelta is what the rectangle adds to the distance
// between its anchors; anchoredPosition is where its pivot lies relative to the anchors'
// reference point (the point between the anchors that the pivot fraction picks). The pivot is
// the rectangle's own origin, as a fraction of its size.
//
// `rect` and the local position are computed from the parent's rectangle on every read, so they
// are right in Awake and follow a parent that changes size. While a canvas pass or a raycast runs,
// when nothing changes, each rectangle is worked out once (CanvasPassCache.h); the pass's world
// matrices and the raycast's screen-to-rectangle matrices are kept from one pass to the next
// while the inputs they were worked out from stay the same to the bit (WorldBelow, ScreenToLocal).
// Setting the local
// position sets anchoredPosition (and z). A parent without a rectangle counts as an empty one at
// its origin. The rectangle of a root canvas drawn in screen space is the screen in canvas units
// (Canvas.h), whatever its own fields say.
//
// A RectTransform replaces the plain Transform of the object it is added to
// (GameObject::AddComponent), so GetComponent<RectTransform>() and a cast of transform() find it.
// A template gives one as a component of type "RectTransform" whose fields are anchorMin,
// anchorMax, pivot, anchoredPosition and sizeDelta (assets/README.md).

#include <array>
#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasPassSlots.h"

namespace engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    // The transform as a RectTransform, or null (as a dynamic_cast answers).
    static RectTransform* Of(Transform* transform);
    static const RectTransform* Of(const Transform* transform);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    // Setting one moves only that corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // In the object's own space: the pivot at the origin.
    Rect rect() const;

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Makes the rectangle `size` long on the axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    // A root canvas standing in a camera's view (Canvas.h) is placed by it, whatever its fields.
    Quaternion localRotation() const override;
    Vector3 localScale() const override;

    // This rectangle's local-to-world matrix below a parent whose local-to-world matrix is
    // `parentWorld` (null: no parent), composed as Transform::localToWorldMatrix composes it. It
    // is kept between reads and worked out again when the parent's matrix, the parent's rectangle
    // or this rectangle's own placement differs in any bit (KeptByKey.h): so it follows every
    // change, told or not. A canvas placed by its camera is worked out on every read.
    Matrix4x4 WorldBelow(const Matrix4x4* parentWorld) const;
    // (toScreen * toWorld)^-1, from screen pixels to this rectangle's space, kept the same way:
    // the rectangle tests of a still pointer ask it every frame.
    Matrix4x4 ScreenToLocal(const Matrix4x4& toScreen, const Matrix4x4& toWorld) const;
    // world.inverse(), kept the same way (the world-to-canvas map of a root canvas).
    Matrix4x4 InverseOf(const Matrix4x4& world) const;
    // The current canvas pass's answers about this rectangle (CanvasPassCache.h).
    CanvasPassSlots& passSlots() const;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<RectTransform>& fields);

private:
    // The rectangle this one is laid out in, in the parent's space.
    Rect ParentRect() const;
    // The anchors' reference point in the parent's space: where the pivot sits at anchoredPosition
    // 0.
    Vector2 AnchorReference() const;

    // What passes and raycasts keep of this rectangle, made at the first one that reads it.
    struct Keeps;
    Keeps& keeps() const;
    mutable std::unique_ptr<Keeps> keeps_;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float localZ_ = 0.0f;
};

}  // namespace engine
