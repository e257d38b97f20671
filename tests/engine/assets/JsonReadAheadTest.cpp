// Files read ahead on worker threads: each taken once, in any order, giving what reading and
// parsing the file on the spot gives; nothing is found outside the read-ahead's life, nor for a
// file it was not given; one made while another is alive reads nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/JsonReadAhead.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::JsonReadAhead;
using engine::JsonText;

class JsonReadAheadTest : public assets_testing::ResourceFolder {
protected:
    // Files a.json, b.json, ... with texts that tell them apart, one of them broken.
    std::vector<std::filesystem::path> WriteFiles(int count) const {
        std::vector<std::filesystem::path> files;
        for (int index = 0; index < count; ++index) {
            const std::string name = std::string(1, static_cast<char>('a' + index)) + ".json";
            Write(name, Text(index));
            files.push_back(root_ / name);
        }
        return files;
    }
    static std::string Text(int index) {
        if (index == 2) return R"({"broken": [1, 2)";
        return R"({"index": )" + std::to_string(index) + R"(, "items": ["x", {"y": null}]})";
    }

    // The taken read is what JsonText::Parse gives for the file's text.
    static void ExpectSameAsParsing(const std::optional<JsonReadAhead::Read>& read, int index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->failure.has_value());
        const JsonText::Parsed expected = JsonText::Parse(Text(index));
        EXPECT_EQ(read->parsed.tree, expected.tree);
        EXPECT_EQ(read->parsed.errorByte, expected.errorByte);
        EXPECT_EQ(read->parsed.error, expected.error);
    }
};

TEST_F(JsonReadAheadTest, EachFileIsTakenOnceInAnyOrderAsParsingItGives) {
    // More files than may wait at once, taken last first: the ones no worker has come to are
    // read by the one who asks.
    const int count = static_cast<int>(JsonReadAhead::kMaxWaiting) + 3;
    const std::vector<std::filesystem::path> files = WriteFiles(count);
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, {3, 0, 6, 1, 5, 2, 4}};
    for (const auto& order : orders) {
        const JsonReadAhead ahead(files);
        for (int index : order) ExpectSameAsParsing(JsonReadAhead::Take(files[index]), index);
        for (int index : order) EXPECT_FALSE(JsonReadAhead::Take(files[index]).has_value());
    }
}

TEST_F(JsonReadAheadTest, AFileThatCannotBeReadGivesItsReason) {
    const auto missing = root_ / "gone.json";
    const auto folder = root_ / "folder.json";
    std::filesystem::create_directories(folder);
    const JsonReadAhead ahead({missing, folder});
    const auto gone = JsonReadAhead::Take(missing);
    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->failure, "no such file");
    const auto notAFile = JsonReadAhead::Take(folder);
    ASSERT_TRUE(notAFile.has_value());
    EXPECT_EQ(notAFile->failure, "not a regular file");
}

TEST_F(JsonReadAheadTest, NothingIsFoundOutsideItsLifeOrForAFileNotGiven) {
    const std::vector<std::filesystem::path> files = WriteFiles(2);
    EXPECT_FALSE(JsonReadAhead::Take(files[0]).has_value());
    {
        const JsonReadAhead ahead({files[0]});
        EXPECT_FALSE(JsonReadAhead::Take(files[1]).has_value());
        {
            const JsonReadAhead inner({files[1]});  // reads nothing: the outer one is asked
            EXPECT_FALSE(JsonReadAhead::Take(files[1]).has_value());
        }
        ExpectSameAsParsing(JsonReadAhead::Take(files[0]), 0);
    }
    // Dropped untaken: nothing waits past the scope, and nothing is found after it.
    { const JsonReadAhead untaken(files); }
    EXPECT_FALSE(JsonReadAhead::Take(files[0]).has_value());
    const JsonReadAhead empty({});
    EXPECT_FALSE(JsonReadAhead::Take(files[0]).has_value());
}

// Trees handed over are freed by the workers before the read-ahead is gone (the asan run sees
// any left), or on the spot without one.
TEST_F(JsonReadAheadTest, TreesHandedOverAreFreed) {
    const auto deepTree = [] {
        nlohmann::ordered_json tree = {{"items", {1, "two", {{"three", {3.0, nullptr}}}}}};
        for (int level = 0; level < 200; ++level) tree = {{"inner", std::move(tree)}};
        return tree;
    };
    const std::vector<std::filesystem::path> files = WriteFiles(1);
    {
        const JsonReadAhead ahead(files);
        for (int index = 0; index < 5; ++index) JsonReadAhead::Free(deepTree());
        ExpectSameAsParsing(JsonReadAhead::Take(files[0]), 0);
    }
    JsonReadAhead::Free(deepTree());
}

}  // namespace
