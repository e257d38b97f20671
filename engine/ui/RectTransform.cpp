/*
 * Works out a UI rectangle from its parent's rectangle and its own anchors, pivot and size, and
 * derives its local placement, matrices and corners from that. A read of rect() climbs the parents
 * through ParentRect() until it meets a transform without a rectangle or a canvas that drives its
 * own size. AnchorReference() links anchoredPosition with the local position in both directions. A
 * canvas placed by a camera overrides position, rotation and scale without touching the stored
 * fields. The setters only write fields: the matrices kept in Keeps are checked against their
 * inputs when read, so nothing has to be told of a change.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/KeptByKey.h"

namespace engine {

namespace {

// Returns a reference so that the per-axis setters can write through an index: 0 is x, any other
// value is y.
float& On(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float On(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

// Null when the object has no canvas of its own. The component search is handed over as a
// callable, so the cache decides whether it has to run.
const Canvas* CanvasOn(const RectTransform& rect) {
    const GameObject* object = rect.gameObject();
    return CanvasPassCache::CanvasOn(rect, [object] { return object->GetComponent<Canvas>(); });
}

// The placement of a canvas standing in a camera's view, when this is its transform.
std::optional<Canvas::CameraPlacement> PlacementOf(const RectTransform& rect) {
    const Canvas* canvas = CanvasOn(rect);
    return canvas ? canvas->cameraPlacement() : std::nullopt;
}

// What an unplaced rectangle's local-to-world matrix is worked out from.
struct WorldKey {
    Matrix4x4 parentWorld;
    // Tells a missing parent from a parent whose matrix happens to equal the default one stored in
    // its place.
    float hasParent;
    Rect parentRect;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    float localZ;
    Quaternion localRotation;
    Vector3 localScale;
};

// Holds the two factors rather than their product, so a kept inverse is found without multiplying
// them.
struct ScreenKey {
    Matrix4x4 toScreen;
    Matrix4x4 toWorld;
};

}  // namespace

struct RectTransform::Keeps {
    CanvasPassSlots slots;
    KeptByKey<WorldKey, Matrix4x4> world;
    KeptByKey<ScreenKey, Matrix4x4> screenToLocal;
    KeptByKey<Matrix4x4, Matrix4x4> inverse;
};

RectTransform::RectTransform() {
    PlaceFromOutside();
}

// Defined here because unique_ptr needs the complete Keeps to delete it, and the header only
// declares that type.
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::Of(Transform* transform) {
    return const_cast<RectTransform*>(Of(static_cast<const Transform*>(transform)));
}

const RectTransform* RectTransform::Of(const Transform* transform) {
    // The class is final: a transform is one exactly when its own type is this class. Asked of
    // every object a pass or a ray meets, up their chains; one compare of types, no search.
    return transform && typeid(*transform) == typeid(RectTransform)
               ? static_cast<const RectTransform*>(transform)
               : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Of(this->parent());
    // The parent's rect() asks for its own parent in turn, so one read can climb the whole chain.
    return parent ? parent->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // With anchors 0.2 and 0.6 and pivot 0.5 the fraction is 0.4; in a parent 200 wide starting at
    // x -100 the reference is at -20.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::rect() const {
    return CanvasPassCache::RectOf(this, [this] {
        // This test comes first because such a canvas takes nothing from its parent or anchors; of
        // its own fields only the pivot still counts.
        if (const Canvas* canvas = CanvasOn(*this); canvas && canvas->drivesRect()) {
            const Vector2 size = canvas->screenSizeInUnits();
            return Rect(-Vector2::Scale(size, pivot_), size);
        }
        // Anchors 0 and 1 in a parent 300 wide with a sizeDelta of -20 give 280, and pivot 0.5
        // then starts the rectangle at -140, which puts the pivot on the origin. Equal anchors
        // cancel the parent's share and leave sizeDelta as the size.
        const Vector2 size =
            Vector2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
        return Rect(-Vector2::Scale(size, pivot_), size);
    });
}

Vector3 RectTransform::localPosition() const {
    if (const auto placed = PlacementOf(*this)) {
        // The placement is in world space, so a parent's transform has to be undone to get a local
        // position.
        return parent() ? parent()->InverseTransformPoint(placed->position) : placed->position;
    }
    const Vector2 position = AnchorReference() + anchoredPosition_;
    return {position.x, position.y, localZ_};
}

Quaternion RectTransform::localRotation() const {
    const auto placed = PlacementOf(*this);
    if (!placed) return Transform::localRotation();
    // The parent's inverse stands on the left so that the parent's rotation times this result
    // gives the placed rotation again.
    return parent() ? Quaternion::Inverse(parent()->rotation()) * placed->rotation
                    : placed->rotation;
}

Vector3 RectTransform::localScale() const {
    const auto placed = PlacementOf(*this);
    if (!placed) return Transform::localScale();
    const Vector3 above = parent() ? parent()->lossyScale() : Vector3::one;
    // A placed scale of 0.02 below a parent scaled by 2 becomes 0.01. An axis the parent scales to
    // zero can't be undone, so the placed scale is used as it is instead of dividing by zero.
    const auto divide = [&](float by) { return by != 0.0f ? placed->scale / by : placed->scale; };
    return {divide(above.x), divide(above.y), divide(above.z)};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The reference is read now, so the stored offset fits the parent's present size; a later
    // resize can still move the rectangle with its anchors.
    anchoredPosition_ = Vector2(position.x, position.y) - AnchorReference();
    localZ_ = position.z;
}

Matrix4x4 RectTransform::WorldBelow(const Matrix4x4* parentWorld) const {
    const auto compose = [&] {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation(), localScale());
        return parentWorld ? *parentWorld * local : local;
    };
    // Not kept, because the key below holds none of the placement's inputs and a moved camera
    // would go unnoticed.
    if (PlacementOf(*this)) return compose();
    // Unplaced, the three local reads are the anchors' and Transform's own fields.
    const WorldKey key{parentWorld ? *parentWorld : Matrix4x4(),
                       parentWorld ? 1.0f : 0.0f,
                       ParentRect(),
                       anchorMin_,
                       anchorMax_,
                       pivot_,
                       anchoredPosition_,
                       localZ_,
                       Transform::localRotation(),
                       Transform::localScale()};
    return keeps().world.Get(key, compose);
}

Matrix4x4 RectTransform::ScreenToLocal(const Matrix4x4& toScreen, const Matrix4x4& toWorld) const {
    return keeps().screenToLocal.Get(ScreenKey{toScreen, toWorld},
                                     [&] { return (toScreen * toWorld).inverse(); });
}

Matrix4x4 RectTransform::InverseOf(const Matrix4x4& world) const {
    return keeps().inverse.Get(world, [&] { return world.inverse(); });
}

CanvasPassSlots& RectTransform::passSlots() const {
    return keeps().slots;
}

RectTransform::Keeps& RectTransform::keeps() const {
    if (!keeps_) keeps_ = std::make_unique<Keeps>();
    return *keeps_;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Pivot 0.5, sizeDelta 100 and anchoredPosition 0 give an offsetMin of -50. Setting -30 is a
// change of 20: sizeDelta becomes 80 and anchoredPosition 10, so offsetMax stays at 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    // The pivot moves by its own share of the growth: with pivot 0.25 a change of 40 moves it by
    // 10, which leaves offsetMin where it was.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners = {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
               Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = CanvasPassCache::LocalToWorld(*this);
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves the size formula of rect() for sizeDelta: 150 wanted in a parent of 400 with anchors
    // 0.25 and 0.75 gives 150 - 200 = -50.
    On(sizeDelta_, i) = size - On(ParentRect().size(), i) * (On(anchorMax_, i) - On(anchorMin_, i));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    On(anchorMin_, i) = anchor;
    On(anchorMax_, i) = anchor;
    On(sizeDelta_, i) = size;
    const float pivotOffset = size * On(pivot_, i);
    // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 100 + 50 = -60, so
    // the rectangle's far side lies at -10, inside the parent. The other axis is left alone.
    On(anchoredPosition_, i) = fromEnd ? -inset - size + pivotOffset : inset + pivotOffset;
}

void RectTransform::DescribeMoreFields(FieldListBuilder<RectTransform>& fields) {
    // These strings are the names templates use, so renaming one breaks the templates that give
    // it.
    fields.Add<&RectTransform::anchorMin_>("anchorMin");
    fields.Add<&RectTransform::anchorMax_>("anchorMax");
    fields.Add<&RectTransform::pivot_>("pivot");
    fields.Add<&RectTransform::anchoredPosition_>("anchoredPosition");
    fields.Add<&RectTransform::sizeDelta_>("sizeDelta");
}

}  // namespace engine

CF_REFLECT(engine::RectTransform);
