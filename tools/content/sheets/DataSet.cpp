/*
 * Looks up tables and cells; a miss gives null or an empty text, not an error.
 */
#include "tools/content/sheets/DataSet.h"

const std::string& DataTable::Cell(std::size_t row, std::size_t column) const {
    // Static because the caller receives a reference that must outlive the call.
    static const std::string empty;
    if (row >= rows.size()) return empty;
    const auto cell = rows[row].find(column);
    return cell == rows[row].end() ? empty : cell->second;
}

const DataTable* DataSet::Find(std::string_view name) const {
    for (const DataTable& table : tables) {
        if (table.name == name) return &table;
    }
    return nullptr;
}
