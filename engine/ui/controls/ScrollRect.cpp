/*
 * Moves a content rectangle inside a viewport by drag, wheel, inertia and edge springs. View and
 * content are both measured in the viewport's local space, and CalculateOffset turns the two boxes
 * into the correction that drag, wheel and LateUpdate share. A drag places the content from the
 * positions saved at its start, while LateUpdate measures the resulting speed, and once the drag
 * ends it coasts or springs with that speed. LateUpdate also compares the position with the
 * previous frame's to raise onValueChanged, so moves made by other code are reported too.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Below this speed (viewport units per second) inertia and springs stop.
constexpr float kStopSpeed = 1.0f;

// One component of a vector: 0 is x, 1 is y (writable when the vector is).
template <typename V>
auto& Axis(V&& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `overStretching` past an edge shows: it gives way less the further it
// goes, never beyond the view's size.
float RubberDelta(float overStretching, float viewSize) {
    const float pulled = std::fabs(overStretching) / viewSize;
    return (1.0f - 1.0f / (pulled * 0.55f + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.get();
}

// A viewport that is unset falls back to the scroll view's own rectangle, so the measurements
// below work without one.
RectTransform* ScrollRect::viewport() const {
    RectTransform* own = viewport_.get();
    return own ? own : RectTransform::Of(transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    if (!view) return {};
    const Rect rect = view->rect();
    return {rect.min(), rect.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* view = viewport();
    const RectTransform* moving = content();
    if (!view || !moving) return {};
    std::array<Vector3, 4> corners;
    moving->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    // Starts inside out, so the first corner replaces both ends. Taking all four corners also
    // covers content that is rotated or scaled against the viewport.
    Bounds2 bounds{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (const Vector3& corner : corners) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        bounds.min = Vector2::Min(bounds.min, {local.x, local.y});
        bounds.max = Vector2::Max(bounds.max, {local.x, local.y});
    }
    const Vector2 viewSize = ViewBounds().size();
    const Vector2 pivot = moving->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is padded to the view's size, so the edge tests can treat
        // both alike. With a view of 400, content of 300 and pivot y 1, the 100 extra goes below
        // and the content rests at the top.
        const float excess = Axis(viewSize, axis) - Axis(bounds.size(), axis);
        if (excess <= 0.0f) continue;
        Axis(bounds.min, axis) -= excess * Axis(pivot, axis);
        Axis(bounds.max, axis) += excess * (1.0f - Axis(pivot, axis));
    }
    return bounds;
}

// The bounds are read at the content's current place, so delta must be relative to that place and
// not to where a drag began.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const std::array<bool, 2> moves{horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        const float min = Axis(bounds.min, axis) + Axis(delta, axis);
        const float max = Axis(bounds.max, axis) + Axis(delta, axis);
        // The padded content is at least as large as the view, so a gap can open on only one side.
        // With the view from 0 to 400 and the moved content's min at 100, the offset is -100.
        if (min > Axis(view.min, axis)) {
            Axis(offset, axis) = Axis(view.min, axis) - min;
        } else if (max < Axis(view.max, axis)) {
            Axis(offset, axis) = Axis(view.max, axis) - max;
        }
    }
    return offset;
}

// A disabled axis keeps its current coordinate, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moving = content();
    if (!moving) return;
    const Vector2 current = moving->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    moving->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // With nothing to scroll the division has no meaning, so the answer is just 0 or 1, depending
    // on the side the content sits.
    if (hidden <= 0.0f) return Axis(view.min, axis) > Axis(bounds.min, axis) ? 1.0f : 0.0f;
    // Content of 1000 in a view of 400 hides 600; with its min 150 before the view's, the result
    // is 0.25.
    return (Axis(view.min, axis) - Axis(bounds.min, axis)) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Unlike dragging, this writes the position directly, so it also moves an axis whose scrolling is
// switched off. The value is not clamped: below 0 or above 1 places the content past an edge.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* moving = content();
    if (!moving) return;
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // The reverse of NormalizedPosition: 0.25 with 600 hidden puts the content's min 150 before
    // the view's.
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 anchored = moving->anchoredPosition();
    Axis(anchored, axis) += wantedMin - Axis(bounds.min, axis);
    moving->SetAnchoredPosition(anchored);
    // Otherwise leftover inertia would carry the content away from the place just set.
    velocity_ = Vector2::zero;
}

bool ScrollRect::LocalCursor(const PointerEventData* eventData, Vector2& cursor) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewport(), eventData->position, eventData->pressEventCamera(), cursor);
}

// Stops coasting on the press itself, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData* eventData) {
    if (eventData && eventData->button == PointerEventData::InputButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData* eventData) {
    if (!eventData || eventData->button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !content()) return;
    // Without a start point the drag does not begin, and OnDrag ignores the events that follow.
    if (!LocalCursor(eventData, pointerStartCursor_)) return;
    contentStartPosition_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData* eventData) {
    if (!dragging_ || !eventData || !isActiveAndEnabled() || !content()) return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    // Computed from the drag's start and not from the last frame, so rubber-band corrections never
    // add up and the content returns exactly with the pointer.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0.0f) {
                // The offset has already put the content at the edge; subtracting the damped part,
                // which has the offset's sign, lets it show a little beyond.
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewSize, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData* eventData) {
    if (eventData && eventData->button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData* eventData) {
    if (!eventData || !isActiveAndEnabled() || !content()) return;
    Vector2 delta = eventData->scrollDelta;
    // The wheel's up scrolls towards the top: the content moves down.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel direction drives it: a vertical list given (3, 1)
    // after the flip scrolls by 3.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is corrected at once; an Elastic overrun is left for the spring in LateUpdate.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content()->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
    // The content may move while disabled; forgetting the old place keeps that jump from being
    // taken for speed or reported as a change.
    hasPrevPosition_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* moving = content();
    if (!moving) return;
    const float deltaTime = Time::unscaledDeltaTime();
    // The measured speed below divides by this.
    if (deltaTime <= 0.0f) return;
    const Vector2 start = moving->anchoredPosition();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            // A reference into velocity_, so the spring and the decay update the stored velocity
            // directly.
            float& speed = Axis(velocity_, axis);
            // The spring goes before inertia, separately per axis: one axis can spring back while
            // the other still coasts.
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                Axis(position, axis) =
                    SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                               speed, elasticity_, deltaTime);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
            } else if (inertia_) {
                // The power keeps the slowing independent of frame rate: at 0.135, half a second
                // leaves about 37 % of the speed, in one step or many.
                speed *= Mathf::Pow(decelerationRate_, deltaTime);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                Axis(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - start);
        }
        SetContentAnchoredPosition(position);
    }
    // The content follows the pointer during a drag, so its speed is measured instead of
    // simulated.
    if (dragging_ && inertia_ && hasPrevPosition_) {
        const Vector2 measured = (moving->anchoredPosition() - prevPosition_) / deltaTime;
        // Blending smooths out single jerky frames. A step of 0.02 gives a weight of 0.2, so from
        // rest a measured 1000 raises the velocity to 200.
        velocity_ = Vector2::Lerp(velocity_, measured, deltaTime * 10.0f);
    }
    if (hasPrevPosition_ && moving->anchoredPosition() != prevPosition_) {
        onValueChanged.Invoke(normalizedPosition());
    }
    // Read again after the event, so a move made by a listener is not reported in the next frame.
    prevPosition_ = moving->anchoredPosition();
    hasPrevPosition_ = true;
}

// Lists the settings only; velocity, drag state and the previous position are rebuilt while
// running.
void ScrollRect::DescribeMoreFields(FieldListBuilder<ScrollRect>& fields) {
    fields.Add<&ScrollRect::content_>("content");
    fields.Add<&ScrollRect::viewport_>("viewport");
    fields.Add<&ScrollRect::horizontal_>("horizontal");
    fields.Add<&ScrollRect::vertical_>("vertical");
    fields.Add<&ScrollRect::movementType_>("movementType");
    fields.Add<&ScrollRect::elasticity_>("elasticity");
    fields.Add<&ScrollRect::inertia_>("inertia");
    fields.Add<&ScrollRect::decelerationRate_>("decelerationRate");
    fields.Add<&ScrollRect::scrollSensitivity_>("scrollSensitivity");
}

}  // namespace engine

CF_REFLECT(engine::ScrollRect);
