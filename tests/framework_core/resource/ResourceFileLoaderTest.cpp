/*
 * Checks how ResourceFileLoader queues and answers file reads, and how ResourcePath turns a bare
 * file name into the address that is read. The tests put real files into the scratch folder,
 * request them by name and call Frame, which moves the engine on and then lets the loader collect
 * finished reads. Each callback leaves one line in `done`, so its order and length show what ended
 * and when.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/core/resource/ResourceFileLoader.h"
#include "framework/core/resource/ResourcePath.h"
#include "tests/framework_core/resource/BundleFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class FileLoader : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        std::filesystem::create_directories(mFolder / "ClientRes/Config");
    }
    // A finished file is noted as "<name>:<contents>", a failed one as "<name>:Error".
    ResourceFileCallback Note() {
        return [this](const std::shared_ptr<ResourceFile>& file) {
            done.push_back(file->mFileName + ":" +
                           (file->mProgress == enumResourceFileProgress::Complete
                                ? file->mData
                                : std::string("Error")));
        };
    }
    // The engine steps first, so a read that ends in this frame is already finished when the
    // loader looks at it.
    void Frame() {
        Step();
        loader.Update();
    }

    ResourceFileLoader loader;
    Lines done;
};

TEST_F(FileLoader, TenReadsRunAtOnceAndTheEleventhWaitsForOneToEnd) {
    for (int i = 0; i < 11; ++i) {
        std::ofstream(mFolder / "ClientRes/Config" / ("f" + std::to_string(i) + ".json")) << i;
        loader.RequestResourceFile("f" + std::to_string(i) + ".json", Note());
    }
    // Reads start inside the request itself, before any frame: ten are running and only the
    // eleventh has to queue.
    EXPECT_EQ(loader.loadingCount(), 10u);
    EXPECT_EQ(loader.waitingCount(), 1u);
    Frame();  // the ten end; the eleventh starts at the next pass
    EXPECT_EQ(done.size(), 10u);
    EXPECT_EQ(done.front(), "f0.json:0");
    EXPECT_EQ(loader.waitingCount(), 1u);
    // This pass only starts f10. Its contents arrive with the next frame, which makes three frames
    // for eleven files.
    Frame();
    EXPECT_EQ(loader.loadingCount(), 1u);
    Frame();
    EXPECT_EQ(done.back(), "f10.json:10");
    EXPECT_EQ(loader.loadingCount() + loader.waitingCount(), 0u);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(FileLoader, EveryRequestEndsInItsCallbackFailuresWithError) {
    // Refused names end at once, in the pass their own request starts.
    loader.RequestResourceFile("", Note());
    loader.RequestResourceFile("two\r\nlines.json", Note());
    EXPECT_EQ(done, (Lines{":Error", "two\r\nlines.json:Error"}));
    // Two copies of the line, one for the empty name and one for the name with a line break.
    EXPECT_EQ(log.errors(), (Lines(2, "The Resource Path is Error!")));
    loader.RequestResourceFile("missing.json", Note());
    // A well-formed name is not checked against the disk up front, so the missing file is still
    // pending here and fails only in the next frame.
    EXPECT_EQ(done.size(), 2u);
    log.clear();
    Frame();
    EXPECT_EQ(done.back(), "missing.json:Error");
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].starts_with("WebRequest: cannot read \"file://"));
}

TEST_F(FileLoader, AddressesFollowTheExtensionAndTheDownloadableContentFolder) {
    const std::string data = mFolder.generic_string();
    struct Case {
        const char* name;
        std::string address;
    };
    for (const Case& c :
         {Case{"a.assetbundle",
               "file://" + data + "/ClientRes/Assetbundles_WebPlayer/a.assetbundle"},
          Case{"t.json", "file://" + data + "/ClientRes/Config/t.json"},
          Case{"t.xml", "file://" + data + "/ClientRes/Config/t.xml"},
          Case{"s.txt", "file://" + data + "/ClientRes/Config/Script/s.txt"},
          Case{"s.cs", "file://" + data + "/ClientRes/Config/Script/s.cs"},
          Case{"s.qbx", "file://" + data + "/ClientRes/Config/Script/s.qbx"},
          Case{"plain", "plain"}}) {
        // The extension picks the folder. A name without a known one, such as "plain", comes back
        // unchanged.
        EXPECT_EQ(ResourcePath::URI(c.name), c.address) << c.name;
    }
    const std::string persistent = (mFolder / "data").generic_string();
    EXPECT_EQ(ResourcePath::DLCPath(), persistent + "/DLC");
    EXPECT_FALSE(ResourcePath::IsFileExists("t.json"));
    std::ofstream(mFolder / "ClientRes/Config/t.json") << "{}";
    EXPECT_TRUE(ResourcePath::IsFileExists("t.json"));
    log.clear();
    EXPECT_FALSE(ResourcePath::IsFileExists(""));
    EXPECT_EQ(log.errors(), (Lines{"File name is null or empty."}));

    // With the downloadable content on, a copy there wins, whatever the extension.
    std::filesystem::create_directories(mFolder / "data/DLC");
    std::ofstream(mFolder / "data/DLC/t.json") << "{\"dlc\": 1}";
    ResourcePath::SetUseDLC(true);
    EXPECT_EQ(ResourcePath::URI("t.json"), "file://" + persistent + "/DLC/t.json");
    // The folder holds no copy of this bundle, so it keeps its normal address even with the switch
    // on.
    EXPECT_EQ(ResourcePath::URI("a.assetbundle"),
              "file://" + data + "/ClientRes/Assetbundles_WebPlayer/a.assetbundle");
    loader.RequestResourceFile("t.json", Note());
    Frame();
    // The switch is static and would carry over into later tests, so it is turned off again before
    // the result is checked.
    ResourcePath::SetUseDLC(false);
    EXPECT_EQ(done, (Lines{"t.json:{\"dlc\": 1}"}));
}

}  // namespace
}  // namespace framework_test
