#pragma once
// An in-memory record of named values: fields in insertion order, indexed by their column name
// in upper case (ASCII letters), with typed readers. It reads and writes no file; the game keeps
// objects in it by name or by their class.
//
// Two ways of finding a field, as the record's users expect:
//   the Get... readers and GetValue upper-case the name they are given, so any letter case
//     finds the field;
//   the TryGet... readers, TryGetField, GetField, HasField and DeleteValue look the name up as
//     given, so they find a field only by its upper-case name.
//
// A reader takes a stored value only as its own type (a stored int is no long, a text is not
// parsed); a value of another type is an error line and reads as missing. A null value and an
// empty text read as the type's default, found.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/reflect/TypeName.h"
#include "framework/core/record/DbfField.h"

class DbfRecord {
public:
    DbfRecord() = default;
    DbfRecord(const DbfRecord&) = delete;
    DbfRecord& operator=(const DbfRecord&) = delete;

    // Empties the fields; the cached id stays.
    void Clear();
    const std::vector<std::unique_ptr<DbfField>>& GetFields() const { return m_fields; }
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    const std::unordered_map<std::string, DbfField*>& GetFieldMap() const { return m_fieldMap; }

    // Adds a field. A second field under a name already present (after upper-casing) is refused
    // with an error line: names are unique within a record.
    void AddValue(std::string column, std::any value);
    void AddValue(std::string column, const char* value) {
        AddValue(std::move(column), std::any(std::string(value)));
    }
    void AddField(DbfField field);
    // Adds `value` under the full name of its class (namespaces joined by ".").
    template <typename T>
    void AddTypeField(std::shared_ptr<T> value) {
        AddValue(TypeFullName<T>(), std::any(std::move(value)));
    }

    // The upper-cased column name; nothing for a missing field.
    static std::optional<std::string> MakeFieldKey(const DbfField* field);

    void DeleteValue(std::string_view column);
    bool HasField(std::string_view column) const;
    bool TryGetField(std::string_view column, DbfField*& field) const;
    DbfField* GetField(std::string_view column) const;

    template <typename T>
    bool TryGetValue(std::string_view column, T& value) const {
        value = T{};
        const std::any* stored = Stored(column);
        if (!stored) return false;
        if (IsNullOrEmptyText(*stored)) return true;
        if (const T* held = std::any_cast<T>(stored)) {
            value = *held;
            return true;
        }
        engine::Debug::LogError("DbfRecord: the field " + std::string(column) + " holds no " +
                                TypeFullName<T>());
        return false;
    }
    template <typename T>
    T GetValue(std::string_view column) const {
        T value{};
        TryGetValue(UpperCase(column), value);
        return value;
    }

    std::int64_t GetLong(std::string_view column) const { return GetValue<std::int64_t>(column); }
    std::uint64_t GetULong(std::string_view column) const {
        return GetValue<std::uint64_t>(column);
    }
    int GetInt(std::string_view column) const { return GetValue<int>(column); }
    float GetFloat(std::string_view column) const { return GetValue<float>(column); }
    bool GetBool(std::string_view column) const { return GetValue<bool>(column); }
    // A null value reads as the empty text.
    std::string GetString(std::string_view column) const { return GetValue<std::string>(column); }
    std::string GetAssetPath(std::string_view column) const { return GetString(column); }

    bool TryGetLong(std::string_view column, std::int64_t& value) const {
        return TryGetValue(column, value);
    }
    bool TryGetULong(std::string_view column, std::uint64_t& value) const {
        return TryGetValue(column, value);
    }
    bool TryGetInt(std::string_view column, int& value) const { return TryGetValue(column, value); }
    bool TryGetFloat(std::string_view column, float& value) const {
        return TryGetValue(column, value);
    }
    bool TryGetBool(std::string_view column, bool& value) const {
        return TryGetValue(column, value);
    }
    bool TryGetString(std::string_view column, std::string& value) const {
        return TryGetValue(column, value);
    }
    bool TryGetAssetPath(std::string_view column, std::string& value) const {
        return TryGetString(column, value);
    }

    // The object stored under the full name of class T.
    template <typename T>
    bool TryGetTypeValue(std::shared_ptr<T>& value) const {
        return TryGetValue(UpperCase(TypeFullName<T>()), value);
    }
    template <typename T>
    std::shared_ptr<T> GetTypeValue() const {
        std::shared_ptr<T> value;
        TryGetTypeValue(value);
        return value;
    }

    // The field "ID" as an int (numbers converted, number texts parsed, null 0), cached once it
    // is 0 or more; 0 without such a field. Clear and DeleteValue keep the cache.
    int GetId() const;

    // "id=<GetId()> fields=<count>".
    std::string ToString() const;

    static std::string UpperCase(std::string_view text);

private:
    template <typename T>
    static std::string TypeFullName() {
        return engine::detail::DottedName(engine::detail::CompilerTypeName<T>());
    }

    const std::any* Stored(std::string_view key) const;
    static bool IsNullOrEmptyText(const std::any& value);

    std::vector<std::unique_ptr<DbfField>> m_fields;
    std::unordered_map<std::string, DbfField*> m_fieldMap;
    // Reading the id caches it, which does not change what the record holds.
    mutable int m_cachedId = -1;
};
