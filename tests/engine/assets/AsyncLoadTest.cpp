// Asynchronous loads: done at the start of the first frame after the request, with the asset or
// with none, seen by scripts and routines in that frame.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::ResourceRequest;
using engine::Resources;
using engine::TextAsset;

// Every test starts with this one text asset on disk. Its content is short enough to compare
// whole, and the path that loads it leaves off the ".json".
class AsyncLoadTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        Write("Config/levels.json", "[1]");
    }
};

TEST_F(AsyncLoadTest, DoneOnlyAfterAFrameWithProgressOneExactlyThen) {
    auto request = Resources::LoadAsync<TextAsset>("Config/levels");
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    // An unfinished request reports no asset instead of waiting for one, so callers have to check
    // isDone() first.
    EXPECT_EQ(request->asset(), nullptr);

    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    ASSERT_NE(request->assetAs<TextAsset>(), nullptr);
    EXPECT_EQ(request->assetAs<TextAsset>()->text(), "[1]");
    // The pointers are compared, not the texts: an asynchronous load and a plain one give the same
    // object, not two copies of the file.
    EXPECT_EQ(request->asset(), Resources::Load<TextAsset>("Config/levels"));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AsyncLoadTest, AFailedLoadIsDoneWithNoAssetAndTheLoadsErrorLine) {
    auto missing = Resources::LoadAsync<TextAsset>("Config/missing");
    auto refused = Resources::LoadAsync<TextAsset>("../Config/levels");
    EXPECT_TRUE(log_.errors().empty());  // nothing happens before the frame
    Step();
    EXPECT_TRUE(missing->isDone());
    // Progress reaches one for a failed load as well, so code that waits on it comes to an end.
    // Only the null asset tells failure from success.
    EXPECT_EQ(missing->progress(), 1.0f);
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_TRUE(refused->isDone());
    EXPECT_EQ(refused->asset(), nullptr);
    // The lines come in the order of the requests, and the refused path gets its own reason, not
    // the "nothing at" line.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: nothing at \"Config/missing\"",
                  "Resources: refused \"../Config/levels\": \"..\" is not allowed"}));
}

TEST_F(AsyncLoadTest, AKeptRequestKeepsItsAssetLoaded) {
    auto request = Resources::LoadAsync<TextAsset>("Config/levels");
    Step();
    // A weak pointer watches the asset without keeping it loaded, so the request is the one holder
    // the test has.
    const std::weak_ptr<engine::ObjectCell> probe = request->asset()->cell();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(probe.expired());
    // Letting go of the request does not itself have to free the asset. The unload that follows
    // finds it unused and does.
    request.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(probe.expired());
}

// Starts a load in its first Update and records, frame by frame, what Update and a routine
// waiting on the request see.
class Loader : public engine::MonoBehaviour {
public:
    std::shared_ptr<ResourceRequest> request;
    int startedInFrame = 0;
    int seenDoneByUpdate = 0;
    int seenDoneByRoutine = 0;

protected:
    void Update() override {
        // The null request marks the first Update, so the load and the routine are started once.
        if (!request) {
            request = Resources::LoadAsync<TextAsset>("Config/levels");
            startedInFrame = engine::Time::frameCount();
            StartCoroutine(Wait());
            EXPECT_FALSE(request->isDone());
        } else if (request->isDone() && seenDoneByUpdate == 0) {
            // The zero check in the condition keeps the first frame in which the load was seen
            // done. Later frames would otherwise overwrite it.
            seenDoneByUpdate = engine::Time::frameCount();
        }
    }

private:
    engine::Routine Wait() {
        // The lambda takes its own copy of the shared pointer, so the condition stays valid
        // whatever happens to the member while the routine waits.
        auto loaded = [request = request] { return request->isDone(); };
        co_await engine::WaitUntil{loaded};
        seenDoneByRoutine = engine::Time::frameCount();
    }
};

TEST_F(AsyncLoadTest, ScriptsAndRoutinesSeeTheLoadDoneInTheNextFrame) {
    auto* loader = engine::GameObject::Create("loader")->AddComponent<Loader>();
    Step();  // its Start and first Update
    ASSERT_NE(loader->request, nullptr);
    EXPECT_FALSE(loader->request->isDone());
    Step();
    // A load started in frame 5 has to be seen in frame 6 by both. A value left at 0 would mean
    // that the load was never seen done.
    EXPECT_EQ(loader->seenDoneByUpdate, loader->startedInFrame + 1);
    EXPECT_EQ(loader->seenDoneByRoutine, loader->startedInFrame + 1);
}

}  // namespace
