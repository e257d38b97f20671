#pragma once
// The SQLite file behind PlayerPrefs: one table of typed pairs, read whole when it is opened and
// changed by one transaction per save. It holds no values of its own; PlayerPrefs decides what to
// write.
//
// File format: table `prefs(key TEXT PRIMARY KEY, type INTEGER, value)` WITHOUT ROWID, where
// `type` is 0 for int (value INTEGER), 1 for float (value REAL, the float widened exactly; SQLite
// stores NaN as NULL, so NULL reads back as NaN) and 2 for string (value TEXT, any bytes).
// `PRAGMA application_id` marks the file as ours and `PRAGMA user_version` is the schema version.
//
// Journal mode is WAL with synchronous=FULL: a commit appends to the log and syncs it before it
// returns, so it is durable and all-or-nothing; the database file itself is only rewritten by
// checkpoints, which replay from the synced log and restart after a crash. WAL is chosen over
// DELETE because readers never wait for a writer: a save in progress elsewhere does not stop Open
// from loading the player's values, only our own save has to wait for the lock.
//
// Pages are 64 KiB (in files this store makes), so a large save is a few log frames; the log is
// copied into the file by a checkpoint of our own once it holds a few saves (kCheckpointFrames
// in the source), after the save that filled it, never in the middle of one.
//
// A changed value is written by an upsert (INSERT ... ON CONFLICT DO UPDATE), not by INSERT OR
// REPLACE: over a stored value of the same length SQLite overwrites the value page by page and
// marks only the pages whose bytes differ, so a save whose text changed in a few numbers appends
// a frame or two to the log. A replace deletes the row first, which frees every page of the old
// value and takes new ones: the whole text, the file header and the free-page list each time.
// The statements a save runs are prepared once, when the file is opened.
//
// The connection's page cache is small (kPageCachePages, against SQLite's 2000 KiB): the
// pairs are read once, into PlayerPrefs, and a save writes what changed to the log, so a cached
// page is hardly ever read again. A save larger than the cache spills its pages to the log
// before the commit, which is where they go anyway.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

// How an operation on the file ended.
enum class PrefsStatus {
    Ok,
    Locked,   // another connection held the lock past the busy timeout; retrying later may work
    Damaged,  // the contents cannot be used: not a database, malformed, or not our schema
    Failed,   // anything else (permissions, disk full, I/O); the contents were not judged
};

struct PrefsOutcome {
    PrefsStatus status = PrefsStatus::Ok;
    std::string reason;  // SQLite's message or ours; empty when Ok
};

class PrefsDatabase {
public:
    // Long enough to wait out another process's save of a large value, short enough that a frame
    // that saves does not hang for long when the lock is held for good.
    static constexpr int kBusyTimeoutMilliseconds = 300;
    // What one save of half a megabyte passes through (the old value's pages, which it frees,
    // and the new one's) without spilling pages to the log before its commit: 1 MiB of this
    // store's 64 KiB pages. Counted in pages, since SQLite works a size in KiB out with the page
    // size it had before it read the file's (4 KiB): its default of 2000 KiB would allow about
    // 490 of this store's pages.
    static constexpr int kPageCachePages = 16;

    struct Opened {
        PrefsOutcome outcome;
        std::unique_ptr<PrefsDatabase> database;  // set when outcome is Ok
        PrefMap pairs;                            // every stored pair, when outcome is Ok
    };

    // Opens the file, creating an empty one when there is none, checks it (without changing a
    // file it does not accept, so a damaged one can be kept aside as found) and loads every pair.
    static Opened Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: when deleteAll is set every stored pair is removed first, then each key of
    // changedKeys is written from `values`, or deleted when `values` no longer holds it. On any
    // failure the transaction is rolled back and the file keeps its previous contents.
    PrefsOutcome Write(bool deleteAll, const std::unordered_set<std::string>& changedKeys,
                       const PrefMap& values);

    // The memory the connection's page cache holds now, in bytes.
    std::int64_t pageCacheBytes() const;

private:
    struct Statements;

    PrefsDatabase(sqlite3* connection, std::unique_ptr<Statements> statements);
    // SQLite's call after each commit with the frames the log holds.
    static int CountLogFrames(void* database, sqlite3* connection, const char* name, int frames);
    PrefsOutcome WriteChanges(bool deleteAll, const std::unordered_set<std::string>& changedKeys,
                              const PrefMap& values);
    void CheckpointWhenDue();

    sqlite3* connection_;
    std::unique_ptr<Statements> statements_;  // finalized before the connection is closed
    int logFrames_ = 0;
};

}  // namespace engine
