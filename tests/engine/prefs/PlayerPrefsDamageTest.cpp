// Files the store cannot use are kept aside byte for byte and replaced by a fresh database; locks
// and failures of the environment are reported and move nothing.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::PlayerPrefs;
using prefs_testing::PrefsFixture;
using prefs_testing::ReadBytes;
using prefs_testing::WriteBytes;

// A connection of the test's own, as another process would hold one.
class RawConnection {
public:
    // Expectations are used here because an ASSERT returns from its function, which a constructor
    // does not allow. SQLite normally hands out a connection even when opening fails, so the
    // destructor closes it in either case; closing a null one does nothing.
    explicit RawConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection_), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(connection_); }
    // A copy would hold the same connection and close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Runs one or more statements separated by semicolons. SQLite allocates the error text, so it
    // is freed here after the expectation has printed it; on success it stays null, which
    // sqlite3_free accepts.
    void Execute(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }

private:
    sqlite3* connection_ = nullptr;
};

// Makes bytes that look random but depend only on size and seed, so a failure repeats exactly. The
// unsigned seed may wrap round. Seed 1 starts with byte 0xC6, where an SQLite file starts with the
// letter S. Files within one test get different seeds, so that mixing them up shows.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Leaves a valid, closed database behind for a test to alter. A failed ASSERT returns from this
// helper alone, so the caller carries on after it.
void SaveOnePair(const std::filesystem::path& file, const std::string& key, int value) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt(key, value);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
}

class PlayerPrefsDamageTest : public PrefsFixture {
protected:
    // Builds the whole expected message, so a change to the wording, the reason or the chosen name
    // fails the comparison.
    std::string KeptMessage(const std::string& reason, const std::filesystem::path& kept) const {
        return "PlayerPrefs.Open: " + File().string() + " is not a usable preferences database (" +
               reason + "); kept it as " + kept.string() + " and started a fresh one";
    }

    // The store is open on an empty database that saves and reloads.
    void ExpectFreshWorkingStore() {
        // The cases that store a value in the preferences first use this key, so finding it would
        // mean that old content was carried over.
        EXPECT_FALSE(PlayerPrefs::HasKey("before"));
        PlayerPrefs::SetInt("after", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        // The message about the damaged file was expected and has been checked; from here on,
        // reopening the fresh database must log no error.
        log_.clear();
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
        EXPECT_TRUE(log_.errors().empty());
    }

    // Finds kept files and their companions by the mark in their names. The folder has to exist,
    // as the iterator throws otherwise, and the order of the result is unspecified; the callers
    // only ask whether it is empty.
    std::vector<std::filesystem::path> KeptCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                copies.push_back(entry.path());
        }
        return copies;
    }
};

// One kind of damage: makeFile prepares the live file and closes its own connections before the
// store opens it, and reason is the text expected in the message.
struct DamageCase {
    std::string name;
    std::function<void(const std::filesystem::path& file)> makeFile;
    std::string reason;
};

class DamagedFile : public PlayerPrefsDamageTest,
                    public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsKeptAsideUnchangedAndReplacedByAFreshDatabase) {
    // The damage is written before the store has had a chance to create the folder.
    std::filesystem::create_directories(File().parent_path());
    GetParam().makeFile(File());
    const std::string log = File().string() + "-wal";
    // Both files are read before Open, which moves them away and puts a new database under the
    // live name.
    const std::string original = ReadBytes(File());
    const std::string originalLog = ReadBytes(log);

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{KeptMessage(GetParam().reason, KeptCopy())});
    EXPECT_EQ(ReadBytes(KeptCopy()), original);
    // Reading a database in WAL mode creates its (empty) log, so only the contents are compared.
    EXPECT_EQ(ReadBytes(KeptCopy("-wal")), originalLog);
    ExpectFreshWorkingStore();
}

INSTANTIATE_TEST_SUITE_P(
    PlayerPrefs, DamagedFile,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const std::filesystem::path& file) { WriteBytes(file, Garbage(8192, 1)); },
                   "file is not a database"},
        DamageCase{"AnotherProgramsDatabase",
                   [](const std::filesystem::path& file) {
                       // This is a sound SQLite file, so it must be turned down for its tables and
                       // not for its bytes. The connection closes when the lambda ends, before the
                       // store opens the file.
                       RawConnection other(file);
                       other.Execute(
                           "CREATE TABLE scores(name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES('before', 1)");
                   },
                   "it is not a preferences database"},
        DamageCase{"NewerSchemaVersion",
                   [](const std::filesystem::path& file) {
                       SaveOnePair(file, "before", 1);
                       // The temporary connection is closed at the end of this statement, so it
                       // holds no lock when the store opens the file.
                       RawConnection(file).Execute("PRAGMA user_version=2");
                   },
                   "unknown schema version 2"},
        DamageCase{"RowOfUnknownType",
                   [](const std::filesystem::path& file) {
                       SaveOnePair(file, "before", 1);
                       // The key and value are plausible and only the type number 7 is unknown, so
                       // one odd row is enough to set the whole file aside.
                       RawConnection(file).Execute("INSERT INTO prefs VALUES('odd', 7, 1)");
                   },
                   "a stored value does not match its type"},
        DamageCase{"ValueOfTheWrongStorage",
                   [](const std::filesystem::path& file) {
                       SaveOnePair(file, "before", 1);
                       // SQLite lets a column hold text where a number was stored, so the store
                       // itself has to notice that the value no longer fits its recorded type.
                       RawConnection(file).Execute(
                           "UPDATE prefs SET value = 'one' WHERE key = 'before'");
                   },
                   "a stored value does not match its type"},
        DamageCase{"TruncatedDatabase",
                   [](const std::filesystem::path& file) {
                       ASSERT_TRUE(PlayerPrefs::Open(file));
                       PlayerPrefs::SetString("before", std::string(64 * 1024, 'x'));
                       ASSERT_TRUE(PlayerPrefs::Save());
                       PlayerPrefs::Close();
                       // The cut keeps the header at the start but drops later pages, so the file
                       // still passes for a database until its content is read.
                       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                   },
                   "database disk image is malformed"},
        DamageCase{"EmptyFileBesideALog",
                   [](const std::filesystem::path& file) {
                       // SQLite takes an empty file for a new database, so without a check of the
                       // log this one would open as if nothing had been lost.
                       WriteBytes(file, "");
                       WriteBytes(file.string() + "-wal", Garbage(5000, 6));
                   },
                   "the file is empty but its log is not"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(PlayerPrefsDamageTest, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    std::filesystem::create_directories(File().parent_path());
    const std::string first = Garbage(4096, 1), second = Garbage(4096, 2);
    WriteBytes(File(), first);
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::Close();
    // The store is closed first; this overwrites the fresh database that the first Open left under
    // the live name.
    WriteBytes(File(), second);

    log_.clear();
    ASSERT_TRUE(PlayerPrefs::Open(File()));  // the clock has not moved: same second, next number
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{KeptMessage("file is not a database", KeptCopy("-2"))});
    // The first copy is read again after the second move, which shows that it was not overwritten.
    EXPECT_EQ(ReadBytes(KeptCopy()), first);
    EXPECT_EQ(ReadBytes(KeptCopy("-2")), second);
    ExpectFreshWorkingStore();
}

TEST_F(PlayerPrefsDamageTest, CompanionFilesMoveWithTheDatabaseAndTheirNamesCountAsTaken) {
    std::filesystem::create_directories(File().parent_path());
    // Takes the name that the log would get beside the first kept name. The main name is still
    // free, but using it would mean overwriting this file or splitting the family.
    WriteBytes(KeptCopy("-wal"), "an unrelated file that happens to have the name");
    const std::string database = Garbage(4096, 3), log = Garbage(1000, 4);
    WriteBytes(File(), database);
    WriteBytes(File().string() + "-wal", log);
    WriteBytes(File().string() + "-shm", Garbage(100, 5));

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{KeptMessage("file is not a database", KeptCopy("-2"))});
    // The database skips the free first name so that it and its companions share the number 2.
    EXPECT_FALSE(std::filesystem::exists(KeptCopy()));
    EXPECT_EQ(ReadBytes(KeptCopy("-wal")), "an unrelated file that happens to have the name");
    EXPECT_EQ(ReadBytes(KeptCopy("-2")), database);
    EXPECT_EQ(ReadBytes(KeptCopy("-2-wal")), log);
    // The shared-memory index holds no data (SQLite rebuilds it from the log), and SQLite
    // rewrites it while it reads the file; it only has to move along.
    EXPECT_TRUE(std::filesystem::exists(KeptCopy("-2-shm")));
    ExpectFreshWorkingStore();
}

TEST_F(PlayerPrefsDamageTest, ALockedSaveFailsKeepsTheChangesAndSucceedsOnceReleased) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::SetString("gone", "soon");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Held through a pointer so that the test can close this connection at a chosen point, before
    // the store is reopened.
    auto other = std::make_unique<RawConnection>(File());
    // In WAL mode this lock stops other writers but not readers, which is why the store can still
    // be opened below while its saves fail.
    other->Execute("BEGIN EXCLUSIVE");
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::SetString("save", "{\"level\": 3}");
    PlayerPrefs::DeleteKey("gone");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{"PlayerPrefs.Save: " + File().string() +
                                       " is locked by another process (database is locked);"
                                       " the changes stay in memory"});
    // A failed save does not undo the edits in memory: the new value, the added key and the
    // deletion are still in effect.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("save"), "{\"level\": 3}");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    // A lock is not damage: a second store reading the file meanwhile sees the old values.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    // Closing dropped the edits that could not be saved, so the values of the first save, 1 and
    // "soon", are back.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("gone"), "soon");
    // The same edits are made again, as the reopened store knows nothing of them, and then fail
    // against the same lock.
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::SetString("save", "{\"level\": 3}");
    PlayerPrefs::DeleteKey("gone");
    EXPECT_FALSE(PlayerPrefs::Save());

    other->Execute("ROLLBACK");
    log_.clear();
    // Nothing is set again between the failed save and this one, so success here means that the
    // failed save kept its list of changes.
    EXPECT_TRUE(PlayerPrefs::Save());
    other.reset();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("save"), "{\"level\": 3}");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_TRUE(KeptCopies().empty());
}

TEST_F(PlayerPrefsDamageTest, AFileLockedAgainstReadersFailsOpenAndMovesNothing) {
    SaveOnePair(File(), "before", 1);
    // Taken before the lock and compared after the failed Open, to show that the file was not
    // touched.
    const std::string original = ReadBytes(File());
    auto other = std::make_unique<RawConnection>(File());
    other->Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");

    // Set while no database is open, so it lives in memory alone and must outlast the failed Open.
    PlayerPrefs::SetInt("pending", 5);
    EXPECT_FALSE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"PlayerPrefs.Open: " + File().string() +
                                                      " is locked by another process (database is"
                                                      " locked); nothing was loaded"});
    EXPECT_TRUE(KeptCopies().empty());
    EXPECT_EQ(ReadBytes(File()), original);
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 5);

    // Closing the connection is what finally releases the lock.
    other.reset();
    log_.clear();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    // Opening adds the stored values to those already in memory, so "before" comes from the file
    // while "pending" is still waiting to be saved.
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 5);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(PlayerPrefsDamageTest, AFolderThatCannotBeMadeIsReportedAndMovesNothing) {
    std::filesystem::create_directories(folder_);
    // A plain file stands where the path needs a folder, so creating the folder fails whatever
    // rights the user has.
    WriteBytes(folder_ / "data", "a file where the data folder should be");
    EXPECT_FALSE(PlayerPrefs::Open(File()));
    ASSERT_EQ(log_.errors().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
    // rest of the message is left open.
    EXPECT_EQ(log_.errors()[0].rfind(
                  "PlayerPrefs.Open: cannot create the folder " + File().parent_path().string(), 0),
              0u);
    EXPECT_EQ(ReadBytes(folder_ / "data"), "a file where the data folder should be");
    // With no database open a save must fail rather than claim success.
    EXPECT_FALSE(PlayerPrefs::Save());
}

// A kill while a damaged file is being moved aside leaves part of its family moved. Whichever
// part stayed under the live name is kept aside at the next open, so no byte of the old file or
// its log is dropped, and the store starts fresh.
struct InterruptedMove {
    std::string name;
    bool mainMoved;  // else the log was moved and the main file left
    std::string reason;
};

class InterruptedKeepAside : public PlayerPrefsDamageTest,
                             public ::testing::WithParamInterface<InterruptedMove> {};

TEST_P(InterruptedKeepAside, KeepsWhatWasLeftUnderANameOfItsOwn) {
    std::filesystem::create_directories(File().parent_path());
    // Size and seed both differ, so a log kept under the database's name, or the reverse, would
    // show.
    const std::string main = Garbage(8192, 7), log = Garbage(5000, 8);
    const std::string liveLog = File().string() + "-wal";
    // Sets up one of the two halfway states by hand: one file already has its kept name and the
    // other is still under the live name.
    if (GetParam().mainMoved) {
        WriteBytes(KeptCopy(), main);
        WriteBytes(liveLog, log);
    } else {
        WriteBytes(File(), main);
        WriteBytes(KeptCopy("-wal"), log);
    }

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    // The part that was moved earlier takes the first number, even when it is just the log, so
    // what was left goes to number 2.
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{KeptMessage(GetParam().reason, KeptCopy("-2"))});
    // The file moved earlier must stay unchanged under the first name while the other turns up
    // under the second, so the two halves end with different numbers.
    EXPECT_EQ(ReadBytes(GetParam().mainMoved ? KeptCopy() : KeptCopy("-2")), main);
    EXPECT_EQ(ReadBytes(GetParam().mainMoved ? KeptCopy("-2-wal") : KeptCopy("-wal")), log);
    ExpectFreshWorkingStore();
}

// A log without its database is recognised by that alone. In the other case the main file is
// garbage with no log beside it, so it gets the ordinary reason.
INSTANTIATE_TEST_SUITE_P(
    PlayerPrefs, InterruptedKeepAside,
    ::testing::Values(InterruptedMove{"MainMovedLogLeft", true,
                                      "the file is missing but its log is not"},
                      InterruptedMove{"LogMovedMainLeft", false, "file is not a database"}),
    [](const ::testing::TestParamInfo<InterruptedMove>& info) { return info.param.name; });

}  // namespace
