/*
 * Turns each named row of a sheet into one JSON template in the asset store. ImportSheet finds the
 * key column, whose head also gives the component type and the output path, and runs a fresh
 * DefinitionBuild per row. Build fills a component in memory through the table's own writer, which
 * hands custom columns back to WriteCustom; that parses lists of records or has MakeChild build
 * child objects from other sheets, whose rows go through WriteRow in turn. Text then converts the
 * finished parts to JSON. A failure drops that row's template, and the import goes on with the
 * next row.
 */
#include "tools/content/sheets/DefinitionImport.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberParse.h"
#include "tools/content/sheets/TemplateJson.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

using engine::Component;
using engine::FieldInfo;
using engine::GameObject;
using engine::ObjectView;
using engine::TypeInfo;
using Json = nlohmann::ordered_json;

// One record of numbers from "x y ...": its fields in order.
bool ReadNumbers(const TypeInfo& type, void* record, std::string_view text) {
    // Empty pieces are dropped, so repeated, leading or trailing spaces do no harm: "1  2.5" gives
    // two numbers.
    std::vector<std::string_view> numbers;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further space, find returns npos; the min turns that into the end of the text,
        // so the last number is kept and the loop ends.
        const auto space = std::min(text.find(' ', start), text.size());
        if (space > start) numbers.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    const auto fields = type.fields();
    // The count must match exactly, and is checked before anything is written. A number that fails
    // to parse later leaves the earlier fields set, so on false the caller must discard the
    // record.
    if (numbers.size() != fields.size()) return false;
    ObjectView view{&type, record};
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        const TypeInfo& fieldType = fields[at].type();
        void* slot = fields[at].AddressIn(view);
        if (fieldType.kind() == engine::TypeKind::Int32) {
            auto number = engine::NumberParse::ParseInt(numbers[at]);
            if (!number) return false;
            *static_cast<int*>(slot) = *number;
        } else if (fieldType.kind() == engine::TypeKind::Float) {
            auto number = engine::NumberParse::ParseFloat(numbers[at]);
            if (!number) return false;
            *static_cast<float*>(slot) = *number;
        } else {
            // Only int and float fields can be read; a record with a field of another kind is
            // refused.
            return false;
        }
    }
    return true;
}

// The template of one definition, built in memory, then written as JSON.
class DefinitionBuild {
public:
    // The reader is kept by reference and must outlive the build.
    DefinitionBuild(const SheetReader& reader, std::string name)
        : reader_(reader), name_(std::move(name)) {}

    // Builds the root and its children from `row` of `table`; false with failure() set.
    bool Build(const SheetTable& table, int row, const TypeInfo& type) {
        root_ = GameObject::CreateDetached(name_);
        Component* component = root_->AddComponent(type);
        if (!component) return Fail("can't make a " + type.fullName());
        // The root has id 0, so its JSON carries no "id".
        rootPart_ = Part{root_.get(), component, 0, {}};
        return WriteRow(table, row, rootPart_);
    }

    // Call only after Build has returned true: before that rootPart_ may hold no component, and
    // ComponentJson dereferences it. Gives nullopt with failure() set when a component can't be
    // written.
    std::optional<std::string> Text() {
        std::string why;
        Json file = Json::object();
        std::optional<Json> component = ComponentJson(rootPart_, why);
        if (!component) return Fail(why), std::nullopt;
        file["components"] = Json::array({std::move(*component)});
        // Children are listed flat under the root in the order they were made, whichever component
        // refers to them. A definition without children gets no "children" entry at all.
        if (!children_.empty()) {
            Json children = Json::array();
            for (const Part& child : children_) {
                std::optional<Json> childComponent = ComponentJson(child, why);
                if (!childComponent) return Fail(why), std::nullopt;
                children.push_back({{"name", child.object->name()},
                                    {"components", Json::array({std::move(*childComponent)})}});
            }
            file["children"] = std::move(children);
        }
        return TemplateJson::Text(file);
    }

    const std::string& failure() const { return failure_; }

private:
    // Object and component are plain pointers into objects that root_ or owned_ keeps alive;
    // fields names the members that go into the JSON.
    struct Part {
        GameObject* object = nullptr;
        Component* component = nullptr;
        int id = 0;  // 0: not referenced
        std::vector<std::string> fields;
    };

    // Keeps only the first reason, which is the most exact: callers further up may call Fail again
    // with a broader one. Returning false lets a caller fail and return in one statement.
    bool Fail(std::string why) {
        if (failure_.empty()) failure_ = std::move(why);
        return false;
    }

    std::optional<Json> ComponentJson(const Part& part, std::string& why) const {
        std::optional<Json> fields =
            json_.Fields(ObjectView::Of(*part.component), part.fields, why);
        if (!fields) return std::nullopt;
        const TypeInfo& type = *ObjectView::Of(*part.component).type;
        // The short name is written only if looking it up gives this very type; when another type
        // answers to it, the full name is needed to tell them apart.
        const bool shortIsUnique = engine::TypeRegistry::Find(type.shortName()) == &type;
        // The JSON type keeps insertion order, so the output reads type, id, fields in that order.
        Json component = {{"type", shortIsUnique ? type.shortName() : type.fullName()}};
        if (part.id != 0) component["id"] = part.id;
        component["fields"] = std::move(*fields);
        return component;
    }

    bool WriteRow(const SheetTable& table, int row, Part& part) {
        const ObjectView view = ObjectView::Of(*part.component);
        bool childrenMade = true;
        // Called by the table's writer for custom columns. It can't return a failure itself, so
        // childrenMade carries the result out to WriteRow.
        const auto custom = [&](ObjectView target, const SheetTable&, const std::string& text,
                                const SheetTableHead& head, int) {
            // These two columns serve to find rows, so they are not written as custom fields.
            if (head.mFieldName == DefinitionImport::kNameColumn ||
                head.mFieldName == DefinitionImport::kChildColumn) {
                return;
            }
            // WriteCustom stands first so that it runs even after an earlier column has failed;
            // the other way round, && would skip it.
            childrenMade = WriteCustom(target, head, text) && childrenMade;
        };
        if (auto failure = table.WriteRowFildAutoToScript(view, row, custom)) return Fail(*failure);
        if (!childrenMade) return false;
        // Only fields that the sheet has a writing column for are listed. A column whose name is
        // no field of the type, as a key column may be, is passed over.
        for (const SheetTableHead& head : table.mHeadList) {
            const bool written = head._headType == ExHeadType::Write ||
                                 head._headType == ExHeadType::reference ||
                                 head._headType == ExHeadType::custom;
            if (written && view.type->FindField(head.mFieldName))
                part.fields.push_back(head.mFieldName);
        }
        return true;
    }

    // A custom column of a component: children, or a list of records. False when the row stops.
    bool WriteCustom(ObjectView target, const SheetTableHead& head, const std::string& text) {
        const FieldInfo* field = target.type->FindField(head.mFieldName);
        // An unknown field is logged but doesn't stop the row, unlike the failures below.
        if (!field) {
            engine::Debug::LogError("没有找到属性" + head.mFieldName);
            return true;
        }
        void* slot = field->AddressIn(target);
        const TypeInfo& type = field->type();
        // For a single reference the cell holds the child's type name, and the head's
        // mSubParameter names the sheet to read it from. An empty cell leaves the reference as it
        // was.
        if (type.ref()) {
            if (text.empty()) return true;
            const TypeInfo* made = engine::TypeRegistry::Find(text);
            if (!made) return Fail("没有找到类型" + text);
            // With no child name, the child's row is found by the definition's name alone and the
            // object is named after the type text.
            Component* child = MakeChild(*made, type, head.mSubParameter, text, "");
            if (!child) return false;
            type.ref()->set(slot, child);
            return true;
        }
        const engine::ListOps* list = type.list();
        const std::optional<std::vector<std::string_view>> parts = ToolEditor::ListParts(text);
        // A list of bits is refused because the code below writes through the address of each
        // element, and packed bits have none.
        if (!list || list->ElementIsBit() || !parts) {
            return Fail("解析类型" + head.mFieldType + ",数据出错" + text);
        }
        const TypeInfo& element = list->element();
        // Sized first, so that at() has an element for each part of the text.
        list->resize(slot, parts->size());
        for (std::size_t at = 0; at < parts->size(); ++at) {
            void* item = list->at(slot, at);
            // In a list of references the child's type comes from the element's target, not from
            // the cell; each part of the text is a child's name.
            if (element.ref()) {
                const TypeInfo* childType =
                    engine::TypeRegistry::FindByCppType(*element.ref()->target);
                Component* child =
                    childType ? MakeChild(*childType, element, head.mSubParameter,
                                          childType->shortName(), std::string((*parts)[at]))
                              : nullptr;
                // If MakeChild has already given a reason, Fail keeps that one; this text shows
                // only when the target type isn't registered.
                if (!child) return Fail("没有找到" + std::string((*parts)[at]));
                element.ref()->set(item, child);
            } else if (!ReadNumbers(element, item, (*parts)[at])) {
                return Fail("解析类型" + head.mFieldType + ",数据出错" + text);
            }
        }
        return true;
    }

    // A child object holding a component of `type` (which a Ref of `refType` must accept),
    // written from the row of `sheetName` keyed by this definition's name and, for a child of a
    // list, the child's name. Null when the row stops.
    Component* MakeChild(const TypeInfo& type, const TypeInfo& refType,
                         const std::string& sheetName, const std::string& className,
                         const std::string& childName) {
        // A child of a list carries its own name, a single child the name of its type.
        const std::string objectName = childName.empty() ? className : childName;
        const TypeInfo* wanted = engine::TypeRegistry::FindByCppType(*refType.ref()->target);
        // Checked before anything is created, since the caller stores the component in a reference
        // of refType.
        if (!wanted || !type.IsAssignableTo(*wanted)) {
            return Fail(className + "不是" + (wanted ? wanted->shortName() : refType.fullName())),
                   nullptr;
        }
        std::optional<SheetTable> sheet = reader_.GetTable(sheetName);
        if (!sheet) return Fail("没有找到表" + sheetName), nullptr;
        // Both heads point into `sheet`, so they are valid only as long as it is.
        const SheetTableHead* key = sheet->FindHead(std::string(DefinitionImport::kNameColumn));
        const SheetTableHead* childKey =
            sheet->FindHead(std::string(DefinitionImport::kChildColumn));
        int found = -1;
        // The first matching row wins. Without a name column the loop doesn't run, and found stays
        // −1, which is reported as a missing row.
        for (int row = sheet->mHeadNumber; key && row < sheet->RowCount() && found < 0; ++row) {
            const bool sameName = sheet->Cell(row, key->mIndex) == name_;
            const bool sameChild =
                childName.empty() || (childKey && sheet->Cell(row, childKey->mIndex) == childName);
            if (sameName && sameChild) found = row;
        }
        if (found < 0) return Fail(sheetName + "里没有" + name_ + " " + childName), nullptr;
        auto object = GameObject::CreateDetached(objectName);
        Component* component = object->AddComponent(type);
        if (!component) return Fail("can't make a " + type.fullName()), nullptr;
        // Ids count from 1 in the order children are made, as 0 means not referenced: the first
        // child gets 1, the second 2.
        Part child{object.get(), component, static_cast<int>(children_.size()) + 1, {}};
        // json_ gets the same id that ComponentJson writes with the child, so the two must not
        // differ.
        json_.Name(component, child.id);
        // Moving the pointer doesn't move the object, so the plain pointers in `child` stay valid.
        owned_.push_back(std::move(object));
        const std::size_t index = children_.size();
        children_.push_back(child);
        if (!WriteRow(*sheet, found, children_[index])) return nullptr;
        return component;
    }

    const SheetReader& reader_;
    std::string name_;
    std::unique_ptr<GameObject> root_;
    Part rootPart_;
    std::vector<Part> children_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    TemplateJson json_;
    std::string failure_;
};

}  // namespace

// Returns true only if every named row was built and written. Rows that succeed are stored even
// when others fail, so false doesn't mean that nothing was written.
bool DefinitionImport::ImportSheet(const SheetReader& reader, std::string_view sheetName,
                                   engine::AssetStore& store) {
    const std::string sheet(sheetName);
    // Each lookup depends on the one before, and the check below covers all three. `key` points
    // into `table`, which must stay alive and unchanged through the loop.
    std::optional<SheetTable> table = reader.GetTable(sheetName);
    const SheetTableHead* key = table ? table->FindHead(std::string(kNameColumn)) : nullptr;
    const TypeInfo* type = key ? engine::TypeRegistry::Find(key->mFieldType) : nullptr;
    if (!table || !key || !type) {
        engine::Debug::LogError(
            "导入出错:" + sheet +
            (table ? "没有" + std::string(kNameColumn) + "列或它的类型" : "不是工作簿的表"));
        return false;
    }
    bool clean = true;
    std::set<std::string> names;
    for (int row = table->mHeadNumber; row < table->RowCount(); ++row) {
        const std::string& name = table->Cell(row, key->mIndex);
        // Rows without a name are skipped silently and don't count as failures.
        if (name.empty()) continue;
        const auto fail = [&](const std::string& why) {
            // Rows count from 0 here but from 1 in the message: row 4 is reported as 5.
            engine::Debug::LogError("导入出错:" + sheet + "第" + std::to_string(row + 1) + "行" +
                                    name + ": " + why);
            clean = false;
        };
        // A name is taken by its first row even if that row then fails, so a later duplicate is
        // refused instead of standing in for it.
        if (!names.insert(name).second) {
            fail("名字重复");
            continue;
        }
        // A new build for each row, so child ids start at 1 again and nothing of a failed row
        // reaches the next.
        DefinitionBuild build(reader, name);
        std::optional<std::string> text;
        if (build.Build(*table, row, *type)) text = build.Text();
        if (!text) {
            fail(build.failure());
            continue;
        }
        // Write comes first so that it runs even after an earlier failure. The path is joined
        // without a separator, so the head's mSubParameter must end in one to name a folder: "a/"
        // and "B" give "a/B.json".
        clean = store.Write(key->mSubParameter + name + ".json", *text) && clean;
    }
    return clean;
}
