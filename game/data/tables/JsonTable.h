#pragma once
// The game's JSON tables: text assets "Config_Json/<table>" holding one array of objects, each
// object a row whose keys are the row type's field names (JsonRW's reading rules).
//
//   std::vector<fightingCapacity> rows = JsonTable::Load<fightingCapacity>("fightingCapacity");
//
// A table that is missing or does not read as rows gives no rows, with one error line: the
// engine's for a missing file, "Config_Json/<table>: the table does not read as rows" otherwise
// (after JsonRW's own line on what it could not read).
//
// TableIndex finds rows by their `id` column. Ids are meant to be unique; the first row of an id
// is the one found, and each later row with that id writes one error line when the index is
// built (the content check reports it too). A lookup of an id without a row writes one line:
//   "<table>: row <i> repeats id <id>; the first row with it is used"
//   "<table>: no row with id <id>"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/save/JsonRW.h"

struct JsonTable {
    static constexpr const char* kFolder = "Config_Json/";

    static std::string PathOf(std::string_view table) { return kFolder + std::string(table); }

    template <typename Row>
    static std::vector<Row> Load(std::string_view table) {
        const std::optional<std::string> text = ReadText(table);
        if (!text) return {};
        std::unique_ptr<std::vector<Row>> rows = JsonRW::DoJsonLoad<std::vector<Row>>(*text);
        if (!rows) {
            ReportUnreadable(table);
            return {};
        }
        return std::move(*rows);
    }

    // The id as the error lines show it: numbers plain, texts in quotes.
    static std::string IdText(int id) { return std::to_string(id); }
    static std::string IdText(const std::string& id) { return "\"" + id + "\""; }

    // The table's text; nullopt after the engine's line when there is no text asset.
    static std::optional<std::string> ReadText(std::string_view table);
    static void ReportUnreadable(std::string_view table);
    static void ReportRepeatedId(std::string_view table, std::size_t row, const std::string& id);
    static void ReportNoRow(std::string_view table, const std::string& id);
};

// Rows of one table by id: indices into the row list it was built from, which must not change
// while the index is used.
template <typename Row>
class TableIndex {
public:
    using Id = decltype(Row::id);

    // Indexes `rows`, keeping the first row of every id; a line for each later one.
    void Build(std::string_view table, const std::vector<Row>& rows) {
        mTable = std::string(table);
        mRows = &rows;
        mIndex.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!mIndex.emplace(rows[i].id, i).second)
                JsonTable::ReportRepeatedId(mTable, i, JsonTable::IdText(rows[i].id));
        }
    }

    // The row of `id`; null with a line when there is none (or nothing was indexed yet).
    const Row* Find(const Id& id) const {
        const auto found = mIndex.find(id);
        if (!mRows || found == mIndex.end()) {
            JsonTable::ReportNoRow(mTable, JsonTable::IdText(id));
            return nullptr;
        }
        return &(*mRows)[found->second];
    }

private:
    std::string mTable;
    const std::vector<Row>* mRows = nullptr;
    std::unordered_map<Id, std::size_t> mIndex;
};
