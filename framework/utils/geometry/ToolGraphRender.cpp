/*
 * Applies one setting to the particle systems or renderers below an object, measures sprite and
 * skinned mesh bounds, makes sprites and skews a camera's projection. The bulk operations get
 * their components through Below, which turns a missing root into one error line and an empty
 * list, so their loops do nothing. Size and enable go through EmittersWithRootTwice, while the
 * separate play and stop operations use the plain walk.
 */
#include <algorithm>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/geometry/ToolGraph.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Rect;
using engine::Vector3;

namespace {

// Every component T on and below the root, inactive objects included; empty, with an error line
// naming the operation, without a root.
template <typename T>
std::vector<T*> Below(GameObject* root, const char* operation) {
    if (root) return root->GetComponentsInChildren<T>(true);
    Ex::logError(std::string("ToolGraph.") + operation + ": no object given");
    return {};
}

// The walk's particle systems, then the root's own first one again: the bulk switches handle the
// root's emitter twice.
std::vector<ParticleSystem*> EmittersWithRootTwice(GameObject* root, const char* operation) {
    std::vector<ParticleSystem*> emitters = Below<ParticleSystem>(root, operation);
    // Below has already logged a null root; this check only keeps GetComponent from being called
    // on it. A root with an emitter and two children with one each gives four entries.
    if (root) {
        if (ParticleSystem* own = root->GetComponent<ParticleSystem>()) emitters.push_back(own);
    }
    return emitters;
}

}  // namespace

void ToolGraph::SetObjParticleSystemSize(float _size, GameObject* _root) {
    for (ParticleSystem* emitter : EmittersWithRootTwice(_root, "SetObjParticleSystemSize")) {
        // The scale is assigned, not multiplied, so the root's second visit changes nothing. Local
        // scales do compound down the hierarchy: with a _size of 2, an emitter directly under
        // another one has twice its parent's scale.
        emitter->transform()->SetLocalScale(Vector3(_size, _size, _size));
    }
}

// The flag chooses between playing and stopping; no object is activated or deactivated here.
void ToolGraph::SetObjParticleSystemEnable(bool _Enable, GameObject* _root) {
    // Each emitter gets its own call, so none is also switched through its parent.
    for (ParticleSystem* emitter : EmittersWithRootTwice(_root, "SetObjParticleSystemEnable")) {
        if (_Enable) {
            emitter->Play(false);
        } else {
            emitter->Stop(false);
        }
    }
}

// The number is written as a sorting order, not as the object's layer, and it goes to renderers of
// every kind, not just those of particle systems.
void ToolGraph::SetRednerSortOrder(GameObject* _root, int _layer) {
    for (engine::Renderer* renderer : Below<engine::Renderer>(_root, "SetRednerSortOrder")) {
        renderer->SetSortingOrder(_layer);
    }
}

void ToolGraph::SetParticleSystemLayer(GameObject* _root, int _layer) {
    for (ParticleSystem* emitter : Below<ParticleSystem>(_root, "SetParticleSystemLayer")) {
        // The renderer is looked up on the emitter's own object, and an emitter without one is
        // skipped.
        if (auto* renderer = emitter->GetComponent<engine::Renderer>()) {
            renderer->SetSortingOrder(_layer);
        }
    }
}

// The root's own emitter is played once here, whereas SetObjParticleSystemEnable plays it twice.
void ToolGraph::PlayParticleSystemFromObj(GameObject* _root) {
    for (ParticleSystem* emitter : Below<ParticleSystem>(_root, "PlayParticleSystemFromObj")) {
        emitter->Play(false);
    }
}

void ToolGraph::StopParticleSystemFromObj(GameObject* _root) {
    for (ParticleSystem* emitter : Below<ParticleSystem>(_root, "StopParticleSystemFromObj")) {
        emitter->Stop(false);
    }
}

Rect ToolGraph::Get2DMaxBounds(GameObject* _root) {
    const std::vector<engine::SpriteRenderer*> sprites =
        Below<engine::SpriteRenderer>(_root, "Get2DMaxBounds");
    if (sprites.empty()) return Rect(0.0f, 0.0f, 0.0f, 0.0f);
    // Starting from a real sprite instead of zeros keeps the origin out of the result: a lone
    // sprite from x 5 to 7 gives xMin 5, not 0.
    const engine::Bounds first = sprites.front()->bounds();
    float xMin = first.min().x, xMax = first.max().x;
    float yMin = first.min().y, yMax = first.max().y;
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        const engine::Bounds bounds = sprites[i]->bounds();
        // The center plus and minus half the size gives the edges: a center of 6 and a size of 4
        // span 4 to 8.
        const Vector3 half = bounds.size() * 0.5f;
        xMin = std::min(xMin, bounds.center.x - half.x);
        xMax = std::max(xMax, bounds.center.x + half.x);
        yMin = std::min(yMin, bounds.center.y - half.y);
        yMax = std::max(yMax, bounds.center.y + half.y);
    }
    // Rect takes a corner and a size, so edges at 4 and 8 become a position of 4 and a width of 4.
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

Vector3 ToolGraph::GetSkinnedMeshBoundSize(GameObject* _go) {
    const std::vector<engine::SkinnedMeshRenderer*> meshes =
        Below<engine::SkinnedMeshRenderer>(_go, "GetSkinnedMeshBoundSize");
    // A missing root also leaves here, after Below's error line, so the result alone does not tell
    // the two cases apart.
    if (meshes.empty()) return Vector3::one;
    return meshes.front()->bounds().size();
}

engine::Sprite* ToolGraph::GetSpriteFromTexture(engine::Texture2D* _tex, engine::Vector2 _pivot,
                                                float _pixelsPerUnit) {
    if (!_tex) {
        Ex::logError("ToolGraph.GetSpriteFromTexture: no texture given");
        return nullptr;
    }
    const Rect whole(0.0f, 0.0f, static_cast<float>(_tex->width()),
                     static_cast<float>(_tex->height()));
    return engine::Sprite::Create(_tex, whole, _pivot, _pixelsPerUnit);
}

void ToolGraph::SetObliqueness(float horizObl, float vertObl, engine::Camera* cam) {
    if (!cam) {
        Ex::logError("ToolGraph.SetObliqueness: no camera given");
        return;
    }
    // This is a local copy, so the change takes effect only through SetProjectionMatrix. The two
    // entries are replaced, not added to, so repeated calls do not build up, and the rest of the
    // projection is kept.
    engine::Matrix4x4 projection = cam->projectionMatrix();
    projection(0, 2) = horizObl;
    projection(1, 2) = vertObl;
    cam->SetProjectionMatrix(projection);
}
