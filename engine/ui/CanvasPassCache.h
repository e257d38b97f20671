#pragma once
// What the graphics of one canvas pass ask of the tree above them, worked out once per pass.
//
//   CanvasPassCache cache(pass.viewProjection, pass.viewport);  // while the pass's items are built
//
// Every graphic of a pass asks the same questions of its parents (their rectangles, the canvas
// that draws it, the canvas groups' alpha, the masks' clip), and each answer would walk the
// parents' components again (GetComponent is a dynamic_cast per component). While a cache is
// current, these reads answer from it, each worked out at its first read in the pass for that
// object and kept until the cache goes:
//   RectTransform::rect                 per RectTransform
//   a transform's localToWorldMatrix    per transform, read through LocalToWorld (the graphics'
//                                       geometry, RectTransform::GetWorldCorners)
//   CanvasToScreen                      per root canvas
//   Canvas::scaleFactor                 per root canvas (its scaler on the screen's size)
//   Canvas::cameraPlacement             per canvas (and so a placed canvas's local position,
//                                       rotation and scale)
//   the Canvas on an object             per object (a RectTransform's canvas)
//   the canvas over an object           per object (CanvasOver: Graphic::canvas, the canvas
//                                       of a rectangle in RectTransformUtility)
//   CanvasGroup::AlphaAt                per object, over the groups of each object above it
//   Clipper::ClipInPicture              per object, over each clipper's projected bounds; only for
//                                       the pass's own projection and viewport (ForPass; any
//                                       other is worked out afresh)
// Each kept answer is the one the read would give without the cache, bit for bit: it is worked
// out by the same code, in the same order of arithmetic. A RectTransform's rectangle, matrix and
// canvases are kept in the rectangle itself (CanvasPassSlots.h), under this cache's serial; its
// matrix is moreover kept from pass to pass while its inputs stay the same
// (RectTransform::WorldBelow).
//
// Why nothing needs forgetting while a cache lives: a pass only reads. What it runs of the scene
// is the graphics' and the renderers' const AppendDrawItems (a raycast: the const raycast
// filters), which change nothing a cache keeps (rectangles, placements, components, groups,
// clippers, the screen). Every change happens
// between passes (behaviours, layout, input, the loop), and the next pass starts a new cache, so
// it sees them all. Code that must change the tree during a pass (none does) would have to end
// the cache first.
//
// A raycast over a canvas's graphics (GraphicRaycaster::Raycast) reads the same way under a cache
// of its own, made without a pass: it keeps everything but clips.
//
// One cache is current at a time: a cache made while another is current stands in for it until
// it goes. Keys are the objects' addresses; no object is freed during a pass (the destroy sweep
// ends the frame).

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPassSlots.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Clipper;
class GameObject;
class Transform;

class CanvasPassCache {
public:
    // The arena's first block; usually enough for a canvas of a few hundred objects.
    static constexpr std::size_t kArenaBytes = 64 * 1024;

    // `viewProjection` and `viewport` are the pass's: the clips kept are for them.
    CanvasPassCache(const Matrix4x4& viewProjection, const Rect& viewport);
    // For reads outside a draw pass (a raycast over a canvas's graphics): everything but clips.
    CanvasPassCache();
    ~CanvasPassCache();
    CanvasPassCache(const CanvasPassCache&) = delete;
    CanvasPassCache& operator=(const CanvasPassCache&) = delete;

    // Whether a cache is current: a reader that would make one of its own can read through it.
    static bool AnyCurrent() { return current_ != nullptr; }

    // Transform::localToWorldMatrix, each matrix on the way up kept while a cache is current.
    static Matrix4x4 LocalToWorld(const Transform& transform);
    // GetComponentInParent<Canvas>(true): the canvas on the object or nearest above it, inactive
    // ones included; the answer for each object on the way up kept while a cache is current.
    static Canvas* CanvasOver(const GameObject& object);

    // Each read: `compute()` when no cache is current, else the current cache's kept answer for
    // the key (computed by `compute()` the first time).
    template <typename Compute>
    static Rect RectOf(const RectTransform* rect, Compute&& compute) {
        return current_ ? current_->Slotted(rect->passSlots().rect, compute) : compute();
    }
    template <typename Compute>
    static Matrix4x4 ScreenMatrixOf(const Canvas* rootCanvas, Compute&& compute) {
        return current_ ? Kept(current_->toScreen_, rootCanvas, compute) : compute();
    }
    template <typename Compute>
    static float ScaleFactorOf(const Canvas* rootCanvas, Compute&& compute) {
        return current_ ? Kept(current_->scaleFactors_, rootCanvas, compute) : compute();
    }
    template <typename Compute>
    static std::optional<Canvas::CameraPlacement> PlacementOf(const Canvas* canvas,
                                                              Compute&& compute) {
        return current_ ? current_->Slotted(canvas->placementSlot(), compute) : compute();
    }
    // The Canvas on a rectangle's object.
    template <typename Compute>
    static const Canvas* CanvasOn(const RectTransform& rect, Compute&& compute) {
        return current_ ? current_->Slotted(rect.passSlots().canvasOn, compute) : compute();
    }
    template <typename Compute>
    static float AlphaAt(const GameObject* object, Compute&& compute) {
        return current_ ? Kept(current_->alphas_, object, compute) : compute();
    }
    // The clippers on the object that clip now, in the object's order.
    template <typename Compute>
    static std::vector<const Clipper*> ClippersOn(const GameObject* object, Compute&& compute) {
        return current_ ? Kept(current_->clippersOn_, object, compute) : compute();
    }
    // The current cache when it is the one of the pass seen through `viewProjection` and
    // `viewport`, else null: clips are kept only for the pass's own projection.
    static CanvasPassCache* ForPass(const Matrix4x4& viewProjection, const Rect& viewport);
    template <typename Compute>
    Rect ClipperBounds(const Clipper* clipper, Compute&& compute) {
        return Kept(clipperBounds_, clipper, compute);
    }
    template <typename Compute>
    std::optional<Rect> ClipAt(const GameObject* object, Compute&& compute) {
        return Kept(clips_, object, compute);
    }

private:
    template <typename Value>
    using Table = std::pmr::unordered_map<const void*, Value>;

    template <typename Value, typename Compute>
    static Value Kept(Table<Value>& kept, const void* key, Compute& compute) {
        if (const auto found = kept.find(key); found != kept.end()) return found->second;
        // Worked out before it is stored: the computation may fill this table itself.
        Value value = compute();
        kept.emplace(key, value);
        return value;
    }
    // A RectTransform's answers are kept in its own slots rather than in a table.
    template <typename Value, typename Compute>
    Value Slotted(CanvasPassSlots::Slot<Value>& slot, Compute& compute) const {
        if (slot.serial == serial_) return slot.value;
        Value value = compute();
        slot.value = value;
        slot.serial = serial_;
        return value;
    }
    static CanvasPassCache* current_;
    static std::uint64_t lastSerial_;

    // Tells this cache's slots from every other cache's.
    std::uint64_t serial_;

    CanvasPassCache* previous_;
    bool forPass_;
    Matrix4x4 viewProjection_;
    Rect viewport_;
    // The tables' entries come from one arena, freed at once with the cache: a pass keeps a few
    // hundred answers, which would otherwise be as many allocations.
    std::pmr::monotonic_buffer_resource arena_{kArenaBytes};
    // Of the objects that are not UI rectangles; a RectTransform's are in its passSlots.
    Table<Matrix4x4> worlds_{&arena_};
    Table<Canvas*> canvasAbove_{&arena_};
    Table<Matrix4x4> toScreen_{&arena_};
    Table<float> scaleFactors_{&arena_};
    Table<float> alphas_{&arena_};
    Table<std::vector<const Clipper*>> clippersOn_{&arena_};
    Table<Rect> clipperBounds_{&arena_};
    Table<std::optional<Rect>> clips_{&arena_};
};

}  // namespace engine
