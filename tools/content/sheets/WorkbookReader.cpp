/*
 * Turns the bytes of an xlsx package into a DataSet with one table of cell texts per worksheet.
 * Read opens the archive, follows the relationships from the package root to the workbook part,
 * loads shared strings and styles, and then reads the sheets in the workbook's order. Strings and
 * styles must be complete before the first sheet, because cells refer to both by index. A function
 * that meets a fault fills `why` and returns false, and Read then gives up the whole workbook, so
 * a partly read DataSet is not returned.
 */
#include "tools/content/sheets/WorkbookReader.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "tools/content/sheets/CellText.h"
#include "tools/content/sheets/XlsxArchive.h"

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Element and attribute names without their namespace prefix ("x:sheet" is "sheet").
std::string_view LocalName(const char* name) {
    std::string_view full(name);
    const auto colon = full.find(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

std::vector<pugi::xml_node> Children(pugi::xml_node node, std::string_view name) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == name)
            found.push_back(child);
    }
    return found;
}

// Gives a null node when nothing matches. pugixml lets null nodes be queried like empty ones, so
// callers chain Child calls over absent elements without checks.
pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == name) return child;
    }
    return {};
}

// The relationship id of a sheet: the attribute "id" in the relationships namespace ("r:id").
std::string_view RelationshipId(pugi::xml_node node) {
    // An attribute without a prefix is passed over. The prefix itself is not compared, since a
    // document may bind another one to the namespace. The view points into the document and is
    // valid as long as that lives.
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name(attribute.name());
        if (name.find(':') != std::string_view::npos && LocalName(attribute.name()) == "id")
            return attribute.value();
    }
    return {};
}

struct Relationship {
    std::string type;    // the type's last name: "worksheet", "sharedStrings", ...
    std::string target;  // an entry of the package
};

// Owns the archive and parses parts by entry name. Nothing is cached, so a second call for the
// same part reads and parses it again.
class Package {
public:
    explicit Package(std::unique_ptr<XlsxArchive> archive) : archive_(std::move(archive)) {}

    // The part parsed; false with `why` when it is missing (and `required`), too big, not XML or
    // declares a document type. An optional part that is missing is an empty document.
    bool Parse(const std::string& name, pugi::xml_document& document, std::string& why,
               bool required = true) const {
        // An empty result can mean a missing entry or a failed read; text in `why` marks the
        // failure. Text left in `why` by an earlier fault must therefore not be carried into this
        // call.
        std::optional<std::string> text = archive_->Entry(name, why);
        if (!text) {
            if (!why.empty()) return false;
            if (required) why = "part " + Quoted(name) + " is missing";
            return !required;
        }
        // parse_ws_pcdata keeps text made of whitespace alone, which pugixml drops by default, so
        // a string of one space survives. parse_doctype keeps the document type as a node; without
        // it the declaration is skipped and the loop below would find nothing to refuse.
        const pugi::xml_parse_result parsed =
            document.load_buffer(text->data(), text->size(),
                                 pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype);
        if (!parsed) {
            why = "part " + Quoted(name) + " is not XML: " + parsed.description();
            return false;
        }
        for (pugi::xml_node node : document.children()) {
            if (node.type() == pugi::node_doctype) {
                why = "part " + Quoted(name) + " declares a document type";
                return false;
            }
        }
        return true;
    }

    // The relationships of `part` by id, targets resolved inside the package; external ones are
    // left out.
    bool Relationships(const std::string& part, std::map<std::string, Relationship>& found,
                       std::string& why) const {
        // A part's relationships lie in a "_rels" folder beside it: "xl/workbook.xml" leads to
        // "xl/_rels/workbook.xml.rels". The empty name stands for the package itself and leads to
        // "_rels/.rels". When that entry is absent, the call succeeds and adds nothing.
        const auto slash = part.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
        pugi::xml_document document;
        if (!Parse(folder + "_rels/" + part.substr(folder.size()) + ".rels", document, why, false))
            return false;
        for (pugi::xml_node relation : Children(Child(document, "Relationships"), "Relationship")) {
            if (std::string_view(relation.attribute("TargetMode").value()) == "External") continue;
            const std::string_view type = relation.attribute("Type").value();
            const auto last = type.rfind('/');
            found[relation.attribute("Id").value()] = {
                std::string(last == std::string_view::npos ? type : type.substr(last + 1)),
                Resolve(folder, relation.attribute("Target").value())};
        }
        return true;
    }

private:
    // A target relative to `folder`, or from the package's root when it starts with "/"; ".."
    // climbs no higher than the root.
    static std::string Resolve(const std::string& folder, std::string_view target) {
        // With the folder "xl/worksheets/", the target "../styles.xml" first collects "xl" and
        // "worksheets", drops the latter at "..", and ends as "xl/styles.xml". Empty names and "."
        // are left out, so doubled slashes don't reach the entry name.
        std::vector<std::string> names;
        std::string path =
            target.starts_with('/') ? std::string(target.substr(1)) : folder + std::string(target);
        std::size_t start = 0;
        while (start <= path.size()) {
            const auto end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            if (name == "..") {
                if (!names.empty()) names.pop_back();
            } else if (!name.empty() && name != ".") {
                names.push_back(name);
            }
            start = end + 1;
        }
        std::string resolved;
        for (const std::string& name : names) resolved += (resolved.empty() ? "" : "/") + name;
        return resolved;
    }

    std::unique_ptr<XlsxArchive> archive_;
};

// The text of a string item: its own text, or its rich runs joined (phonetic runs left out).
std::string StringItemText(pugi::xml_node item) {
    std::string text;
    for (pugi::xml_node part : item.children()) {
        if (part.type() != pugi::node_element) continue;
        const std::string_view name = LocalName(part.name());
        // A rich run "r" holds its text one level down, in its own "t". Phonetic runs are named
        // "rPh", which matches neither test.
        if (name == "t") text += part.text().get();
        if (name == "r") text += Child(part, "t").text().get();
    }
    return text;
}

struct Styles {
    std::vector<bool> dateByStyle;  // by cell style index (the "s" of a cell)

    // An index past the end counts as no date, so a workbook without a styles part still reads its
    // numbers.
    bool IsDate(std::size_t style) const {
        return style < dateByStyle.size() && dateByStyle[style];
    }
};

// A cell names an "xf" by its position in cellXfs, and the "xf" names a number format by id. One
// flag is pushed per "xf", even for unknown formats, or later positions would shift. Built-in
// formats usually have no "numFmt" entry, so they are judged by id with an empty code.
Styles ReadStyles(const pugi::xml_document& document) {
    const pugi::xml_node sheet = Child(document, "styleSheet");
    std::map<int, std::string> codes;
    for (pugi::xml_node format : Children(Child(sheet, "numFmts"), "numFmt")) {
        codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
    }
    Styles styles;
    for (pugi::xml_node style : Children(Child(sheet, "cellXfs"), "xf")) {
        const int id = style.attribute("numFmtId").as_int();
        const auto code = codes.find(id);
        styles.dateByStyle.push_back(
            CellText::IsDateFormat(id, code == codes.end() ? "" : code->second));
    }
    return styles;
}

// "B12" -> column 1; nullopt for a reference without letters or beyond the cap.
std::optional<std::size_t> ColumnOf(std::string_view reference) {
    // The letters are digits from 1 to 26 in base 26: "AA1" gives 1 * 26 + 1 = 27, which is column
    // 26 counted from 0. Three letters reach at most 18278, so the sum can't overflow; the sheet's
    // own limit is checked in ReadSheet.
    std::size_t column = 0;
    std::size_t letters = 0;
    for (char c : reference) {
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
        if (++letters > 3) return std::nullopt;
    }
    if (letters == 0) return std::nullopt;
    return column - 1;
}

// The references are not owned: the strings and styles must outlive the context.
struct SheetContext {
    const std::vector<std::string>& sharedStrings;
    const Styles& styles;
    bool system1904;
};

// The cell's "t" attribute decides how its value is read; with none, or one not named here, a
// value that isn't empty is tried as a number.
bool CellTextOf(pugi::xml_node cell, const SheetContext& context, std::string& text,
                std::string& why) {
    const std::string_view type = cell.attribute("t").value();
    const std::string value = Child(cell, "v").text().get();
    if (type == "inlineStr") {
        text = StringItemText(Child(cell, "is"));
    } else if (type == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value.c_str(), &end, 10);
        // With 3 shared strings, "2" is accepted and "3" is refused, as are an empty index and one
        // followed by other characters. This keeps the lookup below inside the vector.
        if (value.empty() || *end != '\0' || index >= context.sharedStrings.size()) {
            why = "cell " + Quoted(cell.attribute("r").value()) + " names shared string " +
                  Quoted(value) + " of " + std::to_string(context.sharedStrings.size());
            return false;
        }
        text = context.sharedStrings[index];
    } else if (type == "b") {
        // A boolean cell without a value stays empty instead of turning into false.
        text = value.empty() ? "" : CellText::Boolean(value != "0");
    } else if (type == "str" || type == "e" || value.empty()) {
        // Formula texts and error values are stored as written. An empty value must also stop
        // here, because strtod would turn it into 0.
        text = value;
    } else {
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        text = value;
        if (*end == '\0') {
            text = CellText::Number(number);
            // A date is stored as a serial number, and the style is what tells it from a plain
            // number; a cell without "s" uses style 0. The number's text stays when Date gives
            // nothing. The same serial means another day in the 1904 system, hence the flag.
            if (context.styles.IsDate(cell.attribute("s").as_uint())) {
                if (auto date = CellText::Date(number, context.system1904)) text = *date;
            }
        }
    }
    return true;
}

bool ReadSheet(const pugi::xml_document& document, const SheetContext& context, DataTable& table,
               std::string& why) {
    std::size_t rowIndex = 0;
    for (pugi::xml_node row : Children(Child(Child(document, "worksheet"), "sheetData"), "row")) {
        const pugi::xml_attribute number = row.attribute("r");
        // The row number is optional, and a row without one follows the row before it: after row 5
        // comes 6. A number that can't be read becomes 0 and is refused below. The check has to
        // precede the resize, which allocates rows up to this number.
        rowIndex = number ? number.as_ullong() : rowIndex + 1;
        if (rowIndex == 0 || rowIndex > WorkbookReader::kMaxRows) {
            why = "row " + Quoted(number.value()) + " is beyond row " +
                  std::to_string(WorkbookReader::kMaxRows);
            return false;
        }
        std::map<std::size_t, std::string> cells;
        std::size_t column = 0;
        for (pugi::xml_node cell : Children(row, "c")) {
            const pugi::xml_attribute reference = cell.attribute("r");
            if (reference) {
                const auto named = ColumnOf(reference.value());
                // `column` counts from 1 and the map's keys from 0. A reference that ColumnOf
                // refuses is set one past the limit so that the check below reports it. A cell
                // without a reference takes the next column, so the one after "C4" lands in column
                // 4.
                column = named ? *named + 1 : WorkbookReader::kMaxColumns + 1;
            } else {
                ++column;
            }
            if (column == 0 || column > WorkbookReader::kMaxColumns) {
                why = "cell " + Quoted(reference.value()) + " is beyond column " +
                      std::to_string(WorkbookReader::kMaxColumns);
                return false;
            }
            std::string text;
            if (!CellTextOf(cell, context, text, why)) return false;
            cells[column - 1] = std::move(text);
            table.columnCount = std::max(table.columnCount, column);
        }
        // Rows the sheet skips become empty maps, so a row's index stays its number minus 1. The
        // size test keeps a row that arrives out of order from cutting off later ones. A repeated
        // row number replaces the earlier cells.
        if (table.rows.size() < rowIndex) table.rows.resize(rowIndex);
        table.rows[rowIndex - 1] = std::move(cells);
    }
    // Rows that hold only empty cells at the end are no rows.
    while (!table.rows.empty() && table.rows.back().empty()) table.rows.pop_back();
    return true;
}

}  // namespace

std::optional<DataSet> WorkbookReader::Read(std::string_view bytes, std::string& why) {
    std::unique_ptr<XlsxArchive> archive = XlsxArchive::Open(bytes, why);
    if (!archive) return std::nullopt;
    const Package package(std::move(archive));

    std::map<std::string, Relationship> packageRelations;
    if (!package.Relationships("", packageRelations, why)) return std::nullopt;
    // Serves as the fallback when the package's relationships name no main document.
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, relation] : packageRelations) {
        if (relation.type == "officeDocument") workbookPart = relation.target;
    }
    pugi::xml_document workbook;
    std::map<std::string, Relationship> relations;
    if (!package.Parse(workbookPart, workbook, why) ||
        !package.Relationships(workbookPart, relations, why)) {
        return std::nullopt;
    }
    const pugi::xml_node root = Child(workbook, "workbook");
    const std::string_view flag = Child(root, "workbookPr").attribute("date1904").value();

    std::vector<std::string> sharedStrings;
    Styles styles;
    for (const auto& [id, relation] : relations) {
        pugi::xml_document part;
        if (relation.type != "sharedStrings" && relation.type != "styles") continue;
        // Both parts are optional: when the entry is missing, the document is empty and the import
        // goes on without strings or date styles. A styles part has no "sst" element, so the inner
        // loop adds nothing for it.
        if (!package.Parse(relation.target, part, why, false)) return std::nullopt;
        if (relation.type == "styles") styles = ReadStyles(part);
        for (pugi::xml_node item : Children(Child(part, "sst"), "si")) {
            sharedStrings.push_back(StringItemText(item));
        }
    }
    const SheetContext context{sharedStrings, styles, flag == "1" || flag == "true"};

    DataSet dataSet;
    for (pugi::xml_node sheet : Children(Child(root, "sheets"), "sheet")) {
        const std::string name = sheet.attribute("name").value();
        const auto relation = relations.find(std::string(RelationshipId(sheet)));
        // A sheet whose relationship points outside the package also ends here, because
        // Relationships leaves external targets out.
        if (relation == relations.end()) {
            why = "sheet " + Quoted(name) + " is missing from the relationships";
            return std::nullopt;
        }
        if (relation->second.type != "worksheet") continue;  // a chart sheet holds no cells
        pugi::xml_document part;
        DataTable table{name, {}, 0};
        if (!package.Parse(relation->second.target, part, why) ||
            !ReadSheet(part, context, table, why)) {
            return std::nullopt;
        }
        dataSet.tables.push_back(std::move(table));
    }
    return dataSet;
}
