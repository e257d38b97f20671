/*
 * Keeps preferences in memory in one process-wide store and writes them to a database only on
 * Save. Reads and writes work on the map whether or not a database is open; each change also marks
 * its key, or the whole store for DeleteAll, so that Save can pass on just what differs. Open
 * merges the file's pairs under changes made earlier, and moves a damaged file aside to start
 * afresh. Close forgets everything in memory, so changes to be kept need a Save first.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/prefs/KeepAside.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

struct Store {
    PrefMap values;
    // A key listed here but absent from values stands for a deletion.
    std::unordered_set<std::string> changedKeys;  // set or deleted since the last save
    bool deleteAllPending = false;                // DeleteAll since the last save
    std::unique_ptr<PrefsDatabase> database;
    std::filesystem::path file;
    PlayerPrefs::Clock clock;
};

Store& TheStore() {
    // Built on first use, so calls made during static initialisation elsewhere find it ready.
    static Store store;
    return store;
}

std::chrono::system_clock::time_point Now() {
    const Store& store = TheStore();
    // An empty clock means the system's. The time only goes into the name of a damaged file kept
    // aside.
    return store.clock ? store.clock() : std::chrono::system_clock::now();
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    const PrefMap& values = TheStore().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // Types are not converted: a key holding the int 3 gives GetFloat its default, not 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Whether `stored` is `value` bit for bit: 0 and -0 are different values to keep, and a value
// with another type is a change of type.
template <typename T>
bool Holds(const PrefValue& stored, const T& value) {
    const T* current = std::get_if<T>(&stored);
    if (!current) return false;
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(*current) == std::bit_cast<std::uint32_t>(value);
    else
        return *current == value;
}

// A value that is already held is not a change: a key not changed since the last save holds
// what the file holds, so the save has nothing to write for it.
template <typename T>
void Set(const std::string& key, const T& value) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        store.values.emplace(key, value);
    } else {
        // A mark from an earlier unsaved change stays, since the file still differs.
        if (Holds(found->second, value)) return;
        found->second = value;  // a text of the same type reuses the held one's memory
    }
    store.changedKeys.insert(key);
}

// The unsaved changes stay on top of what the file holds.
void Adopt(PrefsDatabase::Opened& opened, const std::filesystem::path& file) {
    Store& store = TheStore();
    // With a DeleteAll pending, the file's pairs are already deleted as far as readers can tell,
    // so none are loaded; the next save clears them.
    if (!store.deleteAllPending) {
        // If the file holds a=1 and b=2, and before opening a was set to 5 and b deleted, then a
        // stays 5 and b stays absent.
        for (auto& [key, value] : opened.pairs) {
            if (!store.changedKeys.contains(key))
                store.values.insert_or_assign(key, std::move(value));
        }
    }
    store.database = std::move(opened.database);
    store.file = file;
}

bool ReportOpenFailure(const std::filesystem::path& file, const PrefsOutcome& outcome) {
    if (outcome.status == PrefsStatus::Locked) {
        Debug::LogError("PlayerPrefs.Open: " + file.string() + " is locked by another process (" +
                        outcome.reason + "); nothing was loaded");
    } else {
        Debug::LogError("PlayerPrefs.Open: cannot open " + file.string() + " (" + outcome.reason +
                        "); nothing was loaded");
    }
    return false;
}

// Keeps the damaged file aside and starts a fresh one in its place, with one error line in all.
bool ReplaceDamaged(const std::filesystem::path& file, const PrefsOutcome& damage) {
    const std::string problem = "PlayerPrefs.Open: " + file.string() +
                                " is not a usable preferences database (" + damage.reason + ")";
    std::string moveError;
    const std::optional<std::filesystem::path> kept = KeepAside(file, Now(), moveError);
    // Without a successful move the file is not opened again, and the store stays without a
    // database, so a later Save fails too.
    if (!kept) {
        Debug::LogError(problem + " and could not be kept aside (" + moveError +
                        "); nothing was loaded");
        return false;
    }
    // The live name is free after the move, so the same path now opens as a new database.
    PrefsDatabase::Opened fresh = PrefsDatabase::Open(file);
    if (fresh.outcome.status != PrefsStatus::Ok) {
        Debug::LogError(problem + "; kept it as " + kept->string() +
                        " but cannot start a fresh one (" + fresh.outcome.reason + ")");
        return false;
    }
    Debug::LogError(problem + "; kept it as " + kept->string() + " and started a fresh one");
    Adopt(fresh, file);
    return true;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& databaseFile) {
    Store& store = TheStore();
    // The store has room for one database, and merging a second file would mix its pairs with the
    // first's.
    if (store.database) {
        Debug::LogError("PlayerPrefs.Open: " + store.file.string() +
                        " is already open; Close it first");
        return false;
    }
    // A bare file name has no folder to create. A folder that already exists is no error.
    if (databaseFile.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(databaseFile.parent_path(), error);
        if (error) {
            Debug::LogError("PlayerPrefs.Open: cannot create the folder " +
                            databaseFile.parent_path().string() + " (" + error.message() +
                            "); nothing was loaded");
            return false;
        }
    }
    PrefsDatabase::Opened opened = PrefsDatabase::Open(databaseFile);
    switch (opened.outcome.status) {
        case PrefsStatus::Ok:
            Adopt(opened, databaseFile);
            return true;
        case PrefsStatus::Damaged:
            return ReplaceDamaged(databaseFile, opened.outcome);
        // Neither status says the contents are damaged, so the file stays where it is and may be
        // opened again later.
        case PrefsStatus::Locked:
        case PrefsStatus::Failed:
            return ReportOpenFailure(databaseFile, opened.outcome);
    }
    return false;
}

// Drops unsaved changes without writing them. The clock survives, and a following Open starts from
// an empty map.
void PlayerPrefs::Close() {
    Store& store = TheStore();
    store.database.reset();
    store.file.clear();
    store.values.clear();
    store.changedKeys.clear();
    store.deleteAllPending = false;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    // True whatever the type held, so a getter of another type can still return its default for
    // this key.
    return TheStore().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    store.values.erase(key);
    // Marked even when the key was not held: before Open the file's keys are unknown, and the mark
    // keeps Adopt from bringing this one back.
    store.changedKeys.insert(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    // The flag covers earlier changes. Keys set afterwards are marked anew: setting a, deleting
    // all and setting b leaves the flag and b alone.
    store.changedKeys.clear();
    store.deleteAllPending = true;
}

bool PlayerPrefs::Save() {
    Store& store = TheStore();
    if (!store.database) {
        Debug::LogError("PlayerPrefs.Save: no database is open; the values stay in memory only");
        return false;
    }
    // With nothing changed, success is reported without touching the database.
    if (!store.deleteAllPending && store.changedKeys.empty()) return true;
    const PrefsOutcome written =
        store.database->Write(store.deleteAllPending, store.changedKeys, store.values);
    // On failure the marks are left as they were, so a later Save tries the same changes again.
    if (written.status != PrefsStatus::Ok) {
        const std::string cause = written.status == PrefsStatus::Locked
                                      ? " is locked by another process ("
                                      : " cannot be written (";
        Debug::LogError("PlayerPrefs.Save: " + store.file.string() + cause + written.reason +
                        "); the changes stay in memory");
        return false;
    }
    // Cleared only after a successful write, when memory and file agree; from here on, marks count
    // changes against this new state.
    store.changedKeys.clear();
    store.deleteAllPending = false;
    return true;
}

void PlayerPrefs::SetClock(Clock clock) {
    TheStore().clock = std::move(clock);
}

}  // namespace engine
