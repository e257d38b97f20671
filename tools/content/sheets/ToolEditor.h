#pragma once
// The spreadsheet import's static operations: opening a workbook, converting cell texts to
// values by type name, and writing values and asset references into reflected fields.
//
// Type names (StringConvertValue, GetTypeByString), matched ignoring case:
//   "string", "object"                          the text itself
//   "int" "uint" "short" "ushort" "long" "ulong" "byte" "sbyte"
//                                               the integer of that width and sign
//   "float", "double", "decimal"                the number ("decimal" as a double)
//   "bool"                                      true or false, in any case
//   "char"                                      the one UTF-16 unit of a one-character text
//   "datetime", "date"                          a date, written as the text "yyyy-MM-dd HH:mm:ss"
//                                               (from "yyyy-MM-dd" or "yyyy/MM/dd", a time
//                                               "HH:mm" or "HH:mm:ss" after a space optional)
//   a name ending in "[]"                       a list: "[a,b,c]", each part (spaces kept) of the
//                                               element type; "[]" is the empty list
//   any other name                              a type known to the registry (ignoring case; no
//                                               "guid": the registry has no such type); an
//                                               enumeration takes a member name in any case or a
//                                               member number
//
// Three outcomes of a conversion (SheetValue): a value; none, after a logged fault ("解析类型" +
// type + ",数据出错" + text for a list without its brackets, "没有找到类型" + type for an unknown
// name, "解析类型" + type + ",不是可写的类型" for a known type that holds no cell value); or a
// failure, for a text that is no value of a known scalar type ("解析类型int,数据出错abc"), which
// stops the row and goes back to the caller unlogged.
//
// Writes go through the reflection registry only (registered, described fields, public or not,
// instance or static, by exact name), each fault one error line, nothing written:
//   "copy obj is null"                           no object to write into
//   "没有找到属性" + field                        the type has no such field
//   "写入出错:" + object + field + ": " + why     the field cannot take the value
//   "没有找到资源:" + text + ",:路径" + folder + text   a reference names no asset
// A list value written into a fixed array field fills it element by element when the lengths
// agree.
//
// References are looked up by resource path (sub parameter + text) below the resource root
// (engine/assets/Resources.h): assets by the kind of the field's Ref, object templates for a
// Ref<GameObject>. An empty text writes an empty reference.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"
#include "tools/content/sheets/SheetReader.h"
#include "tools/content/sheets/SheetTableHead.h"

namespace engine {
class Object;
}

struct SheetValue {
    engine::Value value;                 // empty: none, the fault already logged
    std::optional<std::string> failure;  // the text is no value of its type; stops the row
};

struct ToolEditor {
    // Where the content lies below the project folder: the resource root.
    static constexpr std::string_view SavePath = "assets/";

    // Opens the workbook `_name` of the folder `_path` below `projectFolder` (the source tree
    // that holds the workbook, never the player's data folder): the file is copied into
    // "<folder>/temp/" and the copy read whole. Nothing, after one error line, when:
    //   the folder is not inside the project folder, `_name` is not a plain file name, or the
    //   file cannot be read or copied               "读文件出错:" + _name
    //   the file is no workbook the reader takes    "文件转换失败:" + folder + _name + ". " + why
    // No working copy is left behind by a failed load.
    static std::unique_ptr<SheetReader> LoadWorkbook(const std::filesystem::path& projectFolder,
                                                     std::string_view _path,
                                                     std::string_view _name);

    static SheetValue StringConvertValue(std::string_view _type, std::string_view _value);
    static SheetValue StringConvertArray(std::string_view _type, std::string_view _value);
    // The elements of a list text "[a,b,c]", split at every "," with spaces kept; none for "[]";
    // nullopt when the brackets are missing.
    static std::optional<std::vector<std::string_view>> ListParts(std::string_view _value);
    // The type a type name gives, or null: the aliases above, "T[]" as a list of T, then the
    // registry's types and every type their fields name, ignoring case.
    static const engine::TypeInfo* GetTypeByString(std::string_view type);
    // The engine type "engine.<name>" (or `name` when it is already so qualified), or null.
    static const engine::TypeInfo* GetEngineType(std::string_view TypeName);

    static void WriteValueToObject(engine::ObjectView _writeRoot, std::string_view _filedName,
                                   const engine::Value& _value);
    static void WriteReferenceValue(engine::ObjectView _writeRoot, const SheetTableHead& _head,
                                    std::string_view _value);

    // The editor's asset lookup: the asset at `_path` + `_name` that a field of Ref type
    // `refType` can hold, or null (without a line).
    static engine::Object* GetResAtPath(std::string_view _name, std::string_view _path,
                                        const engine::TypeInfo& refType);
    // The resource path an object found by GetResAtPath was loaded from (assets carry their own;
    // templates are remembered here); empty for any other object.
    static std::string ResourcePathOf(const engine::Object* object);

    // A short text naming an object in error lines: "name (Type)" for components.
    static std::string ObjectText(engine::ObjectView object);
};
