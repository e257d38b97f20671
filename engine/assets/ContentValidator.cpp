/*
 * Checks content files in two ways and gathers the faults as text lines in one shared list.
 * CheckAll finds the scene and template files, parses each one, and lets a FileCheck walk its
 * objects, components and field values beside the registered type descriptions. CheckLoads then
 * loads the same file through the engine and quotes the last error if that fails. Both steps run
 * under a QuietLog, which takes over the log's capture hook and silences the console while it
 * lives.
 */
#include "engine/assets/ContentValidator.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateFile.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

using QuietLog = ContentValidator::QuietLog;

// The walk over one parsed file. Faults are appended to the caller's list, while the ids belong to
// this file alone, so each file needs a FileCheck of its own.
class FileCheck {
public:
    FileCheck(std::string shownName, std::vector<std::string>& faults)
        : shownName_(std::move(shownName)), faults_(faults) {}

    // `rootName` names roots without a name of their own, as the loader does.
    void CheckObjects(const std::vector<const Json*>& roots, const std::string& rootName) {
        // Ids are gathered from all roots before any object is checked, because a {"ref": id} may
        // point to an object further down the file or under another root.
        for (const Json* root : roots) CollectIds(*root);
        for (const Json* root : roots) CheckObject(*root, "", rootName);
    }

private:
    void Fault(const std::string& where, const std::string& what) {
        faults_.push_back(shownName_ + ": " + where + ": " + what);
    }

    // Takes the ids of the object, its components and, by recursion, its children into one set,
    // since a reference may name an object or a component alike. An id that is not an integer is
    // left out, so a reference to it counts as missing.
    void CollectIds(const Json& object) {
        if (!object.is_object()) return;
        const auto addId = [this](const Json& json) {
            if (const auto id = json.find("id"); id != json.end() && id->is_number_integer()) {
                ids_.insert(id->get<std::int64_t>());
            }
        };
        addId(object);
        if (const auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const Json& component : *components) {
                if (component.is_object()) addId(component);
            }
        }
        if (const auto children = object.find("children");
            children != object.end() && children->is_array()) {
            for (const Json& child : *children) CollectIds(child);
        }
    }

    // `where` grows into a path of names for the fault lines: a root "Canvas" gives "Canvas", and
    // its child "Panel" gives "Canvas/Panel". An empty parentPlace marks a root.
    void CheckObject(const Json& object, const std::string& parentPlace,
                     const std::string& defaultName) {
        if (!object.is_object()) return;  // the loader reports the form
        const std::string name = object.value("name", defaultName);
        const std::string where = parentPlace.empty() ? name : parentPlace + "/" + name;
        if (const auto path = object.find("template"); path != object.end()) {
            if (path->is_string() &&
                !engine::Resources::Load<engine::GameObject>(path->get<std::string>())) {
                Fault(where, "no template at \"" + path->get<std::string>() + "\"");
            }
            return;  // the template's own file is checked with the templates
        }
        if (const auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (std::size_t i = 0; i < components->size(); ++i) {
                CheckComponent((*components)[i], where + " component " + std::to_string(i));
            }
        }
        if (const auto children = object.find("children");
            children != object.end() && children->is_array()) {
            // A child without a name is shown as "GameObject", even in a template, where a
            // nameless root takes the name its caller passed in.
            for (const Json& child : *children) CheckObject(child, where, "GameObject");
        }
    }

    // Takes `where` by value because it adds to it: "Canvas/Panel component 1" becomes
    // "Canvas/Panel component 1 (engine.Image)" once the type is known. With an unknown type the
    // check ends there, as there is no description to hold the fields against.
    void CheckComponent(const Json& component, std::string where) {
        if (!component.is_object()) return;
        const std::string typeName = component.value("type", std::string());
        const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
        if (!type || !type->IsAssignableTo(engine::TypeOf<engine::Component>())) {
            Fault(where, "no registered component type \"" + typeName + "\"");
            return;
        }
        where += " (" + type->fullName() + ")";
        const auto fields = component.find("fields");
        if (fields == component.end() || !fields->is_object()) return;
        CheckMembers(*type, *fields, where + " field ");
    }

    // The members of `json` as fields of the described type.
    void CheckMembers(const engine::TypeInfo& type, const Json& json, const std::string& prefix) {
        // An unknown name does not stop the loop, so one run reports every such name of the
        // component. FieldReader, by contrast, ends at the first.
        for (const auto& [name, value] : json.items()) {
            const engine::FieldInfo* field = type.FindField(name);
            if (!field) {
                Fault(prefix + "\"" + name + "\"", "no such field in " + type.fullName());
                continue;
            }
            CheckValue(field->type(), value, prefix + "\"" + name + "\"");
        }
    }

    // Follows the described type and the JSON value down together, so references nested in lists,
    // maps and structs are reached as well. Each level adds its place: element 2 of a field
    // "materials" is reported as field "materials"[2]. A list, map or struct whose JSON has the
    // wrong form is passed over here, and null counts as no reference at all.
    void CheckValue(const engine::TypeInfo& type, const Json& value, const std::string& where) {
        if (value.is_null()) return;
        switch (type.kind()) {
            case engine::TypeKind::AssetRef:
                CheckAssetPath(type, value, where);
                break;
            case engine::TypeKind::Ref:
                CheckObjectReference(value, where);
                break;
            case engine::TypeKind::List:
            case engine::TypeKind::Array:
                if (!value.is_array()) break;
                for (std::size_t i = 0; i < value.size(); ++i) {
                    CheckValue(type.list()->element(), value[i],
                               where + "[" + std::to_string(i) + "]");
                }
                break;
            case engine::TypeKind::Map:
                if (!value.is_object()) break;
                for (const auto& [key, entry] : value.items()) {
                    CheckValue(type.map()->value(), entry, where + "[\"" + key + "\"]");
                }
                break;
            case engine::TypeKind::Struct:
                if (value.is_object()) CheckMembers(type, value, where + ".");
                break;
            default:
                break;
        }
    }

    // The kind to load comes from the class that the field's Ref targets, not from the path. A
    // class without a kind is a fault of the field itself, so it is reported before the value is
    // looked at.
    void CheckAssetPath(const engine::TypeInfo& type, const Json& value, const std::string& where) {
        const engine::AssetKind* kind = engine::Resources::KindFor(*type.ref()->target);
        if (!kind) {
            Fault(where, "holds a kind of asset that cannot be loaded by path");
            return;
        }
        if (!value.is_string()) {
            Fault(where, "an asset reference must be a path");
            return;
        }
        const std::string path = value.get<std::string>();
        // This is a real load, not a look for the file, so whatever makes LoadAs return null is
        // reported with this one line.
        if (!engine::Resources::LoadAs(path, *kind)) {
            Fault(where, "no " + kind->typeName + " at \"" + path + "\"");
        }
    }

    // Tests only that the id or the template exists, not that the object found fits the Ref's
    // type.
    void CheckObjectReference(const Json& value, const std::string& where) {
        if (!value.is_object()) return;  // the loader reports the form
        if (const auto id = value.find("ref"); id != value.end() && id->is_number_integer()) {
            if (!ids_.count(id->get<std::int64_t>())) {
                Fault(where, "no id " + id->dump() + " in this file");
            }
        }
        if (const auto path = value.find("asset"); path != value.end() && path->is_string()) {
            if (!engine::Resources::Load<engine::GameObject>(path->get<std::string>())) {
                Fault(where, "no template at \"" + path->get<std::string>() + "\"");
            }
        }
    }

    std::string shownName_;
    std::vector<std::string>& faults_;
    // Must be filled by CollectIds before the first CheckObject; until then every {"ref": id}
    // would look missing.
    std::set<std::int64_t> ids_;
};

// A folder that does not exist gives an empty list, not a fault. The sort is needed because
// directory iteration has no fixed order, and the report should list the same faults in the same
// order on each run.
std::vector<std::filesystem::path> JsonFilesBelow(const std::filesystem::path& folder,
                                                  bool recursive) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    const auto take = [&files](const std::filesystem::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    };
    if (recursive) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) take(entry);
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) take(entry);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// With `false` as its last argument, parse returns a discarded value on bad input instead of
// throwing. A file that cannot be opened leaves the text empty, which is not valid JSON either, so
// it also ends as nullopt.
std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// Loads the file as the engine would (a scene is built, never switched to) and reports the
// loader's error lines.
void CheckLoads(const std::string& shownName, bool scene, const std::string& resourcePath,
                std::vector<std::string>& faults) {
    // Declared before the load and kept to the end of the function, because the fault below quotes
    // the error line it caught.
    QuietLog log;
    const bool loaded =
        scene ? engine::SceneFile::Build(resourcePath.substr(std::string("Scenes/").size()))
                    .has_value()
              : engine::Resources::Load<engine::GameObject>(resourcePath) != nullptr;
    if (loaded) return;
    faults.push_back(shownName + ": does not load: " +
                     (log.lastError().empty() ? "no reason given" : log.lastError()));
}

}  // namespace

namespace {

// Quiet logs nest (a check's loads inside a whole check): only the outermost turns the console
// off and on again.
int quietDepth = 0;

}  // namespace

// The hook holds `this`, so the object must stay where it was built. A nested QuietLog replaces
// the hook of the outer one, which therefore records no error until the inner one is gone.
ContentValidator::QuietLog::QuietLog() {
    previous_ = Debug::SetCaptureHook([this](LogType type, std::string_view text) {
        if (type == LogType::Error || type == LogType::Exception) lastError_ = text;
    });
    // Only the step from 0 to 1 turns the console off; a nested log goes from 1 to 2 and leaves it
    // alone.
    if (quietDepth++ == 0) Debug::SetConsoleEnabled(false);
}

// Puts back the hook found at construction, so nested logs must end in the reverse order of their
// making, as scoped locals do.
ContentValidator::QuietLog::~QuietLog() {
    Debug::SetCaptureHook(std::move(previous_));
    if (--quietDepth == 0) Debug::SetConsoleEnabled(true);
}

std::vector<std::string> ContentValidator::CheckAll(
    const std::vector<std::string>& templateFolders) {
    const std::filesystem::path root = engine::Application::dataPath();
    std::vector<std::string> faults;
    const auto checkFile = [&](const std::filesystem::path& file, bool scene) {
        const std::string relative = file.lexically_relative(root).generic_string();
        // Cuts the 5 characters of ".json", which JsonFilesBelow guarantees are there:
        // "Scenes/Sample.json" becomes "Scenes/Sample", the form the loaders take.
        const std::string resourcePath = relative.substr(0, relative.size() - 5);
        const auto json = ReadJson(file);
        if (!json) {
            faults.push_back(relative + ": is not JSON");
            return;
        }
        // Points into `json`, which must stay alive and unchanged until the walk is done. A scene
        // without a "roots" array leaves the list empty, and then only CheckLoads can find fault
        // with it.
        std::vector<const Json*> roots;
        if (!scene) {
            roots.push_back(&*json);
        } else if (const auto list = json->find("roots"); list != json->end() && list->is_array()) {
            for (const Json& object : *list) roots.push_back(&object);
        }
        {
            QuietLog quiet;  // the faults say it in their own words
            FileCheck(relative, faults)
                .CheckObjects(roots, scene ? "GameObject" : file.stem().string());
        }
        CheckLoads(relative, scene, resourcePath, faults);
    };
    for (const auto& file : JsonFilesBelow(root / "Scenes", false)) checkFile(file, true);
    for (const std::string& folder : templateFolders) {
        // Templates are searched for in subfolders too, scenes only directly in their folder. A
        // file that lies below two of the listed folders is checked once for each.
        for (const auto& file : JsonFilesBelow(root / folder, true)) checkFile(file, false);
    }
    return faults;
}

}  // namespace engine
