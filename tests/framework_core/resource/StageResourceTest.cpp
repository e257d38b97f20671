// A stage's files through the local-resource service: the stage waits until its batch is back.

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/ServiceLocalResource.h"
#include "framework/core/stage/ToolInterface.h"
#include "tests/framework_core/resource/FakeLocalLoads.h"
#include "tests/framework_core/support/GameTimelineTest.h"

namespace framework_test {

// Lists two files, one sharing the path of the other, before it starts.
class FilesStage final : public TraceStage {
public:
    // The stage type given here is the same text under which the fixture registers and switches to
    // the stage.
    FilesStage() : TraceStage("Files") {}
    void Initialize() override {
        TraceStage::Initialize();
        LoadingCache().AddLocal("hero", "Prefab/Hero");
        LoadingCache().AddLocal("heroAgain", "Prefab/Hero");
        // With one argument the name is also the path, which is why the fake later reports a load
        // of "map".
        LoadingCache().AddLocal("map");
    }
    BOOST_DESCRIBE_CLASS(FilesStage, (TraceStage), (), (), ())
};

namespace {

using resource_testing::FakeLocalLoads;

// Runs the real stage and resource service over a fake load source, so that a test decides in
// which frame each file finishes.
class StageResources : public GameTimelineTest {
protected:
    void SetUp() override {
        // The source is installed before the base set-up builds the game, so the fake is already
        // there for whatever starts loading in it.
        ServiceLocalResource::UseLoadSource(loads);
        GameTimelineTest::SetUp();
        Step(3);
        stages().RegisterStage<FilesStage>("Files");
        ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Files");
        Step(3);  // exit, destroy and make, set up
    }
    void TearDown() override {
        // Reverse order of SetUp: the game goes down while the fake is still the load source, and
        // only then is the source reset, so later tests don't inherit it.
        GameTimelineTest::TearDown();
        ServiceLocalResource::UseLoadSource(nullptr);
    }

    std::shared_ptr<FakeLocalLoads> loads = std::make_shared<FakeLocalLoads>();
};

TEST_F(StageResources, TheStageWaitsForItsBatchAndThenReadsItsFilesByName) {
    ASSERT_EQ(ToolInterface::GetCurrentStage()->stageType(), "Files");
    // Three entries give two loads, because hero and heroAgain share one path.
    EXPECT_EQ(loads->started, (std::vector<std::string>{"Prefab/Hero", "map"}));
    Step(3);
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Wait);

    engine::GameObject* hero = engine::GameObject::Create("Hero");
    loads->Finish("Prefab/Hero", hero);
    Step();
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Wait);
    // Drops the trace gathered so far, so that a Files.Start found below must come from the next
    // frame.
    TakeTrace();
    loads->Finish("map");
    Step();  // the batch comes back and the stage starts in the same frame
    const std::vector<std::string> trace = TakeTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Files.Start"), trace.end());
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Active);

    IT_Stage_GetResCahce cache;
    Interface::Call(cache);
    ASSERT_NE(cache.mResource, nullptr);
    EXPECT_EQ(cache.mResource->GetRes("hero"), hero);
    EXPECT_EQ(cache.mResource->GetRes("heroAgain"), hero);
    EXPECT_NE(cache.mResource->mResRequest, nullptr);
    // Once the batch is back the entries are reached through the request, and the table that
    // listed them is empty.
    EXPECT_TRUE(cache.mResource->mResTable.empty());
}

TEST_F(StageResources, LeavingTheStageReleasesItsBatch) {
    loads->Finish("Prefab/Hero");
    loads->Finish("map");
    Step(3);
    ServiceLocalResource* service = nullptr;
    for (const auto& added : game().serviceManager().services()) {
        // The cast is unchecked, so the type test before it is what makes it valid.
        if (added->type() == eServiceTable::LocalResource)
            service = static_cast<ServiceLocalResource*>(added.get());
    }
    ASSERT_NE(service, nullptr);
    // Uses are counted per entry: one load of the hero file, two names holding it.
    EXPECT_EQ(service->loader().UseCount("Prefab/Hero"), 2);

    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    Step(3);
    EXPECT_EQ(service->loader().UseCount("Prefab/Hero"), 0);
    EXPECT_EQ(service->loader().UseCount("map"), 0);
    // Two paths fell to zero uses, yet the source is asked to unload once for the whole leaving.
    EXPECT_EQ(loads->unloads, 1);
}

}  // namespace
}  // namespace framework_test

CF_REFLECT(framework_test::FilesStage);
