#pragma once
// A scroll view: `content` (a child of the viewport) moves inside `viewport` (its own rectangle
// when none is set) as the pointer drags it or the wheel turns.
//
// Dragging: begin-drag notes where the pointer and the content were; each drag moves the content
// by what the pointer moved since then, in viewport units, on the enabled axes (horizontal,
// vertical). Past the edges the content follows with a rubber band under Elastic, stops at the
// edge under Clamped, runs free under Unrestricted. A card may pass its drag events on to the
// scroll view by calling OnBeginDrag, OnDrag and OnEndDrag itself.
// After the drag (LateUpdate, unscaled time): with inertia the content keeps the velocity it had
// while dragged (viewport units per second), slowing by decelerationRate per second (0.135: to
// 13.5 % after one second), and stops below 1 unit per second; under Elastic content beyond an
// edge springs back in about `elasticity` seconds (usually 0.1). A new press stops it.
// Wheel: the content moves scrollSensitivity units per notch (the wheel's up scrolls a vertical
// list towards its top).
// Code may set the content's size and anchored position at any time: the next LateUpdate goes on
// from there (it keeps the velocity, never the old place).
//
// normalizedPosition: per axis, 0 with the content's left (bottom) edge at the viewport's, 1 with
// its right (top) edge at the viewport's; setting it moves the content. onValueChanged gets the
// normalized position whenever the content moved in a LateUpdate or a drag.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/UiEvent.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using ScrollRectEvent = UiEvent<Vector2>;

    ScrollRect() = default;

    ScrollRectEvent onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, else the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData* eventData) override;
    void OnBeginDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnEndDrag(PointerEventData* eventData) override;
    void OnScroll(PointerEventData* eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    Bounds2 ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size around the
    // content's pivot when smaller.
    Bounds2 ContentBounds() const;
    // What must be added to the content's position, after moving it by delta, to fit the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    bool LocalCursor(const PointerEventData* eventData, Vector2& cursor) const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(ScrollRect, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<ScrollRect>& fields);

private:
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrevPosition_ = false;
};

}  // namespace engine
