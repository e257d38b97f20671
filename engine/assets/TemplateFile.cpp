/*
 * Builds detached GameObject trees from their JSON form. One TreeBuilder serves one BuildTrees
 * call: it walks the roots in order, creates objects and components, and meanwhile fills a table
 * of local ids and a list of component fields still to be read. ReadFields sets those fields after
 * the last root, so a reference may point forward, even into a later root. A failing step logs the
 * place of the fault and returns false or null, which each caller passes up until the whole build
 * is dropped.
 */
#include "engine/assets/TemplateFile.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "engine/assets/AssetReferences.h"
#include "engine/assets/DetachedCopy.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/JsonReadAhead.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Builds the objects first and reads the component fields afterwards, once every local id is
// known, so that a reference may name an object that comes later in the file.
class TreeBuilder {
public:
    // Keeps a reference to `file`, so the AssetFile must outlive the builder.
    TreeBuilder(const AssetFile& file, bool instances) : file_(file), instances_(instances) {}

    // The empty parent place makes error places start at the root's own name; "the root" stands in
    // only until that name is known.
    std::unique_ptr<GameObject> BuildRoot(const Json& json, const std::string& defaultName) {
        return BuildObject(json, defaultName, "", "the root", 0);
    }

    // Call once, after all roots are built and while both the trees and their JSON are still
    // alive, since the pending entries point into both.
    bool ReadFields() {
        // The tree is dropped whole on any fault, so a field need not be checked before it is set.
        JsonReadOptions options = AssetReferences::ReadOptions(&ids_);
        options.checkFirst = false;
        for (const PendingFields& pending : pending_) {
            const ObjectView view = ObjectView::Of(*pending.component);
            if (auto fault = FieldReader::ReadFields(view, *pending.fields, options)) {
                return Fail(pending.where, *fault);
            }
        }
        return true;
    }

private:
    // Both pointers are borrowed: the component belongs to its object's tree and the fields lie
    // inside the parsed JSON. Only the place text is a copy, as it is built from locals that are
    // gone by the time ReadFields runs.
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string where;
    };

    // Returns false so that the bool steps can write `return Fail(...)`; functions that give a
    // pointer call it and then return null themselves.
    bool Fail(const std::string& where, const std::string& what) {
        Debug::LogError("Resources: \"" + file_.shownName() + "\": " + where + ": " + what);
        return false;
    }

    // Every member of `json` must be one of `allowed`.
    bool OnlyMembers(const Json& json, std::initializer_list<std::string_view> allowed,
                     const std::string& where) {
        for (const auto& [key, value] : json.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                return Fail(where, "unknown member \"" + key + "\"");
            }
        }
        return true;
    }

    // The id is optional, so its absence is success. Objects and components of all roots share one
    // table: an object with id 3 and a component with id 3 clash.
    bool RegisterId(const Json& json, Object* object, const std::string& where) {
        const auto id = json.find("id");
        if (id == json.end()) return true;
        if (!id->is_number_integer()) return Fail(where, "\"id\" must be an integer");
        // emplace keeps the first entry when the key is taken and reports false in `second`, which
        // is how a duplicate is noticed.
        if (!ids_.emplace(id->get<std::int64_t>(), object).second) {
            return Fail(where, "id " + id->dump() + " is used twice");
        }
        return true;
    }

    // `parentPlace` names the parent ("Turret/Barrel", empty for a root); `unnamedPlace` names
    // the object until its name is known ("Turret/Barrel child 2").
    std::unique_ptr<GameObject> BuildObject(const Json& json, const std::string& defaultName,
                                            const std::string& parentPlace,
                                            const std::string& unnamedPlace, int depth) {
        if (!json.is_object()) {
            Fail(unnamedPlace, "an object must be a JSON object");
            return nullptr;
        }
        // Checked before anything reads the name, because both json.value below and
        // get<std::string> in BuildInstance throw when the member has another type.
        if (const auto given = json.find("name"); given != json.end() && !given->is_string()) {
            Fail(unnamedPlace, "\"name\" must be a string");
            return nullptr;
        }
        // Decided before OnlyMembers runs, since an instance entry allows a different set of
        // members and "template" is not in the list below.
        if (json.contains("template")) return BuildInstance(json, parentPlace, unnamedPlace);
        const std::string name = json.value("name", defaultName);
        // With parent place "Turret" and name "Barrel" this gives "Turret/Barrel"; a root is just
        // its name.
        const std::string where = parentPlace.empty() ? name : parentPlace + "/" + name;
        if (!OnlyMembers(
                json,
                {"name", "id", "active", "layer", "tag", "transform", "components", "children"},
                where)) {
            return nullptr;
        }
        auto object = GameObject::CreateDetached(name);
        // The steps run left to right and stop at the first fault. Returning null then destroys
        // the object while pending_ may still point at its components, so ReadFields must not be
        // called after a failed build.
        if (!RegisterId(json, object.get(), where) || !ReadProperties(json, *object, where) ||
            !ReadTransform(json, *object->transform(), where) ||
            !AddComponents(json, *object, where) || !AddChildren(json, *object, where, depth)) {
            return nullptr;
        }
        return object;
    }

    // A copy of the template named by "template", renamed and placed by the entry.
    std::unique_ptr<GameObject> BuildInstance(const Json& json, const std::string& parentPlace,
                                              const std::string& unnamedPlace) {
        const Json& path = json["template"];
        const auto given = json.find("name");
        const auto placeOf = [&parentPlace](const std::string& name) {
            return parentPlace.empty() ? name : parentPlace + "/" + name;
        };
        // An entry without a name goes by its position for now, because the template that would
        // supply the name has not been read yet.
        const std::string place =
            given == json.end() ? unnamedPlace : placeOf(given->get<std::string>());
        if (!instances_) {
            Fail(place, "a template instance belongs in a scene, not in a template");
            return nullptr;
        }
        if (!OnlyMembers(json, {"template", "name", "id", "transform"}, place)) return nullptr;
        if (!path.is_string()) {
            Fail(place, "\"template\" must be a template's path");
            return nullptr;
        }
        auto object = TemplateTree(path.get<std::string>(), place);
        if (!object) return nullptr;
        // Settled only here because the fallback is the template root's own name.
        const std::string name = given == json.end() ? object->name() : given->get<std::string>();
        const std::string where = placeOf(name);
        object->SetName(name);
        // Only the instance's root enters this build's id table; ids inside the template's file
        // were resolved by the builder that read it. ReadTransform starts from the values the
        // template root already has, so members not given keep them.
        if (!RegisterId(json, object.get(), where) ||
            !ReadTransform(json, *object->transform(), where)) {
            return nullptr;
        }
        return object;
    }

    // The tree of the template at `path` for an instance: read afresh and taken as it is when
    // the template is not loaded and this scene uses it once so far (a page of the game scene,
    // whose kept template would only have been copied once); else a copy of the loaded
    // template, as Instantiate makes it.
    std::unique_ptr<GameObject> TemplateTree(const std::string& path, const std::string& place) {
        // True only the first time this build meets the path. With two instances of a template
        // that is not loaded, the first takes the fresh tree below and the second goes on to Load
        // and copy.
        const bool firstUse = instanced_.insert(path).second;
        if (firstUse && !Resources::IsLoaded(path, TemplateFile::Kind())) {
            auto fresh = Resources::LoadUnkept(path, TemplateFile::Kind());
            if (!fresh) Fail(place, "no template at \"" + path + "\"");
            // A failed load passes through here as well: releasing an empty pointer gives null,
            // and the cast keeps it null. The cast itself relies on this kind's loader producing a
            // GameObject.
            return std::unique_ptr<GameObject>(static_cast<GameObject*>(fresh.release()));
        }
        // The loaded template stays with Resources, so its tree is copied and not taken over.
        const GameObject* source = Resources::Load<GameObject>(path);
        if (!source) {
            Fail(place, "no template at \"" + path + "\"");
            return nullptr;
        }
        auto copy = DetachedCopy::Of(*source);
        if (!copy) Fail(place, "the template at \"" + path + "\" cannot be copied");
        return copy;
    }

    // Each member is optional, and one that is absent leaves the object's current value alone.
    bool ReadProperties(const Json& json, GameObject& object, const std::string& where) {
        if (const auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean()) return Fail(where, "\"active\" must be true or false");
            object.SetActive(active->get<bool>());
        }
        if (const auto layer = json.find("layer"); layer != json.end()) {
            // The range is tested on the 64-bit value, before it is narrowed to int: 4294967296
            // would become 0 as a 32-bit int and pass for a valid layer.
            if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 ||
                layer->get<std::int64_t>() > 31) {
                return Fail(where, "\"layer\" must be an integer from 0 to 31");
            }
            object.SetLayer(layer->get<int>());
        }
        if (const auto tag = json.find("tag"); tag != json.end()) {
            if (!tag->is_string()) return Fail(where, "\"tag\" must be a string");
            object.SetTag(tag->get<std::string>());
        }
        return true;
    }

    // Logging is off in the reader because Fail logs the same message with the file and place
    // added. `value` is a local of ReadTransform, so a failed read does not reach the transform.
    template <typename T>
    bool ReadValue(const Json& json, const char* member, T& value, const std::string& where) {
        const JsonReadResult read =
            JsonReader::ReadInto(value, json, {.logErrors = false, .checkFirst = false});
        if (!read)
            return Fail(where,
                        std::string("\"transform\" \"") + member + "\": " + read.ErrorMessage());
        return true;
    }

    // Reads every given member into locals first and writes the transform only once all of them
    // were read.
    bool ReadTransform(const Json& json, Transform& transform, const std::string& where) {
        const auto found = json.find("transform");
        if (found == json.end()) return true;
        const Json& values = *found;
        if (!values.is_object()) return Fail(where, "\"transform\" must be a JSON object");
        if (!OnlyMembers(values,
                         {"localPosition", "localRotation", "localEulerAngles", "localScale"},
                         where + " transform")) {
            return false;
        }
        // Both members set the same rotation, so with both given one would silently win.
        if (values.contains("localRotation") && values.contains("localEulerAngles")) {
            return Fail(where,
                        "\"transform\" takes \"localRotation\" or \"localEulerAngles\", not both");
        }
        // Starting from the current values is what lets a partial "transform" keep the rest: a new
        // object's defaults, or the template root's placement for an instance.
        Vector3 position = transform.localPosition();
        Quaternion rotation = transform.localRotation();
        Vector3 degrees;
        Vector3 scale = transform.localScale();
        for (const auto& [key, value] : values.items()) {
            // OnlyMembers has already refused other keys, so exactly one of the tests below
            // matches each member.
            bool read = true;
            if (key == "localPosition") read = ReadValue(value, "localPosition", position, where);
            if (key == "localRotation") read = ReadValue(value, "localRotation", rotation, where);
            if (key == "localEulerAngles")
                read = ReadValue(value, "localEulerAngles", degrees, where);
            if (key == "localScale") read = ReadValue(value, "localScale", scale, where);
            if (!read) return false;
        }
        transform.SetLocalPosition(position);
        transform.SetLocalScale(scale);
        // `degrees` holds something meaningful only when the member was given. Otherwise the
        // rotation is written back, either as read or unchanged.
        if (values.contains("localEulerAngles")) {
            transform.SetLocalEulerAngles(degrees);
        } else {
            transform.SetLocalRotation(rotation);
        }
        return true;
    }

    // Components are added in array order, and places count from 0: the first one is "Turret
    // component 0".
    bool AddComponents(const Json& json, GameObject& object, const std::string& where) {
        const auto found = json.find("components");
        if (found == json.end()) return true;
        if (!found->is_array()) return Fail(where, "\"components\" must be an array");
        for (std::size_t i = 0; i < found->size(); ++i) {
            if (!AddComponent((*found)[i], object, where + " component " + std::to_string(i))) {
                return false;
            }
        }
        return true;
    }

    // `where` is taken by value because the type's full name is appended to it once known, for the
    // messages after that.
    bool AddComponent(const Json& json, GameObject& object, std::string where) {
        if (!json.is_object()) return Fail(where, "a component must be a JSON object");
        if (!OnlyMembers(json, {"type", "id", "enabled", "fields"}, where)) return false;
        const auto typeName = json.find("type");
        if (typeName == json.end() || !typeName->is_string()) {
            return Fail(where, "\"type\" must name a registered component type");
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        // Tested before the registry lookup, so that a Transform is refused with a hint at the
        // right member and a second one is never added.
        if (name == "Transform" || name == "engine.Transform") {
            return Fail(where, "every object has its Transform; set it with \"transform\"");
        }
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type) return Fail(where, "no registered type \"" + name + "\"");
        // A registered type need not be a component, nor one that can be made from its type alone;
        // AddComponent below needs both.
        if (!type->IsAssignableTo(TypeOf<Component>()) || !type->CanCreate()) {
            return Fail(where,
                        type->fullName() + " is not a component that can be created by type");
        }
        where += " (" + type->fullName() + ")";
        Component* component = object.AddComponent(*type);
        if (!RegisterId(json, component, where)) return false;
        if (const auto enabled = json.find("enabled"); enabled != json.end()) {
            // The cast gives null for a component that is not a Behaviour, and such a component
            // has no enabled flag to set here.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour) return Fail(where, "\"enabled\" is for behaviours only");
            if (!enabled->is_boolean()) return Fail(where, "\"enabled\" must be true or false");
            behaviour->SetEnabled(enabled->get<bool>());
        }
        if (const auto fields = json.find("fields"); fields != json.end()) {
            pending_.push_back({component, &*fields, where});
        }
        return true;
    }

    // `depth` is the level of `object`, 0 for a root. An object at level 63 may have children, at
    // level 64, but a "children" array on one of those is refused, even an empty one. This also
    // bounds the recursion between BuildObject and AddChildren.
    bool AddChildren(const Json& json, GameObject& object, const std::string& where, int depth) {
        const auto found = json.find("children");
        if (found == json.end()) return true;
        if (!found->is_array()) return Fail(where, "\"children\" must be an array");
        if (depth >= TemplateFile::kMaxDepth) {
            return Fail(where, "children nested deeper than " +
                                   std::to_string(TemplateFile::kMaxDepth) + " levels");
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            auto child = BuildObject((*found)[i], "GameObject", where,
                                     where + " child " + std::to_string(i), depth + 1);
            if (!child) return false;
            // The child arrives complete with its own subtree, and children are adopted in array
            // order.
            object.transform()->AdoptChild(std::move(child));
        }
        return true;
    }

    const AssetFile& file_;
    const bool instances_;
    // ReadFields hands out this table's address to resolve references, so it has to be complete by
    // then.
    LocalIds ids_;
    std::unordered_set<std::string> instanced_;  // template paths instanced by this build
    std::vector<PendingFields> pending_;
};

}  // namespace

// The kind is built on the first call, and every call returns the same object.
const AssetKind& TemplateFile::Kind() {
    static const AssetKind kind{"GameObject",
                                {".json"},
                                [](const AssetFile& file) -> std::unique_ptr<Object> {
                                    auto json = file.ReadJson();
                                    if (!json) return nullptr;
                                    // `instances` is left at its default of false, so a template
                                    // that contains an instance fails to load.
                                    auto trees = BuildTrees({&*json}, file, file.name());
                                    // The JSON may go only now, because the fields read at the end
                                    // of BuildTrees point into it. Freeing it before the null
                                    // check covers a failed build too.
                                    JsonReadAhead::Free(std::move(*json));
                                    if (!trees) return nullptr;
                                    // One root was passed in, so the front tree is the only one.
                                    return std::move(trees->front());
                                },
                                true};
    return kind;
}

std::optional<std::vector<std::unique_ptr<GameObject>>> TemplateFile::BuildTrees(
    const std::vector<const nlohmann::ordered_json*>& roots, const AssetFile& file,
    const std::string& defaultRootName, bool instances) {
    // One builder for all roots is what gives them a common id space and lets the first-use check
    // span the whole scene.
    TreeBuilder builder(file, instances);
    std::vector<std::unique_ptr<GameObject>> trees;
    for (const Json* root : roots) {
        auto tree = builder.BuildRoot(*root, defaultRootName);
        if (!tree) return std::nullopt;
        // Moving the pointer does not move the GameObject, so the ids and pending entries that
        // refer into the tree stay valid.
        trees.push_back(std::move(tree));
    }
    // On a fault, leaving here destroys all the trees built so far, including those whose fields
    // were already set.
    if (!builder.ReadFields()) return std::nullopt;
    return trees;
}

}  // namespace engine
