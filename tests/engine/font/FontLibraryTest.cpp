#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/FontLibrary.h"
#include "engine/font/MappedFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// How often the process holds `file`: as open descriptors, and as mappings.
struct Holds {
    int descriptors = 0;
    int mappings = 0;
};

Holds HoldsOf(const fs::path& file) {
    const fs::path wanted = fs::canonical(file);
    Holds holds;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) == wanted) ++holds.descriptors;
    }
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (std::string_view(line).ends_with(" " + wanted.string())) ++holds.mappings;
    }
    return holds;
}

// Every size and style is a face of the one mapping: no size keeps a file open, and the file
// is mapped once for all of them and let go with the library.
TEST(FontLibrary, EverySizeAndStyleReadsTheOneMappingOfTheFile) {
    const auto font = engine::FontLibrary::FindChineseFont();
    ASSERT_TRUE(font) << "install fonts-wqy-microhei";
    const Holds before = HoldsOf(*font);
    {
        engine::FontLibrary library;
        ASSERT_TRUE(library.hasFont());
        int lastHeight = 0;
        for (int size : {12, 20, 28, 40}) {
            for (bool bold : {false, true}) {
                const engine::TextBitmap* run = library.Render("充能 Forge", size, bold, !bold);
                ASSERT_NE(run, nullptr) << size;
                EXPECT_GT(library.Advance(U'充', size, bold, !bold), 0.0f);
                if (!bold) {
                    EXPECT_GT(run->height, lastHeight) << "size " << size;
                    lastHeight = run->height;
                }
            }
        }
        const Holds open = HoldsOf(*font);
        EXPECT_EQ(open.descriptors, before.descriptors);
        EXPECT_EQ(open.mappings, before.mappings + 1);
    }
    const Holds after = HoldsOf(*font);
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_EQ(after.mappings, before.mappings);
}

TEST(MappedFile, MapsARegularFileAndRefusesTheRestWithTheReason) {
    const fs::path folder = testing_support::ScratchFolder("font_tests");
    fs::create_directories(folder);
    const std::string bytes = std::string("glyphs\0and tables", 17);
    std::ofstream(folder / "font.ttf", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.ttf", std::ios::binary);

    std::string failure;
    const std::optional<engine::MappedFile> mapped =
        engine::MappedFile::Open(folder / "font.ttf", failure);
    ASSERT_TRUE(mapped) << failure;
    EXPECT_EQ(std::string(static_cast<const char*>(mapped->data()), mapped->size()), bytes);
    EXPECT_EQ(HoldsOf(folder / "font.ttf").descriptors, 0);

    const struct {
        const char* file;
        const char* reason;
    } refused[] = {
        {"missing.ttf", "No such file or directory"},
        {"empty.ttf", "not a regular file with contents"},
        {".", "not a regular file with contents"},
    };
    for (const auto& [file, reason] : refused) {
        failure.clear();
        EXPECT_FALSE(engine::MappedFile::Open(folder / file, failure)) << file;
        EXPECT_EQ(failure, reason) << file;
    }
}

}  // namespace
