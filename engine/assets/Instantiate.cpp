// Object::Instantiate's copying (Object.h says what it copies and where the copy goes). It is
// declared with Object in scene/ and defined here, in the asset folder above it, because copying
// a template reaches definition objects and the described fields of every component, which the
// scene folder does not know.

#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/DetachedCopy.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Kinds whose values can hold no Ref, so walking them finds nothing to turn.
bool HoldsNoRefs(TypeKind kind) {
    return IsValueKind(kind) || kind == TypeKind::String || kind == TypeKind::OptionalString ||
           kind == TypeKind::AssetRef;
}

// The described fields of one component class, each as its type and its byte offset from the
// start of the whole object, worked out once per class from the first object copied: a copy
// then assigns each field at its offset, and turns references only in the fields that can hold
// one. (A class's layout is the same in every object of it, and the fields are those
// FieldCopy::CopyFields assigns, in its order.)
struct FieldPlan {
    struct Field {
        std::ptrdiff_t offset = 0;
        const TypeInfo* type = nullptr;
    };
    std::vector<Field> fields;
    std::vector<Field> mayHoldRefs;

    static const FieldPlan& Of(const TypeInfo& type, const void* sample) {
        // Looked up once per component copied; the classes are few.
        static std::unordered_map<const TypeInfo*, FieldPlan> plans;
        const auto [at, added] = plans.try_emplace(&type);
        if (added) at->second = Make(type, sample);
        return at->second;
    }

private:
    static FieldPlan Make(const TypeInfo& type, const void* sample) {
        FieldPlan plan;
        void* object = const_cast<void*>(sample);
        for (const FieldInfo& field : type.fields()) {
            if (field.isStatic()) continue;
            const auto* address = static_cast<const char*>(field.AddressIn({&type, object}));
            const Field entry{address - static_cast<const char*>(sample), &field.type()};
            plan.fields.push_back(entry);
            if (!HoldsNoRefs(field.type().kind())) plan.mayHoldRefs.push_back(entry);
        }
        return plan;
    }
};

// A copy of one object tree: objects and components first, then the field values, then the
// references into the tree turned to the copy's counterparts.
class TreeCopy {
public:
    // The copy of `source`'s tree outside every scene, or null after one error line.
    std::unique_ptr<GameObject> Copy(const GameObject& source) {
        auto copy = CopyObjects(source);
        if (!copy) return nullptr;
        for (const CopiedComponent& component : components_) {
            const FieldPlan& plan = FieldPlan::Of(*component.type, component.from);
            const auto* from = static_cast<const char*>(component.from);
            auto* to = static_cast<char*>(component.to);
            for (const FieldPlan::Field& field : plan.fields)
                field.type->CopyAssign(to + field.offset, from + field.offset);
        }
        for (const CopiedComponent& component : components_) {
            const FieldPlan& plan = FieldPlan::Of(*component.type, component.from);
            auto* to = static_cast<char*>(component.to);
            for (const FieldPlan::Field& field : plan.mayHoldRefs)
                TurnReferences(*field.type, to + field.offset);
        }
        return copy;
    }

    // After Copy: the copy's counterpart of an object of the source tree, or null.
    Object* CounterpartOf(const Object* source) {
        // Most copies turn no reference and are asked only for their root: no sort for those.
        if (!counterparts_.empty() && counterparts_.front().first == source)
            return counterparts_.front().second;
        if (!sorted_) {
            std::sort(counterparts_.begin(), counterparts_.end());
            sorted_ = true;
        }
        const auto found = std::lower_bound(counterparts_.begin(), counterparts_.end(), source,
                                            [](const std::pair<const Object*, Object*>& entry,
                                               const Object* key) { return entry.first < key; });
        return found != counterparts_.end() && found->first == source ? found->second : nullptr;
    }

private:
    // A component of the source and its copy, each as its whole object (the address the
    // class's field offsets count from), with their class.
    struct CopiedComponent {
        const void* from = nullptr;
        void* to = nullptr;
        const TypeInfo* type = nullptr;
    };

    std::unique_ptr<GameObject> CopyObjects(const GameObject& source) {
        auto copy = GameObject::CreateDetached(source.name());
        copy->SetTag(source.tag());
        copy->SetLayer(source.layer());
        copy->SetActive(source.activeSelf());
        const Transform& from = *source.transform();
        // A kind of Transform (a RectTransform) replaces the copy's plain one, and its fields are
        // copied with the other components'.
        if (typeid(from) != typeid(Transform)) {
            if (!AddComponentLike(*copy, from, source)) return nullptr;
        }
        Transform& to = *copy->transform();
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        counterparts_.emplace_back(&source, copy.get());
        counterparts_.emplace_back(&from, &to);

        const auto& components = source.components();
        for (std::size_t i = 1; i < components.size(); ++i) {
            const Component& component = *components[i];
            Component* made = AddComponentLike(*copy, component, source);
            if (!made) return nullptr;
            if (ComponentKind::Is<Behaviour>(component)) {
                static_cast<Behaviour*>(made)->SetEnabled(
                    static_cast<const Behaviour&>(component).enabled());
            }
            counterparts_.emplace_back(&component, made);
        }
        for (const auto& child : from.children()) {
            auto childCopy = CopyObjects(*child);
            if (!childCopy) return nullptr;
            to.AdoptChild(std::move(childCopy));
        }
        return copy;
    }

    // A new component of `component`'s type on `copy`, listed for the field copy; or null after
    // an error line.
    Component* AddComponentLike(GameObject& copy, const Component& component,
                                const GameObject& source) {
        const TypeInfo* type = TypeRegistry::FindByCppType(typeid(component));
        if (!type || !type->IsAssignableTo(TypeOf<Component>()) || !type->CanCreate()) {
            Debug::LogError("Instantiate: a component of " + source.name() +
                            " has a type the registry cannot create (describe and register it)");
            return nullptr;
        }
        Component* made = copy.AddComponent(*type);
        if (made)
            components_.push_back(
                {dynamic_cast<const void*>(&component), dynamic_cast<void*>(made), type});
        return made;
    }

    void TurnReferences(const TypeInfo& type, void* value) {
        switch (type.kind()) {
            case TypeKind::Ref: {
                const RefOps& ref = *type.ref();
                if (Object* counterpart = CounterpartOf(ref.get(value)))
                    ref.set(value, counterpart);
                break;
            }
            case TypeKind::List:
            case TypeKind::Array: {
                const ListOps& list = *type.list();
                const TypeInfo& element = list.element();
                if (HoldsNoRefs(element.kind())) break;
                for (std::size_t i = 0; i < list.size(value); ++i)
                    TurnReferences(element, list.at(value, i));
                break;
            }
            case TypeKind::Map: {
                const MapOps& map = *type.map();
                const TypeInfo& entry = map.value();
                if (HoldsNoRefs(entry.kind())) break;
                for (std::size_t i = 0; i < map.size(value); ++i)
                    TurnReferences(entry, map.valueAt(value, i));
                break;
            }
            case TypeKind::Struct:
                for (const FieldInfo& field : type.fields()) {
                    if (field.isStatic() || HoldsNoRefs(field.type().kind())) continue;
                    TurnReferences(field.type(), field.AddressIn(ObjectView{&type, value}));
                }
                break;
            default:
                break;
        }
    }

    // Filled while the objects are copied (the root object first), sorted at the first look-up
    // that needs it: a tree is copied whole before any reference is turned, so one sorted list
    // beats a node per entry.
    std::vector<std::pair<const Object*, Object*>> counterparts_;
    bool sorted_ = false;
    std::vector<CopiedComponent> components_;
};

// Puts the copy where the placement says, inactive until placed so that Awake and OnEnable see
// it where it belongs.
void Place(GameObject& copy, const GameObject& source, const InstancePlacement& placement) {
    Transform& transform = *copy.transform();
    if (placement.hasPose) {
        transform.SetLocalPosition(placement.position);
        transform.SetLocalRotation(placement.rotation);
    } else if (!placement.parent || placement.inWorldSpace) {
        transform.SetLocalPosition(source.transform()->position());
        transform.SetLocalRotation(source.transform()->rotation());
    }
    if (placement.parent) transform.SetParent(placement.parent, placement.inWorldSpace);
}

Object* CopyTree(const GameObject& source, const Object& original,
                 const InstancePlacement& placement) {
    TreeCopy tree;
    auto copy = tree.Copy(source);
    if (!copy) return nullptr;
    Object* counterpart = tree.CounterpartOf(&original);
    copy->SetName(source.name() + "(Clone)");
    const bool active = copy->activeSelf();
    copy->SetActive(false);
    GameObject* placed = SceneManager::GetActiveScene().AddRoot(std::move(copy));
    Place(*placed, source, placement);
    placed->SetActive(active);
    return counterpart;
}

Object* CopyDefinition(const ScriptableObject& original) {
    const TypeInfo* type = TypeRegistry::FindByCppType(typeid(original));
    if (!type) {
        Debug::LogError("Instantiate: the type of " + original.name() +
                        " is not described (describe and register it)");
        return nullptr;
    }
    ScriptableObject* copy = ScriptableObject::CreateInstance(*type);
    if (!copy) return nullptr;
    FieldCopy::CopyFields(ObjectView::Of(original), ObjectView::Of(*copy), FieldSelection::All);
    copy->SetName(original.name() + "(Clone)");
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> DetachedCopy::Of(const GameObject& source) {
    return TreeCopy().Copy(source);
}

Object* Object::InstantiateObject(const Object* original, const InstancePlacement& placement) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    if (const auto* gameObject = dynamic_cast<const GameObject*>(original)) {
        return CopyTree(*gameObject, *original, placement);
    }
    if (const auto* component = dynamic_cast<const Component*>(original)) {
        return CopyTree(*component->gameObject(), *original, placement);
    }
    if (const auto* definition = dynamic_cast<const ScriptableObject*>(original)) {
        return CopyDefinition(*definition);
    }
    Debug::LogError("Instantiate: " + original->name() +
                    " is not a scene object, a component or a definition object");
    return nullptr;
}

}  // namespace engine
