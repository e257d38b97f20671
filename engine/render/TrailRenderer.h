#pragma once
// A ribbon left behind by a moving object (a flying weapon, a coin on its way to the counter).
//
// While the renderer is enabled on an active object it samples its object's world position once
// a frame, at the routine step (after Update, so it sees the frame's moves), keeping a point
// whenever the object has moved minVertexDistance since the last kept one. A point lives `time`
// seconds of scaled time. The drawn trail runs from the head (the object's position now, while
// emitting) back along the kept points to the tail, cut where a point's age is exactly `time`,
// so its length is the distance the object covered in the last `time` seconds: a still object's
// trail shrinks to nothing in `time` seconds (the head is as old as the object's stay there).
//
// Along the trail, at the fraction u of its length from the head (0) to the tail (1): the width
// is lerp(startWidth, endWidth, u) in world units and the colour colorGradient(u) times the
// material's "_Color". The ribbon faces the camera; u is the texture's u, across it v runs from
// 0 to 1. Without a material texture it is drawn in plain colour.
//
// Headless (Application::isHeadless(): nothing will be drawn) the renderer samples nothing: no
// code reads the trail but the drawing, so its path stays empty. Its settings (time, widths,
// emitting) are kept and read as ever.
//
// Switching the renderer off stops the sampling and keeps the points (they age on); Clear
// forgets them. Templates give time, widths, minVertexDistance and emitting (the gradient is
// set from code).

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    // Seconds of scaled time a point lives; usually 0.2 to 0.5.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // World units at the head and at the tail; usually 0.1 to 0.3.
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    // World units the object moves before a new point is kept; usually 0.1.
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    // Off: no new points and no head at the object; the trail left behind fades on.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    void Clear() { points_.clear(); }

    // The drawn trail, head first, tail last (empty for fewer than two points).
    std::vector<Vector3> Path() const;
    // Its length in world units.
    float length() const;

    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    TrailRenderer() = default;
    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<TrailRenderer>& fields);

private:
    struct Point {
        Vector3 position;
        float bornAt;  // Time::time() when kept
    };

    void NotifyEnable() override;
    void NotifyDisable() override;
    // One frame's sample: forgets the points past their time (keeping the newest of them, where
    // the tail is cut) and keeps the object's position when it has moved far enough.
    void Sample();
    static Routine Sampling(Ref<TrailRenderer> trail);

    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Gradient colorGradient_;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;

    std::vector<Point> points_;  // oldest first
    Vector3 lastPosition_;       // where the last sample found the object
    float lastMovedAt_ = 0.0f;   // Time::time() when it got there
    Coroutine sampling_;
};

}  // namespace engine
