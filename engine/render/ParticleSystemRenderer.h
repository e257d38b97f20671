#pragma once
// Draws the particles of the ParticleSystem on the same object as small squares facing the
// camera, each its current size (times the transform's scale) and colour (times the material's
// "_Color"), with the material's texture or, without one, a soft round dot. Particles are drawn
// farthest first.

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer final : public Renderer {
public:
    // The box around the live particles; empty at the object's position without any.
    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    ParticleSystemRenderer() = default;
    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(ParticleSystemRenderer, (Renderer), (), (), ())
};

}  // namespace engine
