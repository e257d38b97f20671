/*
 * Records where an object has been, once a frame, and rebuilds a camera-facing ribbon from those
 * points on demand. Enabling starts a routine that calls Sample, which adds and expires points.
 * Path turns them into the visible line, and length, bounds and AppendDrawItems all start from it.
 * Path checks ages against the current time itself, so the trail goes on shortening while no
 * sampling runs.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

void TrailRenderer::NotifyEnable() {
    // Stopping first keeps a repeated enable from leaving two routines sampling.
    RoutineScheduler::Stop(sampling_);
    sampling_ = {};
    if (Application::isHeadless()) return;
    sampling_ = RoutineScheduler::Start(Sampling(Ref<TrailRenderer>(this)));
}

void TrailRenderer::NotifyDisable() {
    RoutineScheduler::Stop(sampling_);
    sampling_ = {};
}

Routine TrailRenderer::Sampling(Ref<TrailRenderer> trail) {
    // The Ref is tested again after each frame's wait, so the loop ends once the renderer is gone.
    while (trail) {
        trail->Sample();
        co_await NextFrame{};
    }
}

void TrailRenderer::Sample() {
    const float now = Time::time();
    // The newest point past its time stays as the far end of the cut.
    std::size_t expired = 0;
    while (expired + 1 < points_.size() && now - points_[expired + 1].bornAt >= time_) ++expired;
    // With time 0.5 at now 2.0, points born at 1.0, 1.3 and 1.6 lose only the first: 1.3 is
    // expired too, but Path needs it to cut towards. The last point is never erased here.
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    // Any move, even one too short to keep a point, restarts the stay. The empty test starts it on
    // the first sample, when lastPosition_ may equal the position by chance.
    if (here != lastPosition_ || points_.empty()) {
        lastPosition_ = here;
        lastMovedAt_ = now;
    }
    // Measured from the last kept point, not the last frame, so slow moves add up: at 0.04 a frame
    // and a minimum of 0.1, the third frame keeps a point.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}

std::vector<Vector3> TrailRenderer::Path() const {
    const float now = Time::time();
    std::vector<Vector3> path;
    // Newest first; `younger` is the last point taken, whose age is below the time. The head
    // is as old as the object's stay where it is.
    float youngerAge = 0.0f;
    if (emitting_) {
        const Vector3 head = transform()->position();
        // A head that has moved since the last sample counts as brand new.
        youngerAge = head == lastPosition_ ? now - lastMovedAt_ : 0.0f;
        if (youngerAge >= time_) return {};
        path.push_back(head);
    }
    for (std::size_t i = points_.size(); i-- > 0;) {
        const float age = now - points_[i].bornAt;
        if (age < time_) {
            // A point just kept often lies exactly at the head; skipping it avoids a segment of no
            // length.
            if (path.empty() || points_[i].position != path.back())
                path.push_back(points_[i].position);
            youngerAge = age;
            continue;
        }
        // Cut between this point and the younger one where the age is exactly the time.
        if (!path.empty()) {
            // With time 0.5 and ages 0.4 and 0.7, t is 0.1 / 0.3, a third of the way to the older
            // point. Max keeps the divisor off zero.
            const float t = (time_ - youngerAge) / Mathf::Max(age - youngerAge, 1e-6f);
            path.push_back(Vector3::Lerp(path.back(), points_[i].position, t));
        }
        break;
    }
    // One point makes no segment, so callers need only test for empty.
    if (path.size() < 2) path.clear();
    return path;
}

float TrailRenderer::length() const {
    const std::vector<Vector3> path = Path();
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += Vector3::Distance(path[i - 1], path[i]);
    return total;
}

Bounds TrailRenderer::bounds() const {
    const std::vector<Vector3> path = Path();
    if (path.empty()) return {transform()->position(), Vector3::zero};
    Bounds box(path.front(), Vector3::zero);
    // The ribbon's sideways direction depends on the camera, unknown here, so every axis grows by
    // half the larger width.
    const Vector3 half = Vector3::one * (Mathf::Max(startWidth_, endWidth_) * 0.5f);
    for (const Vector3& point : path) {
        box.Encapsulate(point - half);
        box.Encapsulate(point + half);
    }
    return box;
}

void TrailRenderer::AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const {
    const std::vector<Vector3> path = Path();
    if (path.empty()) return;
    std::vector<float> along(path.size(), 0.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(path[i - 1], path[i]);
    }
    const float total = along.back();

    DrawItem item = StartItem(DrawKind::Mesh, view, bounds().center);
    Color tint = Color::white;
    if (const Material* shading = SlotMaterial(0)) {
        tint = shading->color();
        item.texture = shading->mainTexture();
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Runs from the previous point to the next, clamped at both ends, so joints bend evenly.
        const Vector3 tangent = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const Vector3 toCamera = view.orthographic ? -view.forward : view.position - path[i];
        Vector3 side = Vector3::Cross(tangent, toCamera).normalized();
        // No sideways direction exists where the trail runs straight along the view.
        if (side == Vector3::zero) side = view.up;
        const float u = total > 0.0f ? along[i] / total : 0.0f;
        const Vector3 half = side * (Mathf::Lerp(startWidth_, endWidth_, u) * 0.5f);
        const Color color = colorGradient_.Evaluate(u) * tint;
        item.vertices.push_back({path[i] - half, color, {u, 0.0f}});
        item.vertices.push_back({path[i] + half, color, {u, 1.0f}});
        if (i == 0) continue;
        const int at = static_cast<int>(2 * i);
        // Each point owns vertices 2i and 2i + 1. For i = 1 this gives 0, 1, 3 and 0, 3, 2, the
        // two triangles back to the previous pair.
        for (int offset : {-2, -1, 1, -2, 1, 0}) item.indices.push_back(at + offset);
    }
    out.push_back(std::move(item));
}

void TrailRenderer::DescribeMoreFields(FieldListBuilder<TrailRenderer>& fields) {
    fields.Add<&TrailRenderer::time_>("time");
    fields.Add<&TrailRenderer::startWidth_>("startWidth");
    fields.Add<&TrailRenderer::endWidth_>("endWidth");
    fields.Add<&TrailRenderer::minVertexDistance_>("minVertexDistance");
    fields.Add<&TrailRenderer::emitting_>("emitting");
}

}  // namespace engine

CF_REFLECT(engine::TrailRenderer);
