/*
 * Searches, empties, re-parents and re-layers object hierarchies. Several helpers pass their
 * argument through Present, which logs a null under the helper's name and lets the caller return
 * early. FindScriptInChild and CreateObj instead accept null quietly, the first finding nothing,
 * the second making an object without a parent. Both SetGameObjectLayer forms end in the same
 * recursion over the subtree.
 */
#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Graphic.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

bool Present(const void* object, const char* helper) {
    if (object) return true;
    engine::Debug::LogError(std::string("ToolCore.") + helper + ": the object is null");
    return false;
}

// Sets the object itself first, then recurses into its children. It has no null check, so callers
// test the root beforehand.
void SetLayerBelow(GameObject* object, int layer) {
    object->SetLayer(layer);
    for (const auto& child : object->transform()->children()) SetLayerBelow(child.get(), layer);
}

}  // namespace

// Gives the first component, in walk order, that fits the type and sits on an object with exactly
// this name. A matching name without a fitting component does not end the search; null means
// nothing was found.
engine::Component* ToolCore::FindScriptInChild(const Ref<GameObject>& _go,
                                               const engine::TypeInfo& type,
                                               std::string_view elementName) {
    engine::Component* found = nullptr;
    if (!_go) return nullptr;
    _go->Walk(
        [&](GameObject* object) {
            // Returning false only skips the subtree: once found, skip everything.
            if (found) return false;
            if (object->name() != elementName) return true;
            for (const auto& component : object->components()) {
                const engine::Component& held = *component;
                // typeid is taken from a reference, not a pointer, to get the component's actual
                // class. Classes the registry does not know are passed over.
                const engine::TypeInfo* kind = engine::TypeRegistry::FindByCppType(typeid(held));
                if (kind && kind->IsAssignableTo(type)) {
                    found = component.get();
                    break;
                }
            }
            return true;
        },
        true);
    return found;
}

void ToolCore::ClearChildren(const Ref<Transform>& playerInfoNode) {
    Ex_Transform::DeleteChildren(playerInfoNode);
}

void ToolCore::ClearChildrenImmediate(const Ref<Transform>& playerInfoNode) {
    Ex_Transform::DeleteChildrenImmediate(playerInfoNode);
}

void ToolCore::DeleteAllChild(const Ref<Transform>& Ts) {
    if (!Present(Ts.get(), "DeleteAllChild")) return;
    // Counting upwards relies on Destroy leaving the child in the list for now; if children left
    // at once, every second one would be skipped.
    for (int i = 0; Ts && i < Ts->childCount(); ++i) {
        GameObject* child = Ts->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

void ToolCore::SetGameObjectParent(const Ref<GameObject>& go, const Ref<Transform>& parent) {
    // A null parent means "do nothing", not "move to the root", and is not logged. It is tested
    // first, so a null go goes unreported in that case.
    if (!parent) return;
    if (!Present(go.get(), "SetGameObjectParent")) return;
    go->transform()->SetParent(parent.get(), true);
    // Scale and position are local, so they are set once the new parent is in place. The rotation
    // is not reset here.
    go->transform()->SetLocalScale(engine::Vector3::one);
    go->transform()->SetLocalPosition(engine::Vector3::zero);
}

GameObject* ToolCore::CreateObj(const Ref<Transform>& _pa) {
    GameObject* made = GameObject::Create();
    Transform* transform = made->transform();
    if (_pa) transform->SetParent(_pa.get(), true);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    return made;
}

// Inserts a new object between _packObj and its parent and returns it: parent > _packObj becomes
// parent > pack > _packObj. An object without a parent is refused with a log entry and stays
// untouched.
GameObject* ToolCore::PackParentObject(const Ref<GameObject>& _packObj) {
    if (!Present(_packObj.get(), "PackParentObject")) return nullptr;
    Transform* parent = _packObj->transform()->parent();
    if (!parent) {
        engine::Debug::LogError("ToolCore.PackParentObject: " + _packObj->name() +
                                " has no parent");
        return nullptr;
    }
    GameObject* pack = GameObject::Create();
    pack->transform()->SetPosition(engine::Vector3::zero);
    pack->transform()->SetParent(parent, true);
    _packObj->transform()->SetParent(pack->transform(), true);
    return pack;
}

void ToolCore::SetGameObjectLayer(const Ref<GameObject>& _go, int _layer) {
    if (!Present(_go.get(), "SetGameObjectLayer")) return;
    SetLayerBelow(_go.get(), _layer);
}

// Here _layer is a render queue number, not an object layer. It is written to the material each
// graphic renders with; graphics without one are skipped.
void ToolCore::SetUIRednerOrder(const Ref<GameObject>& _go, int _layer) {
    if (!Present(_go.get(), "SetUIRednerOrder")) return;
    for (engine::Graphic* graphic : FindScriptsInChild<engine::Graphic>(_go)) {
        if (engine::Material* material = graphic->materialForRendering()) {
            material->SetRenderQueue(_layer);
        }
    }
}

void ToolCore::SetGameObjectLayer(const Ref<GameObject>& _go, std::string_view _layerStr) {
    if (!Present(_go.get(), "SetGameObjectLayer")) return;
    // The name is resolved before the recursion starts, so an unknown name leaves the whole
    // subtree unchanged.
    const int layer = engine::LayerMask::NameToLayer(_layerStr);
    if (layer < 0) {
        engine::Debug::LogError("ToolCore.SetGameObjectLayer: no layer is named \"" +
                                std::string(_layerStr) + "\"");
        return;
    }
    SetLayerBelow(_go.get(), layer);
}
