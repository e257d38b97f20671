#pragma once
// The second save container: a free table of values by text key (Hashtable.h) with an optional
// second level (a sub-table under a key, addressed by key and sub-key), stored as one JSON text
// under the container's name in the preference store (engine::PlayerPrefs).
//
//   GameSaveContainerHashtable box("GameSC_Box");
//   box.setData("coins", 5);
//   box.setData("flags", "tutorial", true);
//   box.save();
//   ... later: box.load(); box.getData<std::int64_t>("coins", 0) == 5
//
// Stored form: one JSON object in the layout of JsonTextWriter; each key a member in insertion
// order, a sub-table a nested object, a list an array, numbers, booleans and texts by the value
// rules of JsonRW. Reading gives nested objects back as sub-tables and arrays back as lists, so
// a table survives a save and a load whole; integers come back as 32-bit integers when they fit,
// else 64-bit, and other numbers as doubles, which getData converts to what the caller asks for.
//
// getData answers the default for an absent or null value, a list or sub-table asked for as a
// scalar, or a value that does not convert (HashValue::ConvertTo). delData("") empties the whole
// table. A stored text that cannot be read leaves an empty table, after the reader's line
// "解析错误2：...". The static forms take the table as their first argument and behave as the
// instance forms on it. Main thread in this game; single operations are also safe elsewhere.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/save/Hashtable.h"

class GameSaveContainerHashtable {
public:
    explicit GameSaveContainerHashtable(std::string containerName);
    GameSaveContainerHashtable(const GameSaveContainerHashtable&) = delete;
    GameSaveContainerHashtable& operator=(const GameSaveContainerHashtable&) = delete;

    const std::string& saveName() const { return mSaveName; }
    Hashtable& data() const { return *mHashData; }

    std::string getSaveString() const;
    // Writes the text under saveName and flushes the store, unless it is empty; returns it.
    std::string save();
    // Logs "加载本地数据", then reads the stored text (see loadFromStr).
    void load();
    // True when the text holds a table, which replaces the live one; false with an empty table.
    bool loadFromStr(std::string_view saveStr);
    std::string getLocalSaveStr() const;
    bool hasLocalSave() const;
    // Empties the table and deletes the stored text.
    void DeleteAllData();

    template <typename T>
    T getData(std::string_view key, T defVal) const {
        return getData<T>(*mHashData, key, std::move(defVal));
    }
    template <typename T>
    T getData(std::string_view key, std::string_view subKey, T defVal) const {
        return getData<T>(*mHashData, key, subKey, std::move(defVal));
    }
    bool hasData(std::string_view key) const { return hasData(*mHashData, key); }
    bool hasData(std::string_view key, std::string_view subKey) const {
        return hasData(*mHashData, key, subKey);
    }
    void setData(const std::string& key, HashValue val) {
        setData(*mHashData, key, std::move(val));
    }
    void setData(const std::string& key, const std::string& subKey, HashValue val) {
        setData(*mHashData, key, subKey, std::move(val));
    }
    void delData(std::string_view key) { delData(*mHashData, key); }
    void delData(std::string_view key, std::string_view subKey) {
        delData(*mHashData, key, subKey);
    }

    template <typename T>
    static T getData(const Hashtable& table, std::string_view key, T defVal) {
        const std::optional<HashValue> value = table.Get(key);
        if (!value) return defVal;
        if constexpr (std::is_same_v<T, HashValue::List> || std::is_same_v<T, HashtablePtr>) {
            const T* held = value->As<T>();
            return held ? *held : defVal;
        } else {
            return value->ConvertTo<T>().value_or(std::move(defVal));
        }
    }
    template <typename T>
    static T getData(const Hashtable& table, std::string_view key, std::string_view subKey,
                     T defVal) {
        const HashtablePtr sub = SubTableOf(table, key);
        return sub ? getData<T>(*sub, subKey, std::move(defVal)) : defVal;
    }
    static bool hasData(const Hashtable& table, std::string_view key) {
        return table.Contains(key);
    }
    static bool hasData(const Hashtable& table, std::string_view key, std::string_view subKey);
    static void setData(Hashtable& table, const std::string& key, HashValue val) {
        table.Set(key, std::move(val));
    }
    static void setData(Hashtable& table, const std::string& key, const std::string& subKey,
                        HashValue val);
    static void delData(Hashtable& table, std::string_view key);
    static void delData(Hashtable& table, std::string_view key, std::string_view subKey);

    // A new table with the entries of `other`; each sub-table is copied into a new table of its
    // own (one level deep), so the copy's sub-tables are not shared with `other`.
    static HashtablePtr SyncHashtableFromOther(const Hashtable& other);

    // The JSON text of a table in the stored form; empty (after one error line) when it cannot
    // be written, e.g. a table that holds itself.
    static std::string WriteTable(const Hashtable& table);
    // The table of a stored text; null after the reader's line, or when the text is no object.
    static HashtablePtr ReadTable(std::string_view text);

private:
    static HashtablePtr SubTableOf(const Hashtable& table, std::string_view key);

    std::string mSaveName;
    HashtablePtr mHashData;
};
