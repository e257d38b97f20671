/*
 * Builds the world part of a frame's draw list. One walk over the loaded scenes gathers enabled
 * cameras, renderers and lights; each camera then gets a pass made from that same content, lowest
 * depth first. Within a pass the renderers append their items, lit ones are shaded per vertex on
 * the CPU, the items are sorted, and light glows go on last. Lighting needs the camera's view for
 * fog, so it is redone for every pass.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// What "lit-fog" surfaces get from no light at all.
constexpr Color kAmbient{0.35f, 0.35f, 0.35f, 0.0f};
// Channel steps within which the light across a face counts as even: the face is then lit
// once, so no pixel of it moves by more than half of this (3 of 255).
constexpr float kEvenLightSpread = 6.0f / 255.0f;
// A glow is a soft dot this fraction of the light's range across, this bright per intensity.
constexpr float kGlowSizePerRange = 0.5f;
constexpr float kGlowAlphaPerIntensity = 0.5f;

// A light as this frame's draw list sees it: read from its transform once.
struct FrameLight {
    // Borrowed from the scene, so a FrameLight must not outlive the light component.
    const Light* light;
    Light::Placement placement;
};

// Holds plain pointers into the scenes, gathered once and shared by all camera passes of one
// AppendWorldPasses call.
struct SceneContent {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<FrameLight> lights;
};

enum class ContentKind { Camera, Renderer, Light, Other };

// What a component's class is to the draw list, asked once per class with one look-up: the
// walk meets every component of every object each frame.
ContentKind KindOf(const Component& component) {
    static std::unordered_map<const std::type_info*, ContentKind> known;
    // On a reference to a polymorphic object typeid gives the actual class, so each derived
    // renderer class gets its own entry. A class whose type_info has two addresses merely takes
    // two entries with the same answer.
    const std::type_info* type = &typeid(component);
    if (auto found = known.find(type); found != known.end()) return found->second;
    const ContentKind kind = ComponentKind::Is<Camera>(component)     ? ContentKind::Camera
                             : ComponentKind::Is<Renderer>(component) ? ContentKind::Renderer
                             : ComponentKind::Is<Light>(component)    ? ContentKind::Light
                                                                      : ContentKind::Other;
    known.emplace(type, kind);
    return kind;
}

// Everything drawable in the loaded scenes, in walk order.
SceneContent CollectContent(const std::function<bool(const Renderer&)>& leftOut) {
    SceneContent content;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->Walk(
                [&](GameObject* object) {
                    for (const auto& component : object->components()) {
                        if (!component->enabled()) continue;
                        Component* part = component.get();
                        switch (KindOf(*part)) {
                            case ContentKind::Camera:
                                // The static casts in this switch rely on KindOf having matched
                                // the class; a new kind needs its check there first.
                                content.cameras.push_back(static_cast<Camera*>(part));
                                break;
                            case ContentKind::Renderer: {
                                auto* renderer = static_cast<Renderer*>(part);
                                if (!leftOut(*renderer)) content.renderers.push_back(renderer);
                                break;
                            }
                            case ContentKind::Light: {
                                const auto* light = static_cast<const Light*>(part);
                                // The placement is read here once, so the per-vertex lighting
                                // loops do not go back to the transform.
                                content.lights.push_back({light, light->placement()});
                                break;
                            }
                            case ContentKind::Other:
                                break;
                        }
                    }
                    return true;
                },
                false);
        }
    }
    return content;
}

// Replaces each vertex colour with its lit and fogged one, in place: running it twice on an item
// would light it twice.
void LightAndFog(DrawItem& item, const CameraView& view, const Camera& camera,
                 const std::vector<FrameLight>& lights, int layer) {
    const float density = Shader::GetGlobalFloat("_gFogDensity");
    const Vector4 range = Shader::GetGlobalVector("_gFogRange");
    // Without the global colour, fog fades towards what this camera clears its picture to.
    const Color fogColor = Shader::HasGlobalColor("_gCamClear")
                               ? Shader::GetGlobalColor("_gCamClear")
                               : camera.backgroundColor();
    for (std::size_t i = 0; i < item.vertices.size(); ++i) {
        DrawVertex& vertex = item.vertices[i];
        // An item may have fewer normals than vertices; the remaining vertices are lit with a zero
        // normal.
        const Vector3 normal = i < item.normals.size() ? item.normals[i] : Vector3::zero;
        Color light = kAmbient;
        for (const FrameLight& source : lights) {
            // The light's mask is tested against the renderer's layer, not the light's own. The
            // shift is in range because Camera::Draws has already refused layers outside 0 to 31.
            if (!(static_cast<std::uint32_t>(source.light->cullingMask()) >> layer & 1u)) continue;
            light = light + source.light->Illuminate(vertex.position, normal, source.placement);
        }
        // Light is capped at 1 per channel, so it can darken the vertex colour but not brighten
        // it: ambient 0.35 plus a light of 0.9 counts as 1. With no light, a red of 0.8 becomes
        // 0.28.
        Color lit{vertex.color.r * Mathf::Min(light.r, 1.0f),
                  vertex.color.g * Mathf::Min(light.g, 1.0f),
                  vertex.color.b * Mathf::Min(light.b, 1.0f), vertex.color.a};
        // A positive range.w is also what keeps the division below from dividing by zero.
        if (density > 0.0f && range.w > 0.0f) {
            const float depth = view.DistanceTo(vertex.position);
            // Fog starts at depth range.z and is full after range.w more. With z = 10, w = 40 and
            // density 0.5, depth 30 gives 20 / 40 = 0.5, times 0.5 is 0.25.
            const float fog = Mathf::Clamp01(density * Mathf::Clamp01((depth - range.z) / range.w));
            const float alpha = lit.a;
            lit = Color::Lerp(lit, fogColor, fog);
            // The blend also pulls alpha towards the fog colour's, so the original is put back to
            // keep the item's opacity.
            lit.a = alpha;
        }
        vertex.color = lit;
    }
}

// The corners of each face (the vertices of one normal) whose lit colours lie within
// kEvenLightSpread of each other take the middle of those colours: an evenly lit face is one
// colour, which the backend fills as a rectangle instead of shading it pixel by pixel.
void LightEvenFacesOnce(DrawItem& item) {
    // Faces are told apart by normal alone, so an item without one normal per vertex is left as it
    // is.
    if (item.normals.size() != item.vertices.size()) return;
    std::vector<std::size_t> order(item.vertices.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto key = [&](std::size_t i) {
        const Vector3& n = item.normals[i];
        return std::tuple(n.x, n.y, n.z);
    };
    // Sorting indices brings equal normals together without moving the vertices, which
    // item.indices refers to by position. Separate faces that share a normal form one group.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && key(order[end]) == key(order[first])) ++end;
        Color low = item.vertices[order[first]].color, high = low;
        for (std::size_t k = first + 1; k < end; ++k) {
            const Color c = item.vertices[order[k]].color;
            low = {Mathf::Min(low.r, c.r), Mathf::Min(low.g, c.g), Mathf::Min(low.b, c.b),
                   Mathf::Min(low.a, c.a)};
            high = {Mathf::Max(high.r, c.r), Mathf::Max(high.g, c.g), Mathf::Max(high.b, c.b),
                    Mathf::Max(high.a, c.a)};
        }
        // Every channel has to pass, or the whole group keeps its own colours. Reds from 0.50 to
        // 0.52 differ by 0.02, under the limit of about 0.0235, and all become 0.51.
        if (high.r - low.r <= kEvenLightSpread && high.g - low.g <= kEvenLightSpread &&
            high.b - low.b <= kEvenLightSpread && high.a - low.a <= kEvenLightSpread) {
            const Color middle = (low + high) * 0.5f;
            for (std::size_t k = first; k < end; ++k) item.vertices[order[k]].color = middle;
        }
        first = end;
    }
}

void AppendGlow(const FrameLight& glowing, const CameraView& view, std::vector<DrawItem>& out) {
    const Light& light = *glowing.light;
    if (light.type() == LightType::Directional || light.range() <= 0.0f) return;
    // Intensity 1 gives 0.5, and from intensity 2 upwards the glow stays at 1.
    const float alpha = Mathf::Clamp01(light.intensity() * kGlowAlphaPerIntensity);
    if (alpha <= 0.0f) return;
    DrawItem item;
    item.kind = DrawKind::LightGlow;
    item.source = &light;
    item.blend = DrawBlend::Additive;
    item.builtinTexture = BuiltinTexture::SoftDot;
    const Vector3 center = glowing.placement.position;
    item.distance = view.DistanceTo(center);
    // Half the dot's width, as the corners lie this far either side of the centre: range 10 makes
    // a dot 5 across, so 2.5.
    const float half = light.range() * kGlowSizePerRange * 0.5f;
    // Using the camera's own axes keeps the quad parallel to the picture however the light is
    // turned.
    const Vector3 right = view.right * half;
    const Vector3 up = view.up * half;
    const Color color = light.color() * alpha;
    item.vertices = {{center - right - up, color, {0.0f, 0.0f}},
                     {center - right + up, color, {0.0f, 1.0f}},
                     {center + right + up, color, {1.0f, 1.0f}},
                     {center + right - up, color, {1.0f, 0.0f}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    item.indices = {0, 1, 2, 0, 2, 3};
    out.push_back(std::move(item));
}

DrawPass BuildCameraPass(const Camera& camera, const SceneContent& content) {
    DrawPass pass;
    pass.camera = &camera;
    // The rightmost matrix acts first: world to view, then view to clip.
    pass.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    pass.viewport = {0.0f, 0.0f, static_cast<float>(camera.pixelWidth()),
                     static_cast<float>(camera.pixelHeight())};
    pass.clearFlags = camera.clearFlags();
    pass.clearColor = camera.backgroundColor();
    const CameraView view = CameraView::Of(camera);

    for (const Renderer* renderer : content.renderers) {
        const int layer = renderer->gameObject()->layer();
        if (!camera.Draws(layer)) continue;
        // A renderer may append any number of items. Remembering an index rather than a pointer
        // survives the vector growing, and limits the lighting to this renderer's items and layer.
        const std::size_t first = pass.items.size();
        renderer->AppendDrawItems(view, pass.items);
        for (std::size_t i = first; i < pass.items.size(); ++i) {
            if (pass.items[i].litAndFogged) {
                LightAndFog(pass.items[i], view, camera, content.lights, layer);
                // Has to follow LightAndFog, since it compares the finished colours, fog included.
                LightEvenFacesOnce(pass.items[i]);
            }
        }
    }
    // Sorting layer decides first, then order, then distance with the farthest first so that
    // nearer items blend over it. Being stable, the sort keeps full ties in walk order, which
    // stops them swapping between frames.
    std::stable_sort(pass.items.begin(), pass.items.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         if (a.sortingLayerValue != b.sortingLayerValue) {
                             return a.sortingLayerValue < b.sortingLayerValue;
                         }
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.distance > b.distance;
                     });
    // Glows are added after the sort, so they come after all other items whatever their distance,
    // in the order the lights were met.
    for (const FrameLight& light : content.lights) {
        if (camera.Draws(light.light->gameObject()->layer())) AppendGlow(light, view, pass.items);
    }
    return pass;
}

}  // namespace

CameraView CameraView::Of(const Camera& camera) {
    const Transform* placement = camera.transform();
    return {placement->position(), placement->forward(), placement->right(), placement->up(),
            camera.orthographic()};
}

// Orthographic depth is measured along the view direction and is negative behind the camera;
// perspective uses the straight distance. A point 4 ahead and 3 to the side is at 4 in the first
// case and 5 in the second.
float CameraView::DistanceTo(Vector3 point) const {
    if (orthographic) return Vector3::Dot(point - position, forward);
    return Vector3::Distance(point, position);
}

void AppendWorldPasses(DrawList& list, const std::function<bool(const Renderer&)>& leftOut) {
    SceneContent content = CollectContent(leftOut);
    // Later passes draw over earlier ones; cameras of equal depth keep their walk order.
    std::stable_sort(content.cameras.begin(), content.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : content.cameras) {
        list.passes.push_back(BuildCameraPass(*camera, content));
    }
}

}  // namespace engine
