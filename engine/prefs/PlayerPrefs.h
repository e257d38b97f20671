#pragma once
// The preference store: typed key-value pairs (int, float, string) that survive the program. It
// holds the player's settings and save, so a crash or a power loss at any moment leaves every
// saved value either as it was or as it became, never torn, and nothing is ever thrown away.
//
// Values live in memory; Get and Set never touch the disk. Save() writes every change since the
// last successful save (sets, deletes, DeleteAll) in one SQLite transaction that is synced before
// Save returns (see PrefsDatabase.h for the file format and journal mode).
//
// - A key holds one type at a time; Set of another type replaces it. A Get of a key stored with
//   another type returns the default, as does a Get of a missing key. Keys and strings are any
//   bytes (UTF-8 in practice), of any length.
// - A Set of the value a key already holds (same type, same bits: 0 and -0 differ) is no change,
//   so a save of settings or texts that did not change writes nothing.
// - Open(file) is called once at start with the data folder's file (creating the folder if
//   needed) and loads every stored pair. Changes made before Open, or kept from an Open that
//   failed, stay on top of the loaded pairs and are written by the next Save. Until a database is
//   open the store works in memory only and Save logs an error and returns false.
// - A file whose contents cannot be used (not a database, malformed, or not this store's schema)
//   is never reset in place: it is moved aside with its companions under a name that no earlier
//   copy has (see KeepAside.h), one error line names the copy, and a fresh database is made.
//   Failures of the environment (permissions, disk, too many open files) and locks say nothing
//   about the contents: they are logged, nothing is moved, and Open returns false.
// - Another process's write lock does not stop Open from loading (readers do not wait for a
//   writer); Save waits up to PrefsDatabase::kBusyTimeoutMilliseconds for it, then logs an error
//   and returns false. A lock that shuts out readers as well makes Open fail as above.
// - A failed Save changes nothing on disk and keeps every change in memory for the next Save.
// - Close() drops the database and every value in memory without saving.
//
// Not thread-safe: one thread runs all game code.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // True when a database is open afterwards, including after a damaged file was kept aside.
    static bool Open(const std::filesystem::path& databaseFile);
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // True when every change is on disk afterwards (also when there was nothing to write).
    static bool Save();

    // The clock that dates copies of damaged files; an empty function restores the system clock.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void SetClock(Clock clock);
};

}  // namespace engine
