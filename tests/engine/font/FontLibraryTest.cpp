#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/FontLibrary.h"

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

// Every size and style is read through the one open file: no size opens it again or maps it,
// and it is let go with the library.
TEST(FontLibrary, EverySizeAndStyleReadsTheOneOpenFile) {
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
        EXPECT_EQ(open.descriptors, before.descriptors + 1);
        EXPECT_EQ(open.mappings, before.mappings);
    }
    const Holds after = HoldsOf(*font);
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_EQ(after.mappings, before.mappings);
}

// The library reads every size and style through one face it sets as each question needs, so a
// question must be answered as if nothing had been asked before it: a run rendered after others
// at other sizes and styles has the pixels a fresh library gives it, and so have the metrics.
TEST(FontLibrary, EachSizeAndStyleIsAnsweredAsIfAskedFirst) {
    const struct Ask {
        const char* text;
        int size;
        bool bold;
        bool italic;
    } asks[] = {
        {"充能 Forge", 24, false, false}, {"充能 Forge", 12, false, false},
        {"充能 Forge", 24, true, false},  {"Wave 3/10", 40, false, true},
        {"Forge 充能", 24, false, false}, {"金币 +125", 12, true, true},
        {"Wave 4/10", 40, false, false},  {"金币 +125", 18, false, false},
    };
    engine::FontLibrary shared;
    ASSERT_TRUE(shared.hasFont()) << "install fonts-wqy-microhei";
    for (const Ask& ask : asks) {
        const std::string label = std::string(ask.text) + " at " + std::to_string(ask.size) +
                                  (ask.bold ? " bold" : "") + (ask.italic ? " italic" : "");
        engine::FontLibrary fresh;
        const engine::TextBitmap* expected = fresh.Render(ask.text, ask.size, ask.bold, ask.italic);
        ASSERT_NE(expected, nullptr) << label;
        // The shared library is asked the advance first and the line's metrics last, so each
        // question of this ask follows one of another size or style.
        EXPECT_EQ(shared.Advance(U'能', ask.size, ask.bold, ask.italic),
                  fresh.Advance(U'能', ask.size, ask.bold, ask.italic))
            << label;
        const engine::TextBitmap* run = shared.Render(ask.text, ask.size, ask.bold, ask.italic);
        ASSERT_NE(run, nullptr) << label;
        EXPECT_EQ(run->width, expected->width) << label;
        EXPECT_EQ(run->height, expected->height) << label;
        EXPECT_TRUE(run->alpha == expected->alpha) << label;
        EXPECT_EQ(shared.LineHeight(ask.size), fresh.LineHeight(ask.size)) << label;
        EXPECT_EQ(shared.Ascent(ask.size), fresh.Ascent(ask.size)) << label;
        shared.EndFrame();
    }
}

}  // namespace
