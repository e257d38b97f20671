/*
 * Tests batches of local loads: a LoadResCache lists files by name, ResourceLocalLoad starts one
 * load per path and counts the batches using it, and Update calls a batch back once all its files
 * are finished. FakeLocalLoads stands in for the engine, so a test decides when each path ends and
 * polls in between. The callback then turns the cache's list into its name map, and DeleteRes
 * gives the batch's counts back. One last test runs the real EngineLocalLoads.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/resource/LoadResCache.h"
#include "framework/core/resource/ResourceLocalLoad.h"
#include "tests/framework_core/resource/FakeLocalLoads.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using resource_testing::FakeLocalLoads;
using testing_support::LogCapture;

class ResourceLocalLoadTest : public testing_support::EngineTest {
protected:
    // A stage's side: list files, start the batch, and on completion keep it and fill the map.
    std::shared_ptr<ResourceLocalRequest> Request(LoadResCache& cache) {
        // The callback holds the cache by reference, so the cache must still exist when the batch
        // completes.
        return loader_.LoadResCollect(
            cache.mResTable, [&cache, this](const std::shared_ptr<ResourceLocalRequest>& batch) {
                cache.mResRequest = batch;
                // Moves the listed files into the map by name and leaves mResTable empty. GetRes
                // finds nothing before this has run.
                cache.InitDictionary();
                ++callbacks_;
            });
    }

    // Declared before loader_, which is initialized from it.
    std::shared_ptr<FakeLocalLoads> loads_ = std::make_shared<FakeLocalLoads>();
    ResourceLocalLoad loader_{loads_};
    int callbacks_ = 0;
    LogCapture log_;
};

TEST_F(ResourceLocalLoadTest, BatchesShareOneLoadPerPathAndCompleteInTheFrameTheLastFileFinished) {
    LoadResCache first;
    first.AddLocal("hero", "Prefab/Hero");
    first.AddLocal("map");
    LoadResCache second;
    second.AddLocal("player", "Prefab/Hero");
    const auto firstBatch = Request(first);
    const auto secondBatch = Request(second);

    // Three files are listed but only two loads start: both batches use Prefab/Hero, which
    // therefore has a use count of 2.
    EXPECT_EQ(loads_->started, (std::vector<std::string>{"Prefab/Hero", "map"}));
    EXPECT_EQ(loader_.UseCount("Prefab/Hero"), 2);
    EXPECT_EQ(firstBatch->mProgress, enumResourceFileProgress::Loading);

    loader_.Update();
    EXPECT_EQ(callbacks_, 0);
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    loads_->Finish("Prefab/Hero", hero);
    loader_.Update();
    EXPECT_EQ(callbacks_, 1);  // the second batch: all its files are in
    EXPECT_EQ(second.GetRes("player"), hero);
    // The file itself is loaded, but the first batch still waits for "map", so its cache has not
    // been filled.
    EXPECT_EQ(first.GetRes("hero"), nullptr);  // its batch is not finished yet
    loads_->Finish("map");
    loader_.Update();
    EXPECT_EQ(callbacks_, 2);
    EXPECT_EQ(firstBatch->mProgress, enumResourceFileProgress::Complete);
    EXPECT_EQ(first.mResRequest, firstBatch);
    EXPECT_EQ(first.GetRes("hero"), hero);
    EXPECT_TRUE(first.HasKey("map"));
    // The name is known although its asset is null, so HasKey tells a load that found nothing from
    // a file that was never listed.
    EXPECT_EQ(first.GetRes("map"), nullptr);  // a load that found nothing
    EXPECT_EQ(first.GetScript<engine::Transform>("hero"), hero->transform());
    // A completed batch is no longer polled, so its callback does not run a second time.
    loader_.Update();
    EXPECT_EQ(callbacks_, 2);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(ResourceLocalLoadTest, ReleasingABatchLowersItsCountsAfterTheCacheEmptiedItsList) {
    LoadResCache first;
    first.AddLocal("hero", "Prefab/Hero");
    LoadResCache second;
    second.AddLocal("hero", "Prefab/Hero");
    const auto firstBatch = Request(first);
    const auto secondBatch = Request(second);
    loads_->Finish("Prefab/Hero");
    loader_.Update();
    ASSERT_TRUE(first.mResTable.empty());  // consumed by InitDictionary

    // The cache's list is already empty, so the paths to lower have to come from the batch itself.
    loader_.DeleteRes(firstBatch);
    EXPECT_EQ(loader_.UseCount("Prefab/Hero"), 1);
    // Unused assets are unloaded at each release of a batch, even while another batch still uses
    // the path.
    EXPECT_EQ(loads_->unloads, 1);
    loader_.DeleteRes(secondBatch);
    EXPECT_EQ(loader_.UseCount("Prefab/Hero"), 0);
    EXPECT_EQ(loads_->unloads, 2);
    // A null batch is ignored and does not cause an unload.
    loader_.DeleteRes(nullptr);
    EXPECT_EQ(loads_->unloads, 2);

    // A new batch of the path loads it again.
    LoadResCache third;
    third.AddLocal("hero", "Prefab/Hero");
    Request(third);
    // The load was forgotten when its count reached 0, so the path is started a second time.
    EXPECT_EQ(loads_->started.size(), 2u);
}

TEST_F(ResourceLocalLoadTest, ABatchOfLoadedPathsCompletesAtTheNextPoll) {
    LoadResCache first;
    first.AddLocal("a");
    Request(first);
    loads_->Finish("a");
    loader_.Update();
    LoadResCache second;
    second.AddLocal("a");
    Request(second);
    // The file is already there, yet the callback does not run inside LoadResCollect. It waits for
    // the next Update, so a caller has its batch pointer before it is called back.
    EXPECT_EQ(callbacks_, 1);
    loader_.Update();
    EXPECT_EQ(callbacks_, 2);
    EXPECT_EQ(loads_->started.size(), 1u);
}

TEST_F(ResourceLocalLoadTest, BadFilesAreSkippedAndCountAsFinished) {
    LoadResCache cache;
    cache.AddLocal("bad", "");
    cache.AddLocal("", "x");
    cache.AddLocal("line\r\nbreak", "y");
    cache.AddLocal("good", "Good");
    // Three of the four are refused: an empty path, an empty name and a name with a line break.
    // Only "Good" is started, and the batch does not wait for the others.
    const auto batch = Request(cache);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"The Resource : bad Path is Error!",
                                        "The Resource :  mFileName is Error!",
                                        "The Resource : line\r\nbreak mFileName is Error!"}));
    EXPECT_EQ(loads_->started, std::vector<std::string>{"Good"});
    loads_->Finish("Good");
    loader_.Update();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(cache.GetResFile("bad"), nullptr);
    EXPECT_NE(cache.GetResFile("good"), nullptr);
    // Releasing touches only what the batch counted.
    loader_.DeleteRes(batch);
    EXPECT_EQ(loader_.UseCount("Good"), 0);
}

TEST_F(ResourceLocalLoadTest, EmptyBatchesAreRefusedAndMissingCallbacksSkipped) {
    // An empty list gives a null batch, an error line and no callback.
    EXPECT_EQ(loader_.LoadResCollect({}, [this](const auto&) { ++callbacks_; }), nullptr);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"资源请求列表为空。资源请求项必须要有值."});

    LoadResCache cache;
    cache.AddLocal("a");
    const auto batch = loader_.LoadResCollect(cache.mResTable, nullptr);
    loads_->Finish("a");
    loader_.Update();  // completes without a callback
    EXPECT_EQ(batch->mProgress, enumResourceFileProgress::Complete);
}

TEST_F(ResourceLocalLoadTest, ABatchReleasedBeforeItCompletedNeverCallsBack) {
    LoadResCache cache;
    cache.AddLocal("a");
    const auto batch = Request(cache);
    // Releasing takes the batch off the pending list, so the load may still finish but nobody is
    // called.
    loader_.DeleteRes(batch);
    EXPECT_EQ(loader_.UseCount("a"), 0);
    loads_->Finish("a");
    loader_.Update();
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(ResourceLocalLoadTest, APendingBatchThatIsNotLoadingIsReportedAtEveryPoll) {
    LoadResCache cache;
    cache.AddLocal("a");
    const auto batch = Request(cache);
    // The state is changed by hand to reach the branch for a pending batch that is not in Loading.
    batch->mProgress = enumResourceFileProgress::Error;
    loads_->Finish("a");
    loader_.Update();
    loader_.Update();
    // The batch stays pending, so each of the two polls writes the line again, and the callback
    // stays away although the file has finished.
    EXPECT_EQ(log_.errors(), (std::vector<std::string>(2, "资源读取错误!")));
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(ResourceLocalLoadTest, TheCacheKeepsTheFirstFileOfANameAndForgetsOnRequest) {
    LoadResCache cache;
    cache.AddLocal("a", "First");
    cache.AddLocal("a", "Second");  // listed twice before the load
    // Before the load the table takes the same name twice. The clash is settled when the map is
    // filled, where the first entry wins, even though both paths are loaded.
    EXPECT_EQ(cache.mResTable.size(), 2u);
    Request(cache);
    engine::GameObject* first = engine::GameObject::Create("first");
    loads_->Finish("First", first);
    loads_->Finish("Second");
    loader_.Update();
    EXPECT_EQ(cache.GetRes("a"), first);

    // Once the map holds a name, listing it again is refused at once with an error line.
    cache.AddLocal("a");
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"已经有相同的资源名称:a"});
    // Returns whether the name was there, so the second call gives false and logs.
    EXPECT_TRUE(cache.DeleteRes("a"));
    EXPECT_FALSE(cache.DeleteRes("a"));
    EXPECT_EQ(log_.errors().back(), "删除不存在资源:a");
    EXPECT_EQ(cache.GetRes("a"), nullptr);

    cache.SetChangeScene("Battle");
    // Reading the scene name also clears it, so the second read is empty.
    EXPECT_EQ(cache.GetSceneNameOnce(), "Battle");
    EXPECT_EQ(cache.GetSceneNameOnce(), "");
    cache.Clear();
    EXPECT_EQ(cache.mResRequest, nullptr);
}

}  // namespace

#include "framework/core/resource/EngineLocalLoads.h"

namespace {

class EngineLocalLoadsTest : public testing_support::EngineTest {};

TEST_F(EngineLocalLoadsTest, AMissingFileFinishesWithNoAsset) {
    LogCapture log;
    // The loader is a temporary that is gone after this statement; the handle has to finish
    // without it.
    const std::shared_ptr<LocalLoadHandle> load = EngineLocalLoads().StartLoad("Missing/none");
    EXPECT_FALSE(load->isDone());
    Step();
    EXPECT_TRUE(load->isDone());
    // Progress reaches 1 although nothing was found, so only the null asset shows the failure.
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(load->asset(), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
