#pragma once
// A view of the world: where it looks from (its object's transform), how it projects
// (perspective or orthographic), what it draws (a layer mask) and in which order among the
// other cameras (depth, lowest first).
//
// Conventions of the engine this one stands in for:
// - The camera looks along its transform's +z; its view space is right-handed with the camera
//   looking down -z, as the projection matrices (Matrix4x4.h) expect. The transform's scale
//   plays no part.
// - Screen points are pixels from the bottom-left corner of the picture; their z is the depth,
//   the distance in world units from the camera along its view direction. Viewport points are
//   the same with x and y in [0, 1].
// - The picture is the whole screen (Screen.h), or a target size when one is set.
//
// A projection matrix that is set stays until ResetProjectionMatrix; until then field of view,
// size, clip planes and aspect changes do not reach it.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
BOOST_DESCRIBE_ENUM(CameraClearFlags, SolidColor, Depth, Nothing)

class Camera final : public Behaviour {
public:
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn. Everything by default.
    std::int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }
    bool Draws(int layer) const;

    // The picture's size: the target size when set, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    std::optional<Vector2Int> targetSize() const { return targetSize_; }
    // Sizes below 1 are refused with an error line.
    void SetTargetSize(std::optional<Vector2Int> size);

    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { customProjection_ = matrix; }
    void ResetProjectionMatrix() { customProjection_.reset(); }
    // World to view space (right-handed, looking down -z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // The enabled camera of the first active object with that tag, or null.
    static Camera* FindWithTag(std::string_view tag);
    // Every enabled camera on an active object, in walk order of the loaded scenes.
    static std::vector<Camera*> allCameras();

private:
    friend class GameObject;
    Camera() = default;

    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(Camera, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Camera>& fields);

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float depth_ = -1.0f;
    std::int32_t cullingMask_ = -1;
    std::optional<Vector2Int> targetSize_;
    std::optional<Matrix4x4> customProjection_;
};

}  // namespace engine
