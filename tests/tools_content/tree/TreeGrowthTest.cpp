// A tree growing frame by frame on the fixed clock: the joints' hinges, a tree without sway,
// the end of growth, and the trigger outline that follows the trunk.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/tools_content/tree/TreeFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using tree_testing::ExpectNear;

class TreeGrowthTest : public tree_testing::TreeFixture {
protected:
    // A bare trunk: no branches, no thorns.
    void Bare(int pieces) {
        tree->mPieceCount = pieces;
        tree->mGrownInheritLayer = 0;
        tree->mHasThorn = false;
    }
};

TEST_F(TreeGrowthTest, AJointHingesOnTheOldEdgeAndSwingsTheOtherOneJointWidthRound) {
    // Two pieces of 100: the first straight up, the second swaying fully right, to (125, 200).
    Bare(2);
    testing_support::ScriptedRandom random({0.5f, 1.0f});
    DynamicTreeTrunk& trunk = Create();
    const DynamicTreePiece& first = *trunk.mPieceList[0];
    const DynamicTreePiece& second = *trunk.mPieceList[1];
    const DynamicTreePieceSwitch& joint = *trunk.mSwitchList[1];
    ExpectNear(second.mTargetPoint, {125, 200, 0});
    // Turning right, the strip hinges on its right edge (side two), 30 right of (0, 100).
    EXPECT_EQ(trunk.mSwitchList[0]->mAchorSide, 0);
    EXPECT_EQ(joint.mAchorSide, 2);
    const Vector3 newSide = TreeFrame::Side(Vector3(125, 100, 0));
    ExpectNear(joint.mTargetPoint, Vector3(30, 100, 0) - newSide * 30.0f);
    EXPECT_NEAR(joint.mLogicHeight, joint.mTargetPoint.y - 100.0f, 1e-3f);
    EXPECT_GT(joint.mGrowTime, 0.0f);
    ExpectNear(second.mRootStartPoint, joint.mTargetPoint);

    tree->StartGrow();
    ASSERT_LT(GrowUntilOver(1000), 1000);
    // The hinge stays on the first piece's right edge; the left edge swung one width round it
    // onto the second piece's left edge.
    const Vector3 hinge = Vertex(joint.mVecticeTwoIndex);
    ExpectNear(hinge, Vertex(first.mVecticeTwoIndex));
    ExpectNear(hinge, {30, 100, 0});
    const Vector3 swung = Vertex(joint.mVecticeOneIndex);
    EXPECT_NEAR(Vector3::Distance(swung, hinge), 60.0f, 1e-3f);
    ExpectNear(swung, joint.mTargetPoint - newSide * 30.0f);
    // The second piece's tip: 20 wide across its own direction.
    const Vector3 tipSide = TreeFrame::Side(second.mTargetPoint - second.mRootStartPoint);
    ExpectNear(Vertex(second.mVecticeOneIndex), second.mTargetPoint - tipSide * 10.0f);
    ExpectNear(Vertex(second.mVecticeTwoIndex), second.mTargetPoint + tipSide * 10.0f);
}

TEST_F(TreeGrowthTest, WithoutSwayEveryJointFinishesAtOnceAndEachPieceShowsItsFullLength) {
    tree->mSwingRange = 0.0f;
    DynamicTreeTrunk& trunk = Create();
    Walk(trunk, [](DynamicTreeTrunk& each) {
        for (const auto& joint : each.mSwitchList) {
            EXPECT_EQ(joint->mAchorSide, 0);
            EXPECT_EQ(joint->mGrowTime, 0.0f);
        }
    });
    tree->StartGrow();
    const DynamicTreePiece& first = *trunk.mPieceList[0];
    EXPECT_EQ(trunk.mSwitchList[0]->mState, 3) << "done as it starts";
    Step(2);
    // Already at its full height, its top edge still about as wide as its base.
    ExpectNear(Vertex(first.mVecticeOneIndex), {-first.mRunWidth, 40, 0}, 1e-3f);
    EXPECT_GT(first.mRunWidth, 45.0f);
    ASSERT_LT(GrowUntilOver(2000), 2000);
    Walk(trunk, [&](DynamicTreeTrunk& each) {
        SCOPED_TRACE(each.mTrunkID);
        for (std::size_t k = 0; k < each.mPieceList.size(); ++k) {
            const DynamicTreePieceSwitch& joint = *each.mSwitchList[k];
            const DynamicTreePiece& piece = *each.mPieceList[k];
            EXPECT_EQ(joint.mState, 3);
            // Straight strips: each joint spans its piece's begin width, each tip its end width.
            EXPECT_NEAR(
                Vector3::Distance(Vertex(joint.mVecticeOneIndex), Vertex(joint.mVecticeTwoIndex)),
                joint.mSwitchWidth, 1e-3f);
            EXPECT_NEAR(
                Vector3::Distance(Vertex(piece.mVecticeOneIndex), Vertex(piece.mVecticeTwoIndex)),
                piece.mRootEndWidth, 1e-3f);
        }
    });
    ExpectNear(Vertex(trunk.mPieceList[4]->mVecticeTwoIndex), {10, 200, 0});
}

TEST_F(TreeGrowthTest, GrowthEndsAfterTheMainTrunksTimeWithinABoundAndThenTheMeshStaysPut) {
    DynamicTreeTrunk& trunk = Create();
    tree->StartGrow();
    EXPECT_FALSE(tree->mDynamicRoot->mIsGrownOver);
    // The main trunk alone takes its 5 s (320 frames), more where a joint's hinge rises higher
    // than its piece (the joint takes its whole rise in time, the piece then a frame); branches
    // and thorns end within their parents' time or soon after.
    const int frames = GrowUntilOver(64 * 12);
    EXPECT_GE(frames, 320);
    EXPECT_LT(frames, 64 * 12);
    Walk(trunk, [](DynamicTreeTrunk& each) {
        for (const DynamicTreePieceBase* entry : each.mRunPieceList) EXPECT_EQ(entry->mState, 3);
        for (const DynamicTreeTrunkThorn* thorn : Thorns(each)) EXPECT_EQ(thorn->mState, 3);
    });
    // Over: no more uploads.
    const std::vector<Vector3> shown = tree->mMesh->vertices();
    buffer().mVertices[0] = Vector3(1, 2, 3);
    Step(3);
    EXPECT_EQ(tree->mMesh->vertices(), shown);
    // Every vertex a trunk placed lies at its depth.
    Walk(trunk, [&](DynamicTreeTrunk& each) {
        for (const auto& piece : each.mPieceList) {
            EXPECT_FLOAT_EQ(Vertex(piece->mVecticeOneIndex).z, 0.1f * each.mTrunkID);
        }
    });
}

TEST_F(TreeGrowthTest, TheOutlineOfABareTrunkRunsUpSideOneAndDownSideTwo) {
    Bare(5);
    const DynamicTreeTrunk& trunk = Create();
    std::vector<int> expected;
    for (const auto& piece : trunk.mPieceList) expected.push_back(piece->mVecticeOneIndex);
    for (auto piece = trunk.mPieceList.rbegin(); piece != trunk.mPieceList.rend(); ++piece) {
        expected.push_back((*piece)->mVecticeTwoIndex);
    }
    EXPECT_EQ(tree->mColliderMap, expected);
    const auto* collider = tree->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(collider->pointCount(), 10);
}

TEST_F(TreeGrowthTest, TheOutlineTakesInTheFirstBranchesAndFollowsItsVerticesEveryFrame) {
    const DynamicTreeTrunk& trunk = Create();
    // Four branches of three pieces, six points each, around the trunk's ten.
    EXPECT_EQ(tree->mColliderMap.size(), 10u + 4u * 6u);
    for (const DynamicTreeTrunk* branch : Branches(trunk)) {
        const std::vector<int>& map = tree->mColliderMap;
        const auto at = std::find(map.begin(), map.end(), branch->mPieceList[0]->mVecticeOneIndex);
        ASSERT_NE(at, map.end());
        EXPECT_EQ(*(at + 5), branch->mPieceList[0]->mVecticeTwoIndex)
            << "up one side, down the other";
    }
    tree->StartGrow();
    const auto* collider = tree->GetComponent<engine::PolygonCollider2D>();
    for (int frame = 0; frame < 64 * 12 && !tree->mDynamicRoot->mIsGrownOver; ++frame) {
        Step();
        if (tree->mDynamicRoot->mIsGrownOver) break;  // the last frame leaves the collider be
        for (std::size_t i = 0; i < tree->mColliderMap.size(); ++i) {
            const Vector3 vertex = Vertex(tree->mColliderMap[i]);
            ASSERT_EQ(collider->points()[i], Vector2(vertex.x, vertex.y)) << "frame " << frame;
        }
    }
    EXPECT_TRUE(tree->mDynamicRoot->mIsGrownOver);
}

}  // namespace
