/*
 * Looks up a builder by name in a fixed table, runs it and hangs the result under the cell. Each
 * entry is a function returning the object made, and lambdas bring builders with arguments or no
 * return value to that shape, so Start treats them alike. A new entry must return an object that
 * carries a MeshRenderer.
 */
#include "app/content_scenes/MeshShowcaseCell.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tools/content/meshes/IsoSphere.h"
#include "tools/content/meshes/ProceduralPrimitives.h"
#include "tools/content/meshes/ToolGenerateFrom.h"

CF_REFLECT(MeshShowcaseCell);

using engine::GameObject;

namespace {

// The builders that return nothing leave their object last among the scene's roots.
GameObject* NewestRoot() {
    // Holds only right after a builder call: the next root added would become the last one, and
    // back() needs at least one root.
    return engine::SceneManager::GetActiveScene().roots().back().get();
}

using Builder = std::function<GameObject*()>;

const std::pair<std::string_view, Builder> kBuilders[] = {
    {"Plane", ProceduralPrimitives::Plane},
    {"Box", ProceduralPrimitives::Box},
    {"Cone", ProceduralPrimitives::Cone},
    {"Tube", ProceduralPrimitives::Tube},
    {"Torus", ProceduralPrimitives::Torus},
    {"Sphere", ProceduralPrimitives::Sphere},
    {"IsoSphere",
     [] {
         IsoSphere::Create();
         return NewestRoot();
     }},
    {"Sector",
     [] {
         ProceduralPrimitives::Sector(-1, -0.5f, 2, 1);
         return NewestRoot();
     }},
    {"MySector",
     [] {
         ProceduralPrimitives::MySector(30, 1, 0.4f);
         return NewestRoot();
     }},
    {"Tile", [] { return ToolGenerateFrom::CreateMesh_Tile(3, 2, 1.4f, 1, false); }},
    {"Quad", [] { return ToolGenerateFrom::CreateQuad2DDirectionUp(1, 1); }},
};

}  // namespace

void MeshShowcaseCell::Start() {
    // Points into the static table, so it stays valid after the loop; null means no name matched.
    const Builder* build = nullptr;
    for (const auto& [name, builder] : kBuilders) {
        if (name == builder_) build = &builder;
    }
    if (!build) {
        engine::Debug::LogError("MeshShowcaseCell: no builder named " + builder_);
        return;
    }
    GameObject* made = (*build)();
    // With false the object keeps its local placement, so the cell's transform applies on top of
    // it.
    made->transform()->SetParent(transform(), false);
    auto* renderer = made->GetComponent<engine::MeshRenderer>();
    // The fallback has to be in place before material() is asked for, because the tint goes to the
    // material that call returns. With neither material given, the tint is skipped.
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(material_.get());
    if (engine::Material* own = renderer->material()) own->SetColor(color_);
    built_ = made;
}

void MeshShowcaseCell::DescribeMoreFields(engine::FieldListBuilder<MeshShowcaseCell>& fields) {
    fields.Add<&MeshShowcaseCell::builder_>("builder");
    fields.Add<&MeshShowcaseCell::material_>("material");
    fields.Add<&MeshShowcaseCell::color_>("color");
}
