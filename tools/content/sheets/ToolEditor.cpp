// ToolEditor: opening workbooks, writing fields and references, the editor's asset lookup.

#include "tools/content/sheets/ToolEditor.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "tools/content/sheets/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::FieldInfo;
using engine::ObjectView;
using engine::Value;

// Templates found by GetResAtPath, by object: a template root carries no path of its own.
std::map<const engine::Object*, std::string>& TemplatePaths() {
    // GetResAtPath fills this map and ResourcePathOf reads it, which is how a template loaded for
    // a cell can later be written to a file by its path.
    static std::map<const engine::Object*, std::string> paths;
    return paths;
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL character in the search set; a plain literal would end
    // before it. Refusing separators and ".." keeps the name inside its folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> ReadBytes(const fs::path& file) {
    // Binary mode keeps the platform from translating line ends, which would corrupt the
    // workbook's bytes. An empty file gives an empty string, not nothing.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

const FieldInfo* FindField(ObjectView root, std::string_view name) {
    const FieldInfo* field = root.type->FindField(name);
    // The missing field is logged here, so callers just return.
    if (!field) Debug::LogError("没有找到属性" + std::string(name));
    return field;
}

// A list written into a fixed array of the same element type and length, element by element.
bool CopyListIntoArray(ObjectView root, const FieldInfo& field, const Value& list) {
    const engine::ListOps* target = field.type().list();
    const engine::ListOps* source = list.type()->list();
    // Element types match only when they are the same TypeInfo object, and the lengths have to be
    // equal: a list of 3 does not go into an array of 2. Bit lists are turned down because the
    // copy below needs element addresses. All of this is checked before the first write, so a
    // false result leaves the array untouched.
    if (!target || !target->isFixedSize || !source || &source->element() != &target->element() ||
        source->size(list.data()) != target->size(field.AddressIn(root)) ||
        source->ElementIsBit()) {
        return false;
    }
    void* array = field.AddressIn(root);
    void* elements = const_cast<void*>(list.data());
    for (std::size_t at = 0; at < source->size(list.data()); ++at) {
        target->element().CopyAssign(target->at(array, at), source->at(elements, at));
    }
    return true;
}

void WriteFailed(ObjectView root, const FieldInfo& field, const std::string& why) {
    Debug::LogError("写入出错:" + ToolEditor::ObjectText(root) + std::string(field.name()) + ": " +
                    why);
}

}  // namespace

std::unique_ptr<SheetReader> ToolEditor::LoadWorkbook(const fs::path& projectFolder,
                                                      std::string_view _path,
                                                      std::string_view _name) {
    const auto refuse = [&] {
        Debug::LogError("读文件出错:" + std::string(_name));
        return nullptr;
    };
    std::error_code error;
    // Both paths are resolved before they are compared, so that ".." or a symbolic link in `_path`
    // cannot pass for a folder inside the project.
    const fs::path project = fs::weakly_canonical(projectFolder, error);
    const fs::path source = fs::weakly_canonical(projectFolder / std::string(_path), error);
    if (error || !engine::AssetPath::IsInside(project, source) || !IsPlainFileName(_name))
        return refuse();
    const fs::path original = source / std::string(_name);
    if (!fs::is_regular_file(original, error)) return refuse();

    const fs::path working = source / "temp";
    // Gives false without an error when the folder already exists; such a folder is then not
    // removed afterwards.
    const bool madeFolder = fs::create_directory(working, error);
    if (error) return refuse();
    const fs::path copy = working / std::string(_name);
    const auto dropCopy = [&] {
        fs::remove(copy, error);
        // remove deletes a folder only when it is empty, so other files in it survive.
        if (madeFolder) fs::remove(working, error);
    };
    // Overwriting lets a copy left behind by an interrupted run be replaced instead of blocking
    // the import.
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing, error);
    // After a failed copy nothing is read, since an older file of that name could still be lying
    // there.
    std::optional<std::string> bytes = error ? std::nullopt : ReadBytes(copy);
    if (!bytes) {
        dropCopy();
        return refuse();
    }
    std::string why;
    std::optional<DataSet> dataSet = WorkbookReader::Read(*bytes, why);
    if (!dataSet) {
        dropCopy();
        Debug::LogError("文件转换失败:" + (source / std::string(_name)).string() + ". " + why);
        return nullptr;
    }
    // From here the reader is responsible for the working copy and deletes it in Close; the
    // failures above had to drop it themselves.
    return std::make_unique<SheetReader>(std::make_shared<const DataSet>(std::move(*dataSet)),
                                         working, std::string(_name), madeFolder);
}

void ToolEditor::WriteValueToObject(ObjectView _writeRoot, std::string_view _filedName,
                                    const Value& _value) {
    if (_writeRoot.empty()) {
        Debug::LogError("copy obj is null");
        return;
    }
    const FieldInfo* field = FindField(_writeRoot, _filedName);
    if (!field) return;
    if (!_value) {
        WriteFailed(_writeRoot, *field, "no value");
        return;
    }
    // Types have to be identical, as no conversion takes place: an int value for a float field
    // ends in the error line below. The one exception is a list for a fixed array.
    if (_value.type() == &field->type()) {
        field->SetValue(_writeRoot, _value);
        return;
    }
    if (CopyListIntoArray(_writeRoot, *field, _value)) return;
    WriteFailed(_writeRoot, *field,
                "a " + _value.type()->fullName() + " is not a " + field->type().fullName());
}

void ToolEditor::WriteReferenceValue(ObjectView _writeRoot, const SheetTableHead& _head,
                                     std::string_view _value) {
    if (_writeRoot.empty()) {
        Debug::LogError("copy obj is null");
        return;
    }
    const FieldInfo* field = FindField(_writeRoot, _head.mFieldName);
    if (!field) return;
    const engine::RefOps* ref = field->type().ref();
    if (!ref) {
        WriteFailed(_writeRoot, *field, "a " + field->type().fullName() + " holds no reference");
        return;
    }
    void* slot = field->AddressIn(_writeRoot);
    // An empty cell clears the reference, even one the object had by default. The failures below
    // leave the slot as it was.
    if (_value.empty()) {
        ref->set(slot, nullptr);
        return;
    }
    engine::Object* asset = GetResAtPath(_value, _head.mSubParameter, field->type());
    if (!asset) {
        Debug::LogError("没有找到资源:" + std::string(_value) + ",:路径" + _head.mSubParameter +
                        std::string(_value));
        return;
    }
    // The asset was chosen by the field's type, but the slot is written only once the reference
    // itself accepts the object.
    if (!ref->accepts(asset)) {
        WriteFailed(_writeRoot, *field, "the asset is not a " + field->type().fullName());
        return;
    }
    ref->set(slot, asset);
}

// Gives null without a log line for a type that holds no reference, a refused path, an unknown
// kind or a missing file; WriteReferenceValue then logs the path it tried.
engine::Object* ToolEditor::GetResAtPath(std::string_view _name, std::string_view _path,
                                         const engine::TypeInfo& refType) {
    using engine::Resources;
    const engine::RefOps* ref = refType.ref();
    if (!ref) return nullptr;
    // The two parts are joined as they stand, so the folder needs its final slash: "Icons/" and
    // "a.png" give "Icons/a.png", while "Icons" would give "Iconsa.png".
    const std::string path = std::string(_path) + std::string(_name);
    if (engine::AssetPath::Refusal(path)) return nullptr;
    // A reference to a GameObject means a template file; other targets are matched to an asset
    // kind by their C++ type.
    const engine::AssetKind* kind = *ref->target == typeid(engine::GameObject)
                                        ? &engine::TemplateFile::Kind()
                                        : Resources::KindFor(*ref->target);
    if (!kind || !Resources::ExistsAs(path, *kind)) return nullptr;
    engine::Object* asset = Resources::LoadAs(path, *kind);
    // Only templates are recorded, because other assets report their own path.
    if (asset && kind == &engine::TemplateFile::Kind()) TemplatePaths()[asset] = path;
    return asset;
}

std::string ToolEditor::ResourcePathOf(const engine::Object* object) {
    if (const auto* asset = dynamic_cast<const engine::Asset*>(object))
        return asset->resourcePath();
    // An empty result means that no path is known, which TemplateJson treats as a reference it
    // cannot write. A null object ends here too, as the cast above gives null for it.
    const auto found = TemplatePaths().find(object);
    return found == TemplatePaths().end() ? std::string() : found->second;
}

std::string ToolEditor::ObjectText(ObjectView object) {
    // Components are named by their object as well, as in "sword (LR_WeaponCell)", so that a log
    // line tells which one was being written; other records have only their type name.
    if (const auto* named = object.As<engine::Component>()) {
        return named->name() + " (" + object.type->shortName() + ")";
    }
    return object.type->fullName();
}
