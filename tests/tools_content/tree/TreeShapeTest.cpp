// What a tree is made of once created: the main trunk's pieces and joints, the branches per
// depth with their sizes, the thorns with their phases and sides, and the buffer's layout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "tests/tools_content/tree/TreeFixture.h"

namespace {

using engine::Vector3;
using tree_testing::ExpectNear;

class TreeShapeTest : public tree_testing::TreeFixture {};

TEST_F(TreeShapeTest, TheDefaultMainTrunkHasFivePiecesOfHeight40NarrowingFrom100To20) {
    const DynamicTreeTrunk& trunk = Create();
    EXPECT_FLOAT_EQ(tree->mPieceHeight, 40.0f);
    ASSERT_EQ(trunk.mPieceList.size(), 5u);
    ASSERT_EQ(trunk.mSwitchList.size(), 5u);
    const float widths[] = {100, 84, 68, 52, 36, 20};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const DynamicTreePiece& piece = *trunk.mPieceList[k];
        const DynamicTreePieceSwitch& joint = *trunk.mSwitchList[k];
        EXPECT_EQ(piece.mID, static_cast<int>(k));
        EXPECT_NEAR(piece.mRootBeginWidth, widths[k], 1e-4f);
        EXPECT_NEAR(piece.mRootEndWidth, widths[k + 1], 1e-4f);
        EXPECT_FLOAT_EQ(joint.mSwitchWidth, piece.mRootBeginWidth);
        // The joint takes its share of the piece's 40 and of its second of growth.
        EXPECT_NEAR(piece.mLogicHeight + joint.mLogicHeight, 40.0f, 1e-3f);
        EXPECT_NEAR(piece.mGrowTime + joint.mGrowTime, 1.0f, 1e-5f);
        EXPECT_EQ(trunk.mRunPieceList[2 * k], &joint);
        EXPECT_EQ(trunk.mRunPieceList[2 * k + 1], &piece);
        // The sway: within half the swing range, pulled back by half the previous tip's offset.
        const float previous = k > 0 ? trunk.mPieceList[k - 1]->mTargetPoint.x : 0.0f;
        EXPECT_LE(std::abs(piece.mTargetPoint.x + 0.5f * previous), 125.0f + 1e-3f);
        EXPECT_NEAR(piece.mTargetPoint.y, 40.0f * static_cast<float>(k + 1), 1e-3f);
        // The next strip starts where the joint ends.
        EXPECT_EQ(piece.mRootStartPoint, joint.mTargetPoint);
    }
    EXPECT_EQ(trunk.mType, eTreeTrunkType::MainTrunk);
    EXPECT_EQ(trunk.mGrowDirect, Vector3::up);
}

TEST_F(TreeShapeTest, BranchesHangOnTheJointsFourTwoOneAndNoneDeepWithTheirPositionValues) {
    DynamicTreeTrunk& trunk = Create();
    // Per depth: the branches of each trunk and the pieces of those branches.
    struct Level {
        std::size_t branches;
        int branchPieces;
    };
    const Level levels[] = {{4, 3}, {2, 2}, {1, 1}, {0, 0}};
    Walk(trunk, [&](DynamicTreeTrunk& each) {
        const Level& level = levels[each.mTrunkID];
        const auto branches = Branches(each);
        EXPECT_EQ(branches.size(), level.branches) << "depth " << each.mTrunkID;
        EXPECT_EQ(each.mGrownInheritLayer, 4 - each.mTrunkID);
        for (std::size_t a = 0; a < branches.size(); ++a) {
            const DynamicTreeTrunk& branch = *branches[a];
            EXPECT_EQ(branch.mPieceCount, level.branchPieces);
            EXPECT_EQ(branch.mParent, &each);
            // Hung on piece a + 1, started when that piece starts.
            EXPECT_EQ(EntryOf(each, branch), each.mPieceList[a + 1].get());
            EXPECT_EQ(each.mPieceList[a + 1]->mTriggerList.front().mGrowthTime, 0.0f);
            EXPECT_EQ(branch.mGrowPos, each.mPieceList[a + 1]->mRootStartPoint);
            EXPECT_TRUE(branch.mParentLocation == 1 || branch.mParentLocation == 2);
        }
    });

    // The main trunk's four branches at the values 0.48, 0.62, 0.76, 0.9: the rest r = 1 − v
    // scales the width, the swing and the time, and three quarters of it the height.
    const float values[] = {0.48f, 0.62f, 0.76f, 0.9f};
    const auto branches = Branches(trunk);
    for (std::size_t a = 0; a < 4; ++a) {
        SCOPED_TRACE(a);
        const float r = 1.0f - values[a];
        EXPECT_NEAR(branches[a]->mRootWidth, 100.0f * r, 1e-3f);
        EXPECT_NEAR(branches[a]->mSwingRange, 250.0f * r, 1e-3f);
        EXPECT_NEAR(branches[a]->mGrowHeight, 200.0f * r * 0.75f, 1e-3f);
        EXPECT_NEAR(branches[a]->mGrowTime, 5.0f * r, 1e-4f);
        EXPECT_EQ(branches[a]->mGrownThunkNumber, 3);
        EXPECT_FLOAT_EQ(branches[a]->mWidthDecay, 0.2f);
    }
}

TEST_F(TreeShapeTest, ThornsSitAtTheirPhasesAlternatelyOnSideTwoAndSideOneAndGrowInHalfASecond) {
    tree->mGrowTime = 0.5f;  // short enough that each thorn's time shows its phase
    const DynamicTreeTrunk& trunk = Create();
    const auto thorns = Thorns(trunk);
    ASSERT_EQ(thorns.size(), 6u);
    const float phases[] = {0.2f, 0.325f, 0.45f, 0.575f, 0.7f, 0.825f};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const DynamicTreeTrunkThorn& thorn = *thorns[i];
        EXPECT_NEAR(thorn.mGrowTime, (1.0f - phases[i]) * 0.5f, 1e-5f);
        const float scale = 1.0f - 0.7f * static_cast<float>(i) / 6.0f;
        EXPECT_NEAR(thorn.mRootWidth, 15.0f * scale, 1e-4f);
        EXPECT_NEAR(thorn.mGrowHeight, 30.0f * scale, 1e-4f);
        EXPECT_EQ(thorn.mTrunkID, 1);
        // On the run entry at its phase, pointing to side two first, then side one, …
        float fraction = 0.0f;
        DynamicTreePieceBase* entry =
            const_cast<DynamicTreeTrunk&>(trunk).GetPieceByGrownValue(phases[i], fraction);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(EntryOf(trunk, thorn), entry);
        for (const DynamicPieceTrigger& trigger : entry->mTriggerList) {
            if (trigger.mTrunkBase != &thorn) continue;
            EXPECT_NEAR(trigger.mGrowthTime, fraction, 1e-4f);
        }
        const float side = Vector3::Dot(thorn.mGrowDirect, TreeFrame::Side(entry->Direction()));
        EXPECT_NEAR(side, i % 2 == 0 ? 1.0f : -1.0f, 1e-4f);
        ExpectNear(thorn.mTargetPos, thorn.mGrowPos + thorn.mGrowDirect * thorn.mGrowHeight);
    }

    // With the default five seconds no thorn of any trunk takes more than half a second.
    tree->mGrowTime = 5.0f;
    Walk(Create(), [](DynamicTreeTrunk& each) {
        for (const DynamicTreeTrunkThorn* thorn : Thorns(each)) EXPECT_LE(thorn->mGrowTime, 0.5f);
    });
}

// The vertices a trunk takes in the buffer with everything hanging on it.
int Extent(const DynamicTreeTrunkBase& hanging) {
    if (hanging.mType == eTreeTrunkType::Thorn) return 3;
    const auto& trunk = static_cast<const DynamicTreeTrunk&>(hanging);
    int extent = 2 + 4 * static_cast<int>(trunk.mPieceList.size());
    for (const auto& deeper : trunk.mThunkList) extent += Extent(*deeper);
    return extent;
}

int FirstVertex(const DynamicTreePieceBase& entry) {
    if (entry.mTypePiece == eTreePieceType::Switch) {
        return static_cast<const DynamicTreePieceSwitch&>(entry).mVecticeOneIndex;
    }
    return static_cast<const DynamicTreePiece&>(entry).mVecticeOneIndex;
}

TEST_F(TreeShapeTest, TheBufferHoldsEachTrunksBasePairItsEntriesThenWhatHangsOnItInOrder) {
    DynamicTreeTrunk& trunk = Create();
    const DynameicDataCreater& data = buffer();
    int indices = 0;
    Walk(trunk, [&](DynamicTreeTrunk& each) {
        SCOPED_TRACE(each.mTrunkID);
        const int n = static_cast<int>(each.mPieceList.size());
        const ThunkMeshData& layout = each.mThunkMeshData;
        EXPECT_EQ(layout.mVecticeBegin, each.mVecticeOneIndex);
        EXPECT_EQ(each.mVecticeTwoIndex, each.mVecticeOneIndex + 1);
        EXPECT_EQ(layout.mVecticeNumber, 4 * n);
        EXPECT_EQ(layout.mTrianglesNumber, 12 * n);
        for (int j = 0; j < 2 * n; ++j) {
            const int first = layout.mVecticeBegin + 2 + 2 * j;
            EXPECT_EQ(FirstVertex(*each.mRunPieceList[static_cast<std::size_t>(j)]), first);
            // Joined to the pair before it.
            const auto t = static_cast<std::size_t>(layout.mTrianglesBegin + 6 * j);
            EXPECT_EQ(data.mTriangles[t], first - 2);
            EXPECT_EQ(data.mTriangles[t + 5], first - 1);
        }
        // What hangs on it follows its own pairs, in list order.
        int next = layout.mVecticeBegin + 2 + 4 * n;
        for (const auto& hanging : each.mThunkList) {
            EXPECT_EQ(hanging->mVecticeOneIndex, next);
            if (hanging->mType == eTreeTrunkType::Thorn) {
                const int top =
                    static_cast<const DynamicTreeTrunkThorn&>(*hanging).mVecticeTopIndex;
                EXPECT_EQ(top, next + 2);
                EXPECT_EQ(data.mColors[static_cast<std::size_t>(top)],
                          engine::Color(0.35f, 0.35f, 0.35f, 1.0f));
                indices += 3;
            }
            next += Extent(*hanging);
        }
        indices += 12 * n;
    });
    EXPECT_EQ(data.vertexCount(), Extent(trunk));
    EXPECT_EQ(static_cast<int>(data.mTriangles.size()), indices);
    EXPECT_EQ(data.mUVs.size(), data.mVertices.size());
    EXPECT_EQ(data.mColors.size(), data.mVertices.size());
    // Laid out, nothing has grown: every vertex at the origin, and the mesh holds the buffer.
    for (const Vector3& vertex : data.mVertices) EXPECT_EQ(vertex, Vector3::zero);
    EXPECT_EQ(tree->mMesh->vertexCount(), data.vertexCount());
    EXPECT_EQ(tree->mMesh->triangles(), data.mTriangles);
}

TEST_F(TreeShapeTest, TheEvenBranchingSpreadsItsBranchesAlternatelyFromARandomSide) {
    tree->mGrownInheritLayer = 0;
    tree->mHasThorn = false;
    DynamicTreeTrunk& trunk = Create();
    trunk.mGrownThunkNumber = 2;
    engine::Random::Script({80});  // above 50: the first branch goes to side one
    trunk.CreateBranch_Single_Normal();
    engine::Random::ClearScript();
    const auto branches = Branches(trunk);
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_EQ(branches[0]->mParentLocation, 1);
    EXPECT_EQ(branches[1]->mParentLocation, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        DynamicTreePieceBase* entry = EntryOf(trunk, *branches[i]);
        ASSERT_NE(entry, nullptr);
        const float side =
            Vector3::Dot(branches[i]->mGrowDirect, TreeFrame::Side(entry->Direction()));
        EXPECT_LT(side * (i == 0 ? 1.0f : -1.0f), 0.0f) << "leaning to its side";
        EXPECT_GT(Vector3::Dot(branches[i]->mGrowDirect, entry->Direction()), 0.0f) << "and up";
    }
}

TEST_F(TreeShapeTest, TheSameSeedGrowsTheSameTreeAndAnotherSeedAnother) {
    // Every sway, branch direction and thorn comes from the engine's generator.
    const auto shape = [](DynamicTreeTrunk& trunk) {
        std::vector<Vector3> points;
        Walk(trunk, [&](DynamicTreeTrunk& each) {
            for (const auto& piece : each.mPieceList) points.push_back(piece->mTargetPoint);
            for (const auto& hanging : each.mThunkList) points.push_back(hanging->mGrowDirect);
        });
        return points;
    };
    engine::Random::InitState(2026);
    const std::vector<Vector3> first = shape(Create());
    engine::Random::InitState(2026);
    EXPECT_EQ(shape(Create()), first);
    engine::Random::InitState(7);
    EXPECT_NE(shape(Create()), first);
}

}  // namespace
