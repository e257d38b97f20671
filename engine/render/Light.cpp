/*
 * Computes what one light adds to a surface point. A caller takes placement() once and passes it
 * to Illuminate for many points. Illuminate scales the light's colour by facing, falloff and
 * intensity; it does not consult the shadow mode or culling mask.
 */
#include "engine/render/Light.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Light::SetSpotAngle(float degrees) {
    spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

Light::Placement Light::placement() const {
    const Transform* where = transform();
    return {where->position(), where->forward()};
}

Color Light::Illuminate(Vector3 point, Vector3 normal, const Placement& at) const {
    Vector3 towardLight;
    float falloff = 1.0f;
    if (type_ == LightType::Directional) {
        towardLight = -at.forward;
    } else {
        const Vector3 offset = at.position - point;
        const float distance = offset.magnitude();
        // Also keeps the division by range_ defined, as range 0 returns here. At range 10 and
        // distance 5, reach is 0.5 and falloff 0.25.
        if (distance >= range_) return Color::clear;
        // A point exactly at the light has no direction, so it counts as straight ahead, on the
        // cone's axis.
        towardLight = distance > 0.0f ? offset / distance : -at.forward;
        // Smooth to zero at the edge of the range.
        const float reach = 1.0f - distance / range_;
        falloff = reach * reach;
        if (type_ == LightType::Spot) {
            const float angle = Vector3::Angle(at.forward, -towardLight);
            // The stored angle spans the whole cone, so 30 lights up to 15 degrees off the axis.
            if (angle > spotAngle_ * 0.5f) return Color::clear;
        }
    }
    const float facing = normal == Vector3::zero
                             ? 1.0f
                             : Mathf::Max(0.0f, Vector3::Dot(normal.normalized(), towardLight));
    const float strength = facing * falloff * intensity_;
    // Not clamped, so channels can pass 1; zero alpha leaves alpha unchanged when contributions
    // are added.
    return {color_.r * strength, color_.g * strength, color_.b * strength, 0.0f};
}

void Light::DescribeMoreFields(FieldListBuilder<Light>& fields) {
    fields.Add<&Light::type_>("type");
    fields.Add<&Light::color_>("color");
    fields.Add<&Light::intensity_>("intensity");
    fields.Add<&Light::range_>("range");
    fields.Add<&Light::spotAngle_>("spotAngle");
    fields.Add<&Light::shadows_>("shadows");
    fields.Add<&Light::cullingMask_>("cullingMask");
}

}  // namespace engine

CF_REFLECT(engine::Light);
