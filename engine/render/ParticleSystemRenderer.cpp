/*
 * Turns the live particles of the system on the same object into a single draw item of
 * camera-facing quads. PlaceParticles is the shared first step: it works out world positions,
 * sizes and colours, and both the bounds and the drawing start from its result. AppendDrawItems
 * sorts those copies, so the system's own list keeps its order. Nothing is cached between calls,
 * so the result follows the system's state at the time of the call.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct PlacedParticle {
    Vector3 position;  // world
    float size;        // world
    Color color;
    float distance;
};

// The world placement of every live particle of `system`.
std::vector<PlacedParticle> PlaceParticles(const ParticleSystem& system, const CameraView* view) {
    const Transform* placement = system.transform();
    // World particles already hold world positions; putting them through the matrix too would drag
    // them along with the object.
    const bool local = system.main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 localToWorld = placement->localToWorldMatrix();
    // A sprite has one size, so the x scale stands for the whole transform, and Abs keeps a
    // mirrored object from giving negative sizes: with x scale -2, a particle of size 0.5 is
    // placed at size 1.
    const float scale = Mathf::Abs(placement->lossyScale().x);
    std::vector<PlacedParticle> placed;
    placed.reserve(system.particles().size());
    for (const Particle& particle : system.particles()) {
        const Vector3 world =
            local ? localToWorld.MultiplyPoint3x4(particle.position) : particle.position;
        placed.push_back({world, system.CurrentSize(particle) * scale,
                          system.CurrentColor(particle), view ? view->DistanceTo(world) : 0.0f});
    }
    return placed;
}

}  // namespace

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return {transform()->position(), Vector3::zero};
    const std::vector<PlacedParticle> placed = PlaceParticles(*system, nullptr);
    // Starts at a particle, not at a default box, which could pull the world origin into the
    // bounds. The early return above guarantees that front() exists.
    Bounds box(placed.front().position, Vector3::zero);
    for (const PlacedParticle& particle : placed) {
        const Vector3 half = Vector3::one * (particle.size * 0.5f);
        box.Encapsulate(particle.position - half);
        box.Encapsulate(particle.position + half);
    }
    return box;
}

void ParticleSystemRenderer::AppendDrawItems(const CameraView& view,
                                             std::vector<DrawItem>& out) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    std::vector<PlacedParticle> placed = PlaceParticles(*system, &view);
    // Nearer sprites must come later to be drawn over those behind them. The stable sort keeps
    // particles at equal distance in the system's order.
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const PlacedParticle& a, const PlacedParticle& b) { return a.distance > b.distance; });

    DrawItem item = StartItem(DrawKind::Particles, view, bounds().center);
    Color tint = Color::white;
    if (const Material* shading = SlotMaterial(0)) {
        tint = shading->color();
        item.texture = shading->mainTexture();
    }
    // Tested after the material, so the dot covers both a missing material and one without a
    // texture.
    if (!item.texture) item.builtinTexture = BuiltinTexture::SoftDot;
    for (const PlacedParticle& particle : placed) {
        const Vector3 right = view.right * (particle.size * 0.5f);
        const Vector3 up = view.up * (particle.size * 0.5f);
        const Color color = particle.color * tint;
        // Indices count from the item's first vertex, so the second particle uses 4, 5, 6 and 4,
        // 6, 7.
        const int first = static_cast<int>(item.vertices.size());
        item.vertices.push_back({particle.position - right - up, color, {0.0f, 0.0f}});
        item.vertices.push_back({particle.position - right + up, color, {0.0f, 1.0f}});
        item.vertices.push_back({particle.position + right + up, color, {1.0f, 1.0f}});
        item.vertices.push_back({particle.position + right - up, color, {1.0f, 0.0f}});
        for (int offset : {0, 1, 2, 0, 2, 3}) item.indices.push_back(first + offset);
    }
    out.push_back(std::move(item));
}

}  // namespace engine

CF_REFLECT(engine::ParticleSystemRenderer);
