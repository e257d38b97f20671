/*
 * Keeps the fields in an owning vector and finds them through a map of raw pointers to them, so
 * both must change together. The typed readers reach a value through Stored, GetField and
 * TryGetField, and GetId adds a cached conversion on top.
 */
#include "framework/core/record/DbfRecord.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "framework/core/ex/ExConversion.h"

std::string DbfRecord::UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

void DbfRecord::Clear() {
    m_fields.clear();
    m_fieldMap.clear();
}

void DbfRecord::AddValue(std::string column, std::any value) {
    AddField(DbfField(std::move(column), std::move(value)));
}

void DbfRecord::AddField(DbfField field) {
    std::string key = UpperCase(field.GetColumnName());
    if (m_fieldMap.contains(key)) {
        engine::Debug::LogError("DbfRecord: a field named " + key + " is there already");
        return;
    }
    // Each field has its own heap object, so the pointer in the map stays valid when the vector
    // grows. The key was made earlier because this move takes the name away.
    m_fields.push_back(std::make_unique<DbfField>(std::move(field)));
    m_fieldMap.emplace(std::move(key), m_fields.back().get());
}

std::optional<std::string> DbfRecord::MakeFieldKey(const DbfField* field) {
    if (!field) return std::nullopt;
    return UpperCase(field->GetColumnName());
}

void DbfRecord::DeleteValue(std::string_view column) {
    DbfField* field = nullptr;
    if (!TryGetField(column, field)) return;
    m_fieldMap.erase(std::string(column));
    std::erase_if(m_fields, [field](const auto& held) { return held.get() == field; });
}

bool DbfRecord::HasField(std::string_view column) const {
    return m_fieldMap.contains(std::string(column));
}

bool DbfRecord::TryGetField(std::string_view column, DbfField*& field) const {
    const auto found = m_fieldMap.find(std::string(column));
    field = found == m_fieldMap.end() ? nullptr : found->second;
    return field != nullptr;
}

DbfField* DbfRecord::GetField(std::string_view column) const {
    DbfField* field = nullptr;
    TryGetField(column, field);
    return field;
}

const std::any* DbfRecord::Stored(std::string_view key) const {
    const DbfField* field = GetField(key);
    return field ? &field->GetValue() : nullptr;
}

bool DbfRecord::IsNullOrEmptyText(const std::any& value) {
    if (!value.has_value()) return true;
    // The cast gives null for other types, so a stored int 0 does not count as empty.
    const auto* text = std::any_cast<std::string>(&value);
    return text && text->empty();
}

int DbfRecord::GetId() const {
    // Only ids from 0 up are served from the cache: a stored -5 is converted again on each call.
    if (m_cachedId >= 0) return m_cachedId;
    const std::any* stored = Stored("ID");
    if (!stored) return 0;
    if (!stored->has_value()) {
        m_cachedId = 0;
        return 0;
    }
    const std::optional<int> id = ExConversion::To<int>(*stored);
    if (!id) {
        engine::Debug::LogError("DbfRecord: the field ID holds no number");
        // The cache is left alone, so the next call tries the conversion again.
        return 0;
    }
    m_cachedId = *id;
    return *id;
}

std::string DbfRecord::ToString() const {
    return engine::TextFormat::Format("id={0} fields={1}", GetId(), GetFieldCount());
}
