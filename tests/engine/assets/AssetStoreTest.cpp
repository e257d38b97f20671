// The asset store: writes only into its folders, atomically, and a failed write keeps the old
// file and leaves no temporary file behind.

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetStore;

using testing_support::ReadWholeFile;

// Every file below `folder`, relative to it, hidden temporary files included.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    // Directory links are not followed by this iterator and are not regular files, so a link adds
    // nothing to the list. Sorting is needed because the order of iteration is unspecified.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root lies one level below the scratch folder, so a path that climbs out with ".."
        // would land where a test can still look for it.
        scratch_ = testing_support::ScratchFolder("asset_store_tests");
        root_ = scratch_ / "assets";
        // This folder exists but no store here may write to it, so a refusal cannot be put down to
        // a missing folder.
        fs::create_directories(root_ / "Prefab/Enemy");
    }

    fs::path scratch_;
    fs::path root_;
    testing_support::LogCapture log_;
};

TEST_F(AssetStoreTest, WritesReplacesAndMakesTheFoldersBelowAWritableOne) {
    // Only Prefab exists so far. The writes have to make Weapon, and for the map also the s1 level
    // below the writable folder.
    AssetStore store(root_, {"Prefab/Weapon/", "Maps/main/"});
    ASSERT_TRUE(store.Write("Prefab/Weapon/sword.json", "old"));
    ASSERT_TRUE(store.Write("Prefab/Weapon/sword.json", "new"));
    ASSERT_TRUE(store.Write("Maps/main/s1/MapDesign1.json", "map"));
    EXPECT_EQ(ReadWholeFile(root_ / "Prefab/Weapon/sword.json"), "new");
    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign1.json"), "map");
    EXPECT_EQ(FilesBelow(root_), (std::vector<std::string>{"Maps/main/s1/MapDesign1.json",
                                                           "Prefab/Weapon/sword.json"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AssetStoreTest, RefusesEveryPathOutsideItsFoldersWithOneLineAndTouchesNothing) {
    fs::create_directories(root_ / "Prefab/Weapon");
    fs::create_directories(scratch_ / "elsewhere");
    // By its text a path through this link is inside the writable folder. Only following the link
    // shows that it leads elsewhere.
    fs::create_directory_symlink(scratch_ / "elsewhere", root_ / "Prefab/Weapon/link");
    AssetStore store(root_, {"Prefab/Weapon/"});
    // Each path fails for a reason of its own. Prefab/WeaponX.json begins with the same letters as
    // the writable folder, and the slash at the folder's end is what tells them apart.
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"../outside.json", "AssetStore: \"../outside.json\": \"..\" is not allowed"},
        {"Prefab/Weapon/../../x.json",
         "AssetStore: \"Prefab/Weapon/../../x.json\": \"..\" is not allowed"},
        {"/tmp/x.json", "AssetStore: \"/tmp/x.json\": absolute paths are not allowed"},
        {"Prefab/Enemy/slime.json",
         "AssetStore: \"Prefab/Enemy/slime.json\" is outside the folders it may write "
         "(Prefab/Weapon/)"},
        {"Prefab/Weapon/", "AssetStore: \"Prefab/Weapon/\": empty and \".\" names are not allowed"},
        {"Prefab/WeaponX.json",
         "AssetStore: \"Prefab/WeaponX.json\" is outside the folders it may write "
         "(Prefab/Weapon/)"},
        {"Prefab/Weapon/link/x.json",
         "AssetStore: \"Prefab/Weapon/link/x.json\" leads out of \"Prefab/Weapon/\""},
    };
    for (const auto& refused : cases) {
        // Without clearing, the lines of earlier cases would pile up and the comparison with a
        // single line would fail.
        log_.clear();
        EXPECT_FALSE(store.Write(refused.path, "bytes")) << refused.path;
        EXPECT_EQ(log_.errors(), std::vector<std::string>{refused.line});
    }
    EXPECT_TRUE(FilesBelow(scratch_ / "elsewhere").empty());
    EXPECT_FALSE(fs::exists(scratch_ / "outside.json"));
    EXPECT_TRUE(FilesBelow(root_).empty());
}

TEST_F(AssetStoreTest, AFailureBeforeTheRenameKeepsTheOldFileAndLeavesNoTemporaryFile) {
    AssetStore store(root_, {"Prefab/Skills/"});
    ASSERT_TRUE(store.Write("Prefab/Skills/thump.json", "old"));
    bool temporaryWasThere = false;
    // The hook runs when the temporary file is complete but not yet renamed. The text it returns
    // makes the write fail and ends up as the reason in the log.
    store.SetBeforeRenameHook([&]() -> std::optional<std::string> {
        // The temporary file sits next to its target under a hidden name. Reading "new" from it
        // proves that the bytes were written before the hook ran.
        temporaryWasThere = ReadWholeFile(root_ / "Prefab/Skills/.thump.json.tmp") == "new";
        return "disk full";
    });
    EXPECT_FALSE(store.Write("Prefab/Skills/thump.json", "new"));
    EXPECT_TRUE(temporaryWasThere);
    EXPECT_EQ(ReadWholeFile(root_ / "Prefab/Skills/thump.json"), "old");
    // Hidden files are listed as well, so a temporary file left behind would appear here.
    EXPECT_EQ(FilesBelow(root_), std::vector<std::string>{"Prefab/Skills/thump.json"});
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{
                  "AssetStore: could not write \"Prefab/Skills/thump.json\": disk full"});
}

}  // namespace
