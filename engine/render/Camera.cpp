/*
 * Converts points between world, viewport and screen space and finds the enabled cameras. World
 * points go through the view matrix, the projection and the divide by w; the way back unprojects
 * at a given depth and applies the inverse view matrix. Screen conversions only scale viewport
 * ones by the pixel size. Matrices are computed anew on each call, so changes to the transform or
 * the target size show at once.
 */
#include "engine/render/Camera.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// View space looks down -z while the camera's transform looks along +z.
constexpr Matrix4x4 kFlipZ{{1.0f, 0.0f, 0.0f, 0.0f},
                           {0.0f, 1.0f, 0.0f, 0.0f},
                           {0.0f, 0.0f, -1.0f, 0.0f},
                           {0.0f, 0.0f, 0.0f, 1.0f}};

// The view-space point of normalized device coordinates (x, y) at view depth `depth` (the
// distance along -z). Unprojecting the near and the far end of the line of sight and moving
// along it works for perspective, orthographic and any custom projection alike.
Vector3 UnprojectAtDepth(const Matrix4x4& inverseProjection, float ndcX, float ndcY, float depth) {
    const Vector3 nearEnd = inverseProjection.MultiplyPoint({ndcX, ndcY, -1.0f});
    const Vector3 farEnd = inverseProjection.MultiplyPoint({ndcX, ndcY, 1.0f});
    const float span = farEnd.z - nearEnd.z;
    // With planes at 0.3 and 1000, z runs from -0.3 to -1000; depth 10 gives t = (-10 + 0.3) /
    // -999.7, about 0.0097. A zero span yields the near end instead of a division by zero.
    const float t = span == 0.0f ? 0.0f : (-depth - nearEnd.z) / span;
    return nearEnd + (farEnd - nearEnd) * t;
}

}  // namespace

bool Camera::Draws(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined.
    if (layer < 0 || layer > 31) return false;
    // Mask 5 (binary 101) draws layers 0 and 2 but not 1. The unsigned cast keeps the sign bit of
    // a negative mask from being treated as a sign in the shift.
    return (static_cast<std::uint32_t>(cullingMask_) >> layer & 1u) != 0;
}

int Camera::pixelWidth() const {
    return targetSize_ ? targetSize_->x : Screen::width();
}

int Camera::pixelHeight() const {
    return targetSize_ ? targetSize_->y : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetTargetSize(std::optional<Vector2Int> size) {
    // Nullopt passes this check and returns the camera to the screen's size; a refused size leaves
    // the former one in place.
    if (size && (size->x < 1 || size->y < 1)) {
        Debug::LogError("A camera's target size must be at least 1 x 1: " +
                        std::to_string(size->x) + " x " + std::to_string(size->y));
        return;
    }
    targetSize_ = size;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection_) return *customProjection_;
    const float ratio = aspect();
    if (orthographic_) {
        // Size 5 on a 16:9 picture gives a half width of about 8.89: a view 10 units high and 17.8
        // wide.
        const float halfWidth = orthographicSize_ * ratio;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_,
                                nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, ratio, nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* placement = transform();
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(placement->position(), placement->rotation(), Vector3::one);
    // The inverse puts a point 10 units ahead at z = +10; the flip, applied last, makes it -10 as
    // the projection expects.
    return kFlipZ * cameraToWorld.inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // With a perspective projection w is 0 in the camera's own plane; x and y then come out as 0.5
    // instead of infinite. Behind the camera the returned z is negative, which is how callers can
    // tell such points apart.
    const float inverseW = clip.w == 0.0f ? 0.0f : 1.0f / clip.w;
    return {(clip.x * inverseW + 1.0f) * 0.5f, (clip.y * inverseW + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // Maps [0, 1] to [-1, 1], the reverse of WorldToViewportPoint: 0.25 becomes -0.5.
    const Vector3 view = UnprojectAtDepth(projectionMatrix().inverse(), position.x * 2.0f - 1.0f,
                                          position.y * 2.0f - 1.0f, position.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    return {position.x / static_cast<float>(pixelWidth()),
            position.y / static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    return {position.x * static_cast<float>(pixelWidth()),
            position.y * static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 start = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    const Vector3 end = ViewportToWorldPoint({position.x, position.y, farClipPlane_});
    // Both ends are unprojected, so an orthographic camera gets parallel rays with separate
    // starts, while perspective rays spread out.
    return {start, end - start};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
                if (camera->enabled()) cameras.push_back(camera);
            }
        }
    }
    return cameras;
}

Camera* Camera::FindWithTag(std::string_view tag) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            // An object whose cameras are all disabled is passed over and the search goes on with
            // the next tagged one.
            if (camera->enabled()) return camera;
        }
    }
    return nullptr;
}

Camera* Camera::main() {
    return FindWithTag("MainCamera");
}

void Camera::DescribeMoreFields(FieldListBuilder<Camera>& fields) {
    // The target size and the custom projection are not added, so this field list does not carry
    // them.
    fields.Add<&Camera::orthographic_>("orthographic");
    fields.Add<&Camera::fieldOfView_>("fieldOfView");
    fields.Add<&Camera::orthographicSize_>("orthographicSize");
    fields.Add<&Camera::nearClipPlane_>("nearClipPlane");
    fields.Add<&Camera::farClipPlane_>("farClipPlane");
    fields.Add<&Camera::clearFlags_>("clearFlags");
    fields.Add<&Camera::backgroundColor_>("backgroundColor");
    fields.Add<&Camera::depth_>("depth");
    fields.Add<&Camera::cullingMask_>("cullingMask");
}

}  // namespace engine

CF_REFLECT(engine::Camera);
