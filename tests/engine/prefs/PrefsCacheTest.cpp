// The store's page cache stays small however large the save it reads and writes, and the small
// cache loses nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PrefsDatabase.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::PrefsDatabase;
using engine::PrefsStatus;

// The cache's bound: its pages of this store's 64 KiB, with what SQLite keeps beside each page
// (its header, the page's own record) and beside the cache, generously.
constexpr std::int64_t kCacheBound = (PrefsDatabase::kPageCachePages + 1) * 65536 * 5 / 4;

std::string SaveText(char fill) {
    return std::string(3 * 1024 * 1024, fill);  // several times SQLite's default cache
}

TEST(PrefsCache, AStoreOfALargeSaveKeepsASmallPageCacheAndEveryByte) {
    const auto file = testing_support::ScratchFolder("prefs_tests") / "prefs.sqlite";
    std::filesystem::create_directories(file.parent_path());
    {
        PrefsDatabase::Opened opened = PrefsDatabase::Open(file);
        ASSERT_EQ(opened.outcome.status, PrefsStatus::Ok) << opened.outcome.reason;
        const engine::PrefMap values = {{"save", SaveText('a')}, {"volume", 0.5f}, {"level", 7}};
        ASSERT_EQ(opened.database->Write(false, {"save", "volume", "level"}, values).status,
                  PrefsStatus::Ok);
        EXPECT_LE(opened.database->pageCacheBytes(), kCacheBound);
    }
    PrefsDatabase::Opened reopened = PrefsDatabase::Open(file);
    ASSERT_EQ(reopened.outcome.status, PrefsStatus::Ok) << reopened.outcome.reason;
    EXPECT_LE(reopened.database->pageCacheBytes(), kCacheBound);
    EXPECT_EQ(reopened.pairs.at("save"), engine::PrefValue(SaveText('a')));
    EXPECT_EQ(reopened.pairs.at("level"), engine::PrefValue(7));

    // A save over it passes through the whole old value and writes a whole new one.
    engine::PrefMap values = reopened.pairs;
    values["save"] = SaveText('b');
    ASSERT_EQ(reopened.database->Write(false, {"save"}, values).status, PrefsStatus::Ok);
    EXPECT_LE(reopened.database->pageCacheBytes(), kCacheBound);
    reopened.database.reset();
    const PrefsDatabase::Opened last = PrefsDatabase::Open(file);
    ASSERT_EQ(last.outcome.status, PrefsStatus::Ok) << last.outcome.reason;
    EXPECT_EQ(last.pairs, values);
}

}  // namespace
