#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

// "CFPR": marks a file as this store's, so a database made by something else is not taken as ours.
constexpr int kApplicationId = 0x43465052;
constexpr int kSchemaVersion = 1;

// Values of the `type` column; they are part of the file format.
constexpr std::int64_t kIntType = 0;
constexpr std::int64_t kFloatType = 1;
constexpr std::int64_t kStringType = 2;

// The save is one large text: with 64 KiB pages a save of half a megabyte is about eight log
// frames, each one write, where 4 KiB pages make more than a hundred. Set when a file is made;
// files made before keep their page size.
constexpr int kPageSize = 65536;
// Frames the log may hold before a save copies them into the file (a passive checkpoint, which
// never waits for a reader): 4 MiB of log, a few saves' worth, so that most saves cost one
// append and one sync of the log. Replaces SQLite's own checkpoint after every 1000 pages.
constexpr int kCheckpointFrames = 64;

struct CloseConnection {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

class Statement {
public:
    Statement(sqlite3* connection, const char* sql)
        : prepareResult_(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr)) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepareResult() const { return prepareResult_; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareResult_;
};

PrefsStatus Classify(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_OK:
            return PrefsStatus::Ok;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefsStatus::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return PrefsStatus::Damaged;
        default:
            return PrefsStatus::Failed;
    }
}

PrefsOutcome FailureOf(sqlite3* connection, int resultCode) {
    return {Classify(resultCode),
            connection ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode)};
}

PrefsOutcome Damaged(std::string reason) {
    return {PrefsStatus::Damaged, std::move(reason)};
}

PrefsOutcome Execute(sqlite3* connection, const char* sql) {
    const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    return result == SQLITE_OK ? PrefsOutcome{} : FailureOf(connection, result);
}

// Runs a statement that yields one integer, such as a pragma.
PrefsOutcome QueryInt(sqlite3* connection, const char* sql, std::int64_t& result) {
    Statement statement(connection, sql);
    if (statement.prepareResult() != SQLITE_OK)
        return FailureOf(connection, statement.prepareResult());
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_ROW) return FailureOf(connection, step);
    result = sqlite3_column_int64(statement.get(), 0);
    return {};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};  // SQLite may answer an empty text with no pointer
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// Walks the whole file, so damage anywhere is found now rather than by a later save.
PrefsOutcome CheckIntegrity(sqlite3* connection) {
    Statement check(connection, "PRAGMA quick_check(1)");
    if (check.prepareResult() != SQLITE_OK) return FailureOf(connection, check.prepareResult());
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return FailureOf(connection, step);
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return {};
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report is one log line
    return Damaged(verdict);
}

// Tells an empty file (new, or made by a crash before its first commit) from one of ours and
// from anything else. Reads only.
PrefsOutcome CheckSchema(sqlite3* connection, bool& empty) {
    std::int64_t applicationId = 0, version = 0, objects = 0;
    for (auto [sql, result] : {std::pair{"PRAGMA application_id", &applicationId},
                               std::pair{"PRAGMA user_version", &version},
                               std::pair{"SELECT count(*) FROM sqlite_master", &objects}}) {
        if (PrefsOutcome outcome = QueryInt(connection, sql, *result);
            outcome.status != PrefsStatus::Ok) {
            return outcome;
        }
    }
    empty = applicationId == 0 && version == 0 && objects == 0;
    if (empty || (applicationId == kApplicationId && version == kSchemaVersion)) return {};
    if (applicationId != kApplicationId) return Damaged("it is not a preferences database");
    return Damaged("unknown schema version " + std::to_string(version));
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case kIntType: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const std::int64_t value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<int>::min() ||
                value > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            return PrefValue(static_cast<int>(value));
        }
        case kFloatType: {
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage != SQLITE_FLOAT) return std::nullopt;
            const double value = sqlite3_column_double(row, 2);
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
            return static_cast<float>(value);
        }
        case kStringType: {
            if (storage != SQLITE_TEXT) return std::nullopt;
            return ColumnText(row, 2);
        }
        default:
            return std::nullopt;
    }
}

PrefsOutcome LoadPairs(sqlite3* connection, PrefMap& pairs) {
    Statement rows(connection, "SELECT key, type, value FROM prefs");
    if (rows.prepareResult() == SQLITE_ERROR) return Damaged(sqlite3_errmsg(connection));
    if (rows.prepareResult() != SQLITE_OK) return FailureOf(connection, rows.prepareResult());
    int step;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::optional<PrefValue> value = ReadValue(rows.get());
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || !value) {
            return Damaged("a stored value does not match its type");
        }
        pairs.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
    }
    return step == SQLITE_DONE ? PrefsOutcome{} : FailureOf(connection, step);
}

PrefsOutcome UseDurableLog(sqlite3* connection) {
    Statement mode(connection, "PRAGMA journal_mode=WAL");
    if (mode.prepareResult() != SQLITE_OK) return FailureOf(connection, mode.prepareResult());
    const int step = sqlite3_step(mode.get());
    if (step != SQLITE_ROW) return FailureOf(connection, step);
    if (const std::string name = ColumnText(mode.get(), 0); name != "wal") {
        return {PrefsStatus::Failed,
                "cannot use write-ahead logging (journal mode is " + name + ")"};
    }
    return Execute(connection, "PRAGMA synchronous=FULL");
}

PrefsOutcome CreateSchema(sqlite3* connection) {
    // IF NOT EXISTS: another process may have made the table since this one found the file empty.
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) +
        ";"
        "COMMIT;";
    PrefsOutcome outcome = Execute(connection, sql.c_str());
    if (outcome.status != PrefsStatus::Ok && !sqlite3_get_autocommit(connection)) {
        Execute(connection, "ROLLBACK");
    }
    return outcome;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // The strings outlive the statement's step, so SQLite need not copy a large save.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(statement, 2, kIntType);
        sqlite3_bind_int64(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int64(statement, 2, kFloatType);
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        sqlite3_bind_int64(statement, 2, kStringType);
        BindText(statement, 3, std::get<std::string>(value));
    }
}

// Steps a prepared statement that yields no rows, then makes it ready for the next run with no
// text of ours still bound.
PrefsOutcome Run(sqlite3* connection, sqlite3_stmt* statement) {
    const int step = sqlite3_step(statement);
    PrefsOutcome outcome = step == SQLITE_DONE ? PrefsOutcome{} : FailureOf(connection, step);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return outcome;
}

// SQLite deletes the log of an empty or missing database file as stale. This store's file gets
// its first page before any log exists, and a file is only moved away after its log, so such a
// log was not left by it in use: it holds what a kill interrupted, and is kept aside instead.
std::optional<std::string> OrphanedLog(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code missing;
    const std::uintmax_t logSize = std::filesystem::file_size(log, missing);
    if (missing || logSize == 0) return std::nullopt;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, missing);
    if (missing) return "the file is missing but its log is not";
    if (fileSize == 0) return "the file is empty but its log is not";
    return std::nullopt;
}

}  // namespace

struct PrefsDatabase::Statements {
    explicit Statements(sqlite3* connection)
        : begin(connection, "BEGIN IMMEDIATE"),
          commit(connection, "COMMIT"),
          rollback(connection, "ROLLBACK"),
          removeAll(connection, "DELETE FROM prefs"),
          remove(connection, "DELETE FROM prefs WHERE key = ?1"),
          upsert(connection,
                 "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
                 " ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3") {}

    // SQLite's result of the first statement that could not be prepared, or SQLITE_OK.
    int prepareResult() const {
        for (const Statement* statement :
             {&begin, &commit, &rollback, &removeAll, &remove, &upsert}) {
            if (statement->prepareResult() != SQLITE_OK) return statement->prepareResult();
        }
        return SQLITE_OK;
    }

    Statement begin, commit, rollback, removeAll, remove, upsert;
};

PrefsDatabase::PrefsDatabase(sqlite3* connection, std::unique_ptr<Statements> statements)
    : connection_(connection), statements_(std::move(statements)) {}

PrefsDatabase::Opened PrefsDatabase::Open(const std::filesystem::path& file) {
    if (std::optional<std::string> orphaned = OrphanedLog(file))
        return {Damaged(std::move(*orphaned)), nullptr, {}};
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (opened != SQLITE_OK) return {FailureOf(raw, opened), nullptr, {}};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
    // Closing the last connection would copy the log into the file and remove it: not before the
    // file has been accepted, so a rejected one is kept aside with its log as they were found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Opened result;
    bool empty = false;
    result.outcome = Execute(raw, ("PRAGMA cache_size=" + std::to_string(kPageCachePages)).c_str());
    if (result.outcome.status == PrefsStatus::Ok) result.outcome = CheckIntegrity(raw);
    if (result.outcome.status == PrefsStatus::Ok) result.outcome = CheckSchema(raw, empty);
    if (result.outcome.status == PrefsStatus::Ok && !empty)
        result.outcome = LoadPairs(raw, result.pairs);
    // The page size must be chosen before the file gets its first page, which the log mode writes.
    if (result.outcome.status == PrefsStatus::Ok && empty)
        result.outcome = Execute(raw, ("PRAGMA page_size=" + std::to_string(kPageSize)).c_str());
    if (result.outcome.status == PrefsStatus::Ok) result.outcome = UseDurableLog(raw);
    if (result.outcome.status == PrefsStatus::Ok && empty) result.outcome = CreateSchema(raw);
    std::unique_ptr<Statements> statements;
    if (result.outcome.status == PrefsStatus::Ok) {
        statements = std::make_unique<Statements>(raw);
        if (const int prepared = statements->prepareResult(); prepared != SQLITE_OK)
            result.outcome = FailureOf(raw, prepared);
    }
    if (result.outcome.status != PrefsStatus::Ok) {
        result.pairs.clear();
        return result;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.database.reset(new PrefsDatabase(connection.release(), std::move(statements)));
    sqlite3_wal_hook(raw, &PrefsDatabase::CountLogFrames, result.database.get());
    return result;
}

int PrefsDatabase::CountLogFrames(void* database, sqlite3*, const char*, int frames) {
    static_cast<PrefsDatabase*>(database)->logFrames_ = frames;
    return SQLITE_OK;
}

void PrefsDatabase::CheckpointWhenDue() {
    if (logFrames_ < kCheckpointFrames) return;
    int logged = 0, copied = 0;
    // A checkpoint that cannot finish now (a reader holds old frames) is retried after a later
    // save; what it would copy is safe in the synced log meanwhile.
    if (sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged,
                                  &copied) == SQLITE_OK &&
        logged == copied) {
        logFrames_ = 0;
    }
}

std::int64_t PrefsDatabase::pageCacheBytes() const {
    int current = 0, highest = 0;
    sqlite3_db_status(connection_, SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
    return current;
}

PrefsDatabase::~PrefsDatabase() {
    statements_.reset();  // a connection with statements left is not closed
    sqlite3_close(connection_);
}

PrefsOutcome PrefsDatabase::WriteChanges(bool deleteAll,
                                         const std::unordered_set<std::string>& changedKeys,
                                         const PrefMap& values) {
    if (deleteAll) {
        if (PrefsOutcome outcome = Run(connection_, statements_->removeAll.get());
            outcome.status != PrefsStatus::Ok) {
            return outcome;
        }
    }
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        sqlite3_stmt* statement =
            found == values.end() ? statements_->remove.get() : statements_->upsert.get();
        BindText(statement, 1, key);
        if (found != values.end()) BindValue(statement, found->second);
        if (PrefsOutcome outcome = Run(connection_, statement); outcome.status != PrefsStatus::Ok)
            return outcome;
    }
    return {};
}

PrefsOutcome PrefsDatabase::Write(bool deleteAll,
                                  const std::unordered_set<std::string>& changedKeys,
                                  const PrefMap& values) {
    if (PrefsOutcome begun = Run(connection_, statements_->begin.get());
        begun.status != PrefsStatus::Ok) {
        return begun;
    }
    PrefsOutcome outcome = WriteChanges(deleteAll, changedKeys, values);
    if (outcome.status == PrefsStatus::Ok) outcome = Run(connection_, statements_->commit.get());
    if (outcome.status != PrefsStatus::Ok && !sqlite3_get_autocommit(connection_)) {
        Run(connection_, statements_->rollback.get());
    }
    if (outcome.status == PrefsStatus::Ok) CheckpointWhenDue();
    return outcome;
}

}  // namespace engine
