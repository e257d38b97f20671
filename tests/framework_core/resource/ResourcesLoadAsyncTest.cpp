/*
 * Writes small asset files, asks a ResourcesLoadAsync for them in batches and drives the loader by
 * hand. LoadResCollect queues a batch, Step lets the pending requests move on, and the Update
 * after it counts what has finished and runs the batch's callback. The tests therefore alternate
 * Step and Update, and read the loaded entries by name inside the callback. Problems are checked
 * through the captured log, since a refused request or a throwing callback must not stop later
 * batches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "framework/core/resource/ResourcesLoadAsync.h"
#include "tests/framework_core/resource/BundleFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class Collections : public BundleTest {
protected:
    static ResTablePtr Entry(std::string name, std::string path, bool binary = false) {
        auto entry = std::make_shared<ResTable>();
        entry->name = std::move(name);
        entry->mPath = std::move(path);
        entry->mIsBinary = binary;
        return entry;
    }
    ResourcesLoadAsync loader;
};

TEST_F(Collections, ProgressRisesFromZeroToOneAndTheCallbackRunsOnce) {
    Write("Prefab/Hero.json", R"({"name": "Hero"})");
    Write("Texts/note.txt", "hello");
    Write("raw.bin", "bytes");
    auto note = Entry("note", "Texts/note");
    // The callback reads this entry through assetAs with the same type, so the kind is set before
    // the request goes out.
    note->mKind = &engine::TextAsset::Kind();
    int calls = 0;
    std::vector<std::string> found;
    const auto collection = loader.LoadResCollect(
        {Entry("hero", "Prefab/Hero"), note,
         Entry("raw", "file://" + (mFolder / "assets/raw.bin").generic_string(), true),
         Entry("hero", "Prefab/Hero")},
        [&](ResPackage& package) {
            ++calls;
            EXPECT_EQ(package.entries().size(), 4u);
            found.push_back(package.GetResource("hero")->mRequest->asset()->name());
            found.push_back(
                package.GetResource("note")->mRequest->assetAs<engine::TextAsset>()->text());
            found.push_back(package.GetResource("raw")->mwww->text());
            // An unknown name answers null and logs the single error that is compared after the
            // callback has run.
            EXPECT_EQ(package.GetResource("ghost"), nullptr);
        });
    ASSERT_TRUE(collection);
    // The total counts entries and not distinct files: hero is listed twice and still adds 2 of
    // the 4.
    EXPECT_EQ(collection->totalProcess(), 4.0f);
    loader.Update();
    EXPECT_EQ(collection->nowProcess() / collection->totalProcess(), 0.0f);
    EXPECT_EQ(calls, 0);
    Step();
    loader.Update();
    EXPECT_EQ(collection->nowProcess() / collection->totalProcess(), 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(found, (Lines{"Hero", "hello", "bytes"}));
    EXPECT_EQ(log.errors(), (Lines{"获取资源:ghost失败!"}));
    Step();
    loader.Update();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader.runningCount(), 0u);
}

TEST_F(Collections, BadRequestsAndAFailingCallbackAreReportedAndTheLoaderGoesOn) {
    EXPECT_EQ(loader.LoadResCollect(std::vector<ResTablePtr>{}, nullptr), nullptr);
    Write("Prefab/A.json", R"({"name": "A"})");
    int second = 0;
    loader.LoadResCollect({Entry("", "Prefab/A"), Entry("a", "Prefab/A")},
                          [](ResPackage&) { throw std::runtime_error("boom"); });
    // Queued after the batch whose callback throws, so a count of 1 shows that the exception
    // stayed inside that batch.
    loader.LoadResCollect(Entry("a", "Prefab/A"), [&](ResPackage&) { ++second; });
    Step();
    loader.Update();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(log.errors(), (Lines{"资源请求项必须要有值.", "资源请求字段不能为空.",
                                   "资源回调出错! Message:boom"}));
}

}  // namespace
}  // namespace framework_test
