/*
 * Keeps a table of values in memory and moves it to and from one JSON text in the preference
 * store. Saving walks the table through WriteEntries and Write, which call each other for nested
 * tables, and JsonRW finishes the text. Loading parses the text into a tree, which Read turns back
 * into values, and then swaps in the new table. The static helpers work on the table they are
 * given; the instance forms pass the live one.
 */
#include "framework/core/save/GameSaveContainerHashtable.h"

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/save/JsonRW.h"

using engine::PlayerPrefs;

namespace {

void Write(JsonTextWriter::Stream& out, const HashValue& value);

void WriteEntries(JsonTextWriter::Stream& out, const Hashtable& table) {
    out.OpenObject();
    // Entries() hands over a copy, so no table lock is held while nested tables are written; a
    // table met again inside itself can therefore be locked again.
    for (const auto& [key, value] : table.Entries()) {
        // A table that holds itself fails at the depth limit: stop there.
        if (out.failed()) return;
        out.Name(key);
        Write(out, value);
    }
    out.CloseObject();
}

void Write(JsonTextWriter::Stream& out, const HashValue& value) {
    std::visit(
        [&](const auto& held) {
            using V = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                out.Scalar({});
            } else if constexpr (std::is_same_v<V, HashValue::List>) {
                out.OpenArray();
                for (const HashValue& element : held) {
                    if (out.failed()) return;
                    Write(out, element);
                }
                out.CloseArray();
            } else if constexpr (std::is_same_v<V, HashtablePtr>) {
                WriteEntries(out, *held);
            } else {
                out.Scalar(engine::ObjectView::Of(held));
            }
        },
        value.variant());
}

HashValue Read(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::object: {
            HashtablePtr table = Hashtable::Create();
            for (const auto& [key, member] : json.items()) table->Set(key, Read(member));
            return HashValue(table);
        }
        case nlohmann::json::value_t::array: {
            HashValue::List list;
            for (const auto& element : json) list.push_back(Read(element));
            return HashValue(std::move(list));
        }
        case nlohmann::json::value_t::boolean:
            return HashValue(json.get<bool>());
        case nlohmann::json::value_t::number_integer: {
            const auto number = json.get<std::int64_t>();
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max())
                return HashValue(static_cast<std::int32_t>(number));
            return HashValue(number);
        }
        // The parser gives this type to integers without a minus sign. 5 fits 32 bits, 3000000000
        // exceeds 2147483647 and becomes a 64-bit value, and 18446744073709551615 exceeds both
        // signed ranges and becomes a double, rounded to 18446744073709551616.
        case nlohmann::json::value_t::number_unsigned: {
            const auto number = json.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return HashValue(static_cast<std::int32_t>(number));
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return HashValue(static_cast<std::int64_t>(number));
            return HashValue(static_cast<double>(number));
        }
        case nlohmann::json::value_t::number_float:
            return HashValue(json.get<double>());
        case nlohmann::json::value_t::string:
            return HashValue(json.get<std::string>());
        default:
            return HashValue();
    }
}

}  // namespace

GameSaveContainerHashtable::GameSaveContainerHashtable(std::string containerName)
    : mSaveName(std::move(containerName)), mHashData(Hashtable::Create()) {}

std::string GameSaveContainerHashtable::WriteTable(const Hashtable& table) {
    JsonTextWriter::Stream out;
    WriteEntries(out, table);
    return JsonRW::DoJsonStr(out, "Hashtable");
}

HashtablePtr GameSaveContainerHashtable::ReadTable(std::string_view text) {
    const std::optional<nlohmann::ordered_json> tree = JsonRW::DoJsonTree(text);
    // A valid text such as [1] or 5 is refused too: only an object at the top can become a table.
    if (!tree || !tree->is_object()) return nullptr;
    return Read(*tree).table();
}

std::string GameSaveContainerHashtable::getSaveString() const {
    return WriteTable(*mHashData);
}

std::string GameSaveContainerHashtable::save() {
    std::string text = getSaveString();
    // The text is empty only when writing failed, as a table without entries still gives an
    // object; skipping the store then keeps the previous save.
    if (!text.empty()) {
        PlayerPrefs::SetString(mSaveName, text);
        PlayerPrefs::Save();
    }
    return text;
}

void GameSaveContainerHashtable::load() {
    Ex::log("加载本地数据", engine::Color::red);
    loadFromStr(getLocalSaveStr());
}

bool GameSaveContainerHashtable::loadFromStr(std::string_view saveStr) {
    HashtablePtr table = ReadTable(saveStr);
    const bool read = table != nullptr;
    // The container gets another table object, so a reference taken from data() earlier must be
    // fetched again after a load, successful or not.
    mHashData = read ? std::move(table) : Hashtable::Create();
    return read;
}

std::string GameSaveContainerHashtable::getLocalSaveStr() const {
    return PlayerPrefs::GetString(mSaveName, "");
}

bool GameSaveContainerHashtable::hasLocalSave() const {
    // Parses the whole stored text and drops the result; the live table is untouched, but an
    // unreadable text logs the reader's line here as well.
    return ReadTable(getLocalSaveStr()) != nullptr;
}

void GameSaveContainerHashtable::DeleteAllData() {
    mHashData->Clear();
    PlayerPrefs::DeleteKey(mSaveName);
}

HashtablePtr GameSaveContainerHashtable::SyncHashtableFromOther(const Hashtable& other) {
    HashtablePtr table = Hashtable::Create();
    for (auto& [key, value] : other.Entries()) {
        if (const HashtablePtr sub = value.table()) {
            HashtablePtr copy = Hashtable::Create();
            // Moving is allowed because Entries() returned copies. Tables deeper down stay shared:
            // for {a: {b: {c: 1}}}, a gets a new table, while b's table is the same one in both.
            for (auto& [subKey, subValue] : sub->Entries()) copy->Set(subKey, std::move(subValue));
            table->Set(key, HashValue(copy));
        } else {
            table->Set(key, std::move(value));
        }
    }
    return table;
}

HashtablePtr GameSaveContainerHashtable::SubTableOf(const Hashtable& table, std::string_view key) {
    // An absent key, a null and a value of another kind all give a null pointer.
    const std::optional<HashValue> value = table.Get(key);
    return value ? value->table() : nullptr;
}

bool GameSaveContainerHashtable::hasData(const Hashtable& table, std::string_view key,
                                         std::string_view subKey) {
    const HashtablePtr sub = SubTableOf(table, key);
    return sub && sub->Contains(subKey);
}

void GameSaveContainerHashtable::setData(Hashtable& table, const std::string& key,
                                         const std::string& subKey, HashValue val) {
    // Replaces whatever else the key held: with coins at 5, setting coins, x to 1 leaves coins as
    // the sub-table {x: 1}.
    table.SubTable(key)->Set(subKey, std::move(val));
}

void GameSaveContainerHashtable::delData(Hashtable& table, std::string_view key) {
    if (key.empty()) {
        table.Clear();
        return;
    }
    table.Remove(key);
}

void GameSaveContainerHashtable::delData(Hashtable& table, std::string_view key,
                                         std::string_view subKey) {
    // SubTable would create a sub-table just to delete from it, so SubTableOf is used. Unlike an
    // empty key above, an empty sub-key does not clear everything.
    if (const HashtablePtr sub = SubTableOf(table, key)) sub->Remove(subKey);
}
