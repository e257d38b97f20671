// The zip library, loaded at its first use: the installed one has every function the bundles and
// workbooks call (one not found refuses the whole library), and is loaded once.

#include <gtest/gtest.h>

#include <string>

#include "framework/core/resource/ZipLibrary.h"

namespace {

TEST(ZipLibraryTest, TheInstalledLibraryHasEveryFunctionAndIsLoadedOnce) {
    std::string why;
    const ZipLibrary* zip = ZipLibrary::Get(why);
    ASSERT_NE(zip, nullptr) << why;
    EXPECT_TRUE(why.empty());
    EXPECT_EQ(ZipLibrary::Get(why), zip);
}

TEST(ZipLibraryTest, ALibraryWithoutItsFunctionsIsRefusedWithTheReason) {
    std::string why;
    EXPECT_EQ(ZipLibrary::Load("libc.so.6", why), nullptr);
    EXPECT_EQ(why, "libc.so.6 has no zip_open");
}

}  // namespace
