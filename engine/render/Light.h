#pragma once
// A light in the scene: its kind, colour, intensity and reach. Meshes with the "lit-fog" shader
// are lit by the enabled lights of active objects (DrawList.h); point and spot lights also get
// a soft glow. Directional and spot lights shine along their transform's +z.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
BOOST_DESCRIBE_ENUM(LightType, Spot, Directional, Point)

enum class LightShadows { None, Hard, Soft };
BOOST_DESCRIBE_ENUM(LightShadows, None, Hard, Soft)

class Light final : public Behaviour {
public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
    // World units a point or spot light reaches.
    float range() const { return range_; }
    void SetRange(float range) { range_ = range < 0.0f ? 0.0f : range; }
    // The full cone angle of a spot light, in degrees (1 to 179).
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees);
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    std::int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }

    // Where the light stands and where it shines, read from its transform once for many points.
    struct Placement {
        Vector3 position;
        Vector3 forward;
    };
    Placement placement() const;

    // How strongly the light, placed `at`, reaches a point with that surface normal (a zero
    // normal counts as facing the light), colour included: 0 outside its range or cone.
    Color Illuminate(Vector3 point, Vector3 normal, const Placement& at) const;

private:
    friend class GameObject;
    Light() = default;

    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(Light, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Light>& fields);

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    std::int32_t cullingMask_ = -1;
};

}  // namespace engine
