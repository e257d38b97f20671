// The load-ahead singleton and its loader: AsyPreLoad makes the one inactive copy a frame or more
// later and does nothing when there is one; the loader hands a missing asset over as null.

#include <gtest/gtest.h>

#include "game/screens/popups/AsynResourceLoader.h"
#include "game/screens/popups/LoadingCanvas.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class LoadAheadTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartPlaying();
    }

    // A behaviour of the scene to run routines on.
    static engine::MonoBehaviour& Host() { return Main(); }
};

TEST_F(LoadAheadTest, PreLoadMakesOneInactiveCopyAndThenNothing) {
    EXPECT_TRUE(LoadingCanvas::InstanceIsNull());
    const engine::Coroutine load = Host().StartCoroutine(LoadingCanvas::AsyPreLoad());
    EXPECT_TRUE(LoadingCanvas::InstanceIsNull());
    Step(3);
    ASSERT_FALSE(LoadingCanvas::InstanceIsNull());
    EXPECT_FALSE(LoadingCanvas::InstanceIsActive());
    LoadingCanvas* first = LoadingCanvas::Instance();

    Host().StartCoroutine(LoadingCanvas::AsyPreLoad());
    Step(3);
    EXPECT_EQ(LoadingCanvas::Instance(), first);
}

TEST_F(LoadAheadTest, AMissingAssetReachesTheCallerAsNull) {
    int calls = 0;
    bool gotNull = false;
    AsynResourceLoader::Instance()->Load<LoadingCanvas>("Prefab/UI/NoSuchCanvas",
                                                        [&](LoadingCanvas* loaded) {
                                                            ++calls;
                                                            gotNull = loaded == nullptr;
                                                        });
    EXPECT_EQ(calls, 0);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_EQ(AsynResourceLoader::Instance()->gameObject()->name(), "AsynResourceLoader");
}

}  // namespace
}  // namespace screens_testing
