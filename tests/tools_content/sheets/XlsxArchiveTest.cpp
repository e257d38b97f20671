// The zip container's caps hold over all the entries read, not only each one: a workbook of many
// parts just under the entry cap (or one part read by many sheets) is refused too.

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"
#include "tests/tools_content/sheets/support/WorkbookFiles.h"
#include "tools/content/sheets/XlsxArchive.h"

namespace {

TEST(XlsxArchiveTest, AllTheEntriesReadTogetherAreCapped) {
    const auto folder = testing_support::ScratchFolder("xlsx_archive_tests");
    std::filesystem::create_directories(folder);
    const std::size_t part = XlsxArchive::kMaxEntryBytes - 1;
    sheets_testing::WriteZip(folder / "parts.zip", {{"big", std::string(part, ' ')}});
    const std::string bytes = sheets_testing::ReadFile(folder / "parts.zip");
    std::string why;
    const auto archive = XlsxArchive::Open(bytes, why);
    ASSERT_NE(archive, nullptr) << why;
    const std::size_t reads = XlsxArchive::kMaxTotalBytes / part;
    for (std::size_t read = 0; read < reads; ++read) {
        EXPECT_EQ(archive->Entry("big", why).value_or("").size(), part) << why;
    }
    EXPECT_FALSE(archive->Entry("big", why));
    EXPECT_EQ(why, "the parts read unpack to more than " +
                       std::to_string(XlsxArchive::kMaxTotalBytes) + " bytes");
    why.clear();
    EXPECT_FALSE(archive->Entry("missing", why));
    EXPECT_EQ(why, "") << "a missing entry is no fault of the file";
}

}  // namespace
