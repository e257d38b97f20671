// Byte requests by file and jar address, confined to the resource root, the packaged ClientRes
// beside it and the persistent data folder.

#include <gtest/gtest.h>

#include "engine/assets/WebRequest.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::WebRequest;

// Shared by the checks below, since a sibling folder, a climbing path and a link that leads out
// are all refused for this one reason.
constexpr const char* kOutside =
    "it lies outside the resource root, the packaged ClientRes and the data folder";

class WebRequestTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        // Must run first, because the writes below use the folders that the base class provides.
        ResourceFolder::SetUp();
        Write("ClientRes/Config/a.json", "{\"a\": 1}");
        // The length is given because the data starts with a zero byte; built from the bare
        // literal, the string would end there and be empty.
        Write(data_, "DLC/b.bin", std::string("\x00\x01\x02", 3));
        Write(outside_, "secret.txt", "secret");
        // By its path this file lies inside the root, but it leads outside. A check of the address
        // text alone would let it through.
        Link("ClientRes/escape.txt", outside_ / "secret.txt");
    }

    std::string Root() const { return root_.generic_string(); }

    // Runs the request to its end.
    std::shared_ptr<WebRequest> Read(const std::string& url) {
        // Get only starts the request; the one frame after it is enough to finish it, whether it
        // succeeds, fails or is refused.
        auto request = WebRequest::Get(url);
        Step();
        return request;
    }
};

TEST_F(WebRequestTest, FileAddressesInBothFoldersGiveTheirBytesAfterAFrame) {
    auto config = WebRequest::Get("file://" + Root() + "/ClientRes/Config/a.json");
    auto dlc = WebRequest::Get("file://" + data_.generic_string() + "/DLC/b.bin");
    // Nothing may be visible before a frame has passed: not done, progress 0 and no bytes.
    EXPECT_FALSE(config->isDone());
    EXPECT_EQ(config->progress(), 0.0f);
    EXPECT_TRUE(config->bytes().empty());

    Step();
    ASSERT_TRUE(config->isDone());
    EXPECT_EQ(config->progress(), 1.0f);
    // An empty error text is the sign of success; a failed request is done as well, so isDone
    // alone does not tell them apart.
    EXPECT_EQ(config->error(), "");
    EXPECT_EQ(config->text(), "{\"a\": 1}");
    ASSERT_TRUE(dlc->isDone());
    EXPECT_EQ(dlc->error(), "");
    EXPECT_EQ(std::vector<std::uint8_t>(dlc->bytes().begin(), dlc->bytes().end()),
              (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_TRUE(log_.errors().empty());
}

// A desktop build ships its bundles in "ClientRes" beside the resource root, which is where the
// bundle pipeline's addresses point; a sibling of it stays out of reach, and so does a link out.
TEST_F(WebRequestTest, ThePackagedClientResourcesBesideTheRootAreReadable) {
    // The packaged folder is a sibling of the resource root, not the ClientRes inside it that
    // SetUp fills.
    const auto beside = root_.parent_path();
    Write(beside, "ClientRes/Assetbundles_WebPlayer/ui.assetbundle", "bundle");
    Write(beside, "Elsewhere/other.txt", "other");
    Link(beside / "ClientRes/escape.txt", outside_ / "secret.txt");

    auto bundle = Read("file://" + beside.generic_string() +
                       "/ClientRes/Assetbundles_WebPlayer/ui.assetbundle");
    EXPECT_EQ(bundle->error(), "");
    EXPECT_EQ(bundle->text(), "bundle");
    // The three ways out of the packaged folder: a plain sibling, a link inside it, and a path
    // that begins in it and climbs out with "..".
    for (const auto* refused :
         {"/Elsewhere/other.txt", "/ClientRes/escape.txt", "/ClientRes/../Elsewhere/other.txt"}) {
        auto request = Read("file://" + beside.generic_string() + refused);
        EXPECT_NE(request->error().find(kOutside), std::string::npos) << refused;
    }
    // One line for each refusal and none for the bundle that was read.
    EXPECT_EQ(log_.errors().size(), 3u);
}

TEST_F(WebRequestTest, JarAddressesReadInsideTheResourceRoot) {
    // The part before "!/" names the resource root, which stands for the archive; the rest is a
    // path inside it.
    auto request = Read("jar:file://" + Root() + "!/ClientRes/Config/a.json");
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "{\"a\": 1}");
}

TEST_F(WebRequestTest, AMissingFileIsAnErrorTextWithoutALogLine) {
    const std::string url = "file://" + Root() + "/ClientRes/none.json";
    auto request = Read(url);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    // A missing file is an ordinary result that the caller reads from error(), so the log stays
    // empty. Refused addresses are logged as well.
    EXPECT_EQ(request->error(), "WebRequest: cannot read \"" + url + "\": no such file");
    EXPECT_TRUE(request->bytes().empty());
    EXPECT_TRUE(log_.errors().empty());
}

struct RefusedCase {
    const char* label;
    std::string url;  // "<root>", "<data>" and "<outside>" stand for those folders
    std::string reason;
};

class RefusedAddress : public WebRequestTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    // Fills in the folders when the test runs, since the case table is built before the fixture
    // has any.
    std::string Expand(std::string text) const {
        for (const auto& [marker, folder] :
             {std::pair{"<root>", root_}, {"<data>", data_}, {"<outside>", outside_}}) {
            const std::string name = marker;
            // Searches from the start again after each replacement, so repeated markers are all
            // replaced. It ends because the inserted path does not contain the marker itself.
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) {
                text.replace(at, name.size(), folder.generic_string());
            }
        }
        return text;
    }
};

TEST_P(RefusedAddress, IsDoneWithTheRefusalAsErrorAndOneLogLine) {
    const std::string url = Expand(GetParam().url);
    auto request = Read(url);
    ASSERT_TRUE(request->isDone());
    // The address appears as it was asked for, with the markers filled in but not resolved. The
    // same text must be in error() and in the log.
    const std::string expected = "WebRequest: refused \"" + url + "\": " + GetParam().reason;
    EXPECT_EQ(request->error(), expected);
    EXPECT_TRUE(request->bytes().empty());
    EXPECT_EQ(log_.errors(), std::vector<std::string>{expected});
}

// The two forms have rules of their own. A file address that climbs is judged by where it ends,
// while ".." after "!/" is refused as such. The data folder can be read by a file address but is
// not accepted as the archive of a jar address.
INSTANTIATE_TEST_SUITE_P(
    WebRequest, RefusedAddress,
    ::testing::Values(
        RefusedCase{"OtherScheme", "http://example.com/a.json",
                    "only file:// and jar:file:// addresses can be read"},
        RefusedCase{"RelativeFile", "file://ClientRes/Config/a.json",
                    "a file address needs an absolute path"},
        RefusedCase{"OutsideBothFolders", "file://<outside>/secret.txt", kOutside},
        RefusedCase{"ClimbingOutOfTheRoot", "file://<root>/../outside/secret.txt", kOutside},
        RefusedCase{"LinkOutOfTheRoot", "file://<root>/ClientRes/escape.txt", kOutside},
        RefusedCase{"JarWithoutSeparator", "jar:file://<root>/ClientRes/Config/a.json",
                    "a jar address needs \"!/\" before the path inside it"},
        RefusedCase{"JarOfAnotherArchive", "jar:file://<data>!/DLC/b.bin",
                    "the part before \"!/\" is not the packaged assets (the resource root)"},
        RefusedCase{"JarClimbingOut", "jar:file://<root>!/../outside/secret.txt",
                    "\"../outside/secret.txt\": \"..\" is not allowed"},
        RefusedCase{"JarLinkOutOfTheRoot", "jar:file://<root>!/ClientRes/escape.txt",
                    "it leads outside the resource root"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
