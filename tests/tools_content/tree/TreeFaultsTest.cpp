// What the tree does with settings it cannot grow as asked, and with being created twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/LogCapture.h"
#include "tests/tools_content/tree/TreeFixture.h"

namespace {

using testing_support::LogCapture;

class TreeFaultsTest : public tree_testing::TreeFixture {};

TEST_F(TreeFaultsTest, ASecondCreationKeepsTheColliderAndOutlinesTheNewTree) {
    Create();
    tree->StartGrow();
    Step(30);
    const auto* collider = tree->GetComponent<engine::PolygonCollider2D>();
    // Ten points for the trunk's five pieces, and six for each of its four branches of three
    // pieces.
    ASSERT_EQ(tree->mColliderMap.size(), 34u);

    // A much smaller tree: the old map would point far past its buffer.
    tree->mPieceCount = 2;
    // With no branches the outline is the trunk's alone: two pieces with two sides each, so four
    // points.
    tree->mGrownInheritLayer = 0;
    LogCapture log;
    const DynamicTreeTrunk& trunk = Create(100.0f);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(tree->GetComponents<engine::PolygonCollider2D>().size(), 1u);
    EXPECT_EQ(tree->GetComponent<engine::PolygonCollider2D>(), collider);
    // The outline climbs side one from the lowest piece and comes back down side two, so the
    // polygon's edges follow the trunk round.
    EXPECT_EQ(tree->mColliderMap,
              (std::vector<int>{
                  trunk.mPieceList[0]->mVecticeOneIndex, trunk.mPieceList[1]->mVecticeOneIndex,
                  trunk.mPieceList[1]->mVecticeTwoIndex, trunk.mPieceList[0]->mVecticeTwoIndex}));
    EXPECT_EQ(collider->pointCount(), 4);
    tree->StartGrow();
    // The limit is 768 frames, twelve seconds at 64 frames a second. GrowUntilOver returns the
    // limit when it gives up, so only a smaller result proves that the tree finished.
    ASSERT_LT(GrowUntilOver(64 * 12), 64 * 12);
    EXPECT_EQ(tree->mMesh->vertexCount(), buffer().vertexCount());

    // A map entry past the buffer (never made by a creation) is passed over, not read.
    tree->mColliderMap.push_back(buffer().vertexCount() + 50);
    // The point count follows the size of the map, so it rises to 5 although the fifth entry has
    // no vertex behind it.
    tree->UpdateColldier();
    EXPECT_EQ(collider->pointCount(), 5);
}

TEST_F(TreeFaultsTest, AThornBeyondTheTrunksGrowthIsLeftUnplacedAndCountsAsFinished) {
    tree->mThorn_MinPhase = 1.2f;  // every thorn past the end of its trunk
    tree->mThorn_MaxPhase = 1.5f;
    LogCapture log;
    DynamicTreeTrunk& trunk = Create();
    int thorns = 0;
    Walk(trunk, [&](DynamicTreeTrunk& each) {
        for (const DynamicTreeTrunkThorn* thorn : Thorns(each)) {
            ++thorns;
            EXPECT_FALSE(thorn->placed());
            EXPECT_EQ(thorn->mGrowPos, engine::Vector3::zero);
            // EntryOf looks for a trigger that refers to the thorn. Finding none means that no
            // piece or joint will ever start it.
            EXPECT_EQ(EntryOf(each, *thorn), nullptr) << "nothing starts it";
        }
    });
    ASSERT_GT(thorns, 6);
    // The expected list repeats one message once per thorn over all trunks, so a missing, extra or
    // different error fails the test.
    EXPECT_EQ(log.errors(), std::vector<std::string>(static_cast<std::size_t>(thorns),
                                                     "DynamicTreePiece为NULL！"));
    // The thorns never start, so growth can only end if the tree does not wait for them.
    tree->StartGrow();
    EXPECT_LT(GrowUntilOver(64 * 12), 64 * 12) << "the tree still finishes";
}

// Without pieces there is no run entry to hang a thorn on, yet the thorns are still made. Creation
// therefore logs one line for each of them, and StartGrow then adds its own. The comparison
// depends on that order.
TEST_F(TreeFaultsTest, ATrunkOfNoPiecesIsNotStartedAndTheTreeIsOverAtOnce) {
    tree->mPieceCount = 0;
    LogCapture log;
    const DynamicTreeTrunk& trunk = Create();
    EXPECT_TRUE(trunk.mRunPieceList.empty());
    tree->StartGrow();
    EXPECT_EQ(trunk.mState, 0);
    // The trunk stays in state 0, and one frame is enough for the root to be marked as over.
    Step();
    EXPECT_TRUE(tree->mDynamicRoot->mIsGrownOver);
    std::vector<std::string> expected(Thorns(trunk).size(), "DynamicTreePiece为NULL！");
    expected.push_back("DynamicTreeTrunk: no pieces to grow; not started");
    EXPECT_EQ(log.errors(), expected);
    EXPECT_TRUE(tree->mColliderMap.empty());
}

TEST_F(TreeFaultsTest, AThornStepOfZeroGivesNoThornsWithOneLine) {
    tree->mThorn_GrownStep = 0.0f;
    LogCapture log;
    DynamicTreeTrunk& trunk = Create();
    Walk(trunk, [](DynamicTreeTrunk& each) { EXPECT_TRUE(Thorns(each).empty()); });
    // One line is expected for the whole tree, although the walk above also visits the branches.
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"DynamicTreeTrunk: thorn step 0 is not above 0; no thorns"});
    tree->StartGrow();
    EXPECT_LT(GrowUntilOver(64 * 12), 64 * 12);
}

// Create is left out on purpose, so mDynamicRoot stays null. Helpers such as buffer() and
// GrowUntilOver dereference it and cannot be used here. The three frames must add no line to the
// one from StartGrow.
TEST_F(TreeFaultsTest, GrowingBeforeCreatingSaysSoAndTheFrameStepWaits) {
    LogCapture log;
    tree->StartGrow();
    Step(3);
    EXPECT_EQ(tree->mDynamicRoot, nullptr);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{
                  "DynamicCreateBase: StartGrow before CreateByExiten; nothing to grow"});
}

}  // namespace
