/*
 * Keeps one current cache behind a static pointer and answers the two reads that climb the tree: a
 * transform's world matrix and the nearest canvas. Each step up goes through the same static
 * function, so siblings share what was worked out for their common ancestors. UI rectangles keep
 * their answers in their own slots, other objects in the current cache's tables; with no cache
 * current both reads compute directly. Caches must end in the reverse order of their making, since
 * each destructor puts back the pointer its constructor saved.
 */
#include "engine/ui/CanvasPassCache.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasPassCache* CanvasPassCache::current_ = nullptr;
// Incremented before use, so the first cache gets serial 1 and an untouched slot's 0 matches none.
std::uint64_t CanvasPassCache::lastSerial_ = 0;

CanvasPassCache::CanvasPassCache(const Matrix4x4& viewProjection, const Rect& viewport)
    : serial_(++lastSerial_),
      previous_(current_),
      forPass_(true),
      viewProjection_(viewProjection),
      viewport_(viewport) {
    current_ = this;
}

// With forPass_ false, ForPass returns null before it compares the projection and viewport, which
// have no pass's values here.
CanvasPassCache::CanvasPassCache() : serial_(++lastSerial_), previous_(current_), forPass_(false) {
    current_ = this;
}

CanvasPassCache::~CanvasPassCache() {
    current_ = previous_;
}

namespace {

// Exactly the same elements (Matrix4x4's == is approximate, as the phone engine's is).
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    // A NaN element equals nothing, itself included, so such a projection never matches and its
    // clips are worked out afresh.
    return a.m00 == b.m00 && a.m10 == b.m10 && a.m20 == b.m20 && a.m30 == b.m30 && a.m01 == b.m01 &&
           a.m11 == b.m11 && a.m21 == b.m21 && a.m31 == b.m31 && a.m02 == b.m02 && a.m12 == b.m12 &&
           a.m22 == b.m22 && a.m32 == b.m32 && a.m03 == b.m03 && a.m13 == b.m13 && a.m23 == b.m23 &&
           a.m33 == b.m33;
}

}  // namespace

Matrix4x4 CanvasPassCache::LocalToWorld(const Transform& transform) {
    if (!current_) return transform.localToWorldMatrix();
    const auto compute = [&transform] {
        // As Transform::localToWorldMatrix composes it, so the matrix is the same to the bit.
        const Matrix4x4 local = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(),
                                               transform.localScale());
        const Transform* parent = transform.parent();
        return parent ? LocalToWorld(*parent) * local : local;
    };
    const RectTransform* rect = RectTransform::Of(&transform);
    if (!rect) return Kept(current_->worlds_, &transform, compute);
    // A rectangle keeps its matrix from pass to pass while nothing it follows changes.
    const auto below = [rect] {
        const Transform* parent = rect->parent();
        if (!parent) return rect->WorldBelow(nullptr);
        // Held in a local because WorldBelow takes a pointer, which is good only for this call.
        const Matrix4x4 above = LocalToWorld(*parent);
        return rect->WorldBelow(&above);
    };
    return current_->Slotted(rect->passSlots().world, below);
}

Canvas* CanvasPassCache::CanvasOver(const GameObject& object) {
    const auto compute = [&object] {
        // As GetComponentInParent<Canvas>(true) looks: this object first, then up.
        if (Canvas* own = object.GetComponent<Canvas>()) return own;
        const Transform* parent = object.transform()->parent();
        return parent ? CanvasOver(*parent->gameObject()) : nullptr;
    };
    if (!current_) return compute();
    if (const RectTransform* rect = RectTransform::Of(object.transform())) {
        // A null canvas is kept as well: the serial, not the value, marks a slot as filled.
        return current_->Slotted(rect->passSlots().canvasOver, compute);
    }
    return Kept(current_->canvasAbove_, &object, compute);
}

CanvasPassCache* CanvasPassCache::ForPass(const Matrix4x4& viewProjection, const Rect& viewport) {
    const bool same = current_ && current_->forPass_ && current_->viewport_ == viewport &&
                      SameMatrix(current_->viewProjection_, viewProjection);
    return same ? current_ : nullptr;
}

}  // namespace engine
