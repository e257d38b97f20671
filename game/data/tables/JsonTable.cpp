/*
 * Fetches a table's text through the resource loader and words the error lines for unreadable
 * tables, repeated ids and failed lookups; the reports only log, so what happens next is up to the
 * caller.
 */
#include "game/data/tables/JsonTable.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"

std::optional<std::string> JsonTable::ReadText(std::string_view table) {
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(PathOf(table));
    // An empty optional keeps a table that did not load apart from one whose text is empty.
    if (!asset) return std::nullopt;
    return asset->text();
}

void JsonTable::ReportUnreadable(std::string_view table) {
    engine::Debug::LogError(PathOf(table) + ": the table does not read as rows");
}

void JsonTable::ReportRepeatedId(std::string_view table, std::size_t row, const std::string& id) {
    engine::Debug::LogError(std::string(table) + ": row " + std::to_string(row) + " repeats id " +
                            id + "; the first row with it is used");
}

void JsonTable::ReportNoRow(std::string_view table, const std::string& id) {
    engine::Debug::LogError(std::string(table) + ": no row with id " + id);
}
