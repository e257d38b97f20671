/*
 * Prepares a tree behaviour for each test and gives the tests ways to create it, run its frames
 * and search its trunks. Create must come before Vertex, buffer or GrowUntilOver, since they all
 * go through mDynamicRoot. Branches and Thorns sort one trunk's hanging list by type, and Walk
 * uses Branches to go down the tree.
 */
#include "tests/tools_content/tree/TreeFixture.h"

#include "engine/core/Random.h"
#include "framework/core/timer/TimeMgr.h"

namespace tree_testing {

void TreeFixture::SetUp() {
    EngineTest::SetUp();
    TimeMgr::Reset();
    // A fixed seed makes an unscripted test draw the same tree on each run.
    engine::Random::InitState(47);
    tree = engine::GameObject::Create("tree")->AddComponent<DynamicCreateBase>();
}

DynamicTreeTrunk& TreeFixture::Create(float height) {
    tree->CreateByExiten(height);
    return *tree->mDynamicRoot->mMainTrunk;
}

engine::Vector3 TreeFixture::Vertex(int index) const {
    return buffer().mVertices[static_cast<std::size_t>(index)];
}

int TreeFixture::GrowUntilOver(int limit) {
    int frames = 0;
    // The flag is tested before stepping, so a tree that is already over gives 0.
    while (!tree->mDynamicRoot->mIsGrownOver && frames < limit) {
        Step();
        ++frames;
    }
    return frames;
}

std::vector<DynamicTreeTrunk*> TreeFixture::Branches(const DynamicTreeTrunk& trunk) {
    std::vector<DynamicTreeTrunk*> branches;
    for (const auto& hanging : trunk.mThunkList) {
        if (hanging->mType == eTreeTrunkType::Normal) {
            // The downcast rests on mType alone, so the type must match the object's real class.
            branches.push_back(static_cast<DynamicTreeTrunk*>(hanging.get()));
        }
    }
    return branches;
}

std::vector<DynamicTreeTrunkThorn*> TreeFixture::Thorns(const DynamicTreeTrunk& trunk) {
    std::vector<DynamicTreeTrunkThorn*> thorns;
    for (const auto& hanging : trunk.mThunkList) {
        if (hanging->mType == eTreeTrunkType::Thorn) {
            thorns.push_back(static_cast<DynamicTreeTrunkThorn*>(hanging.get()));
        }
    }
    return thorns;
}

void TreeFixture::Walk(DynamicTreeTrunk& trunk,
                       const std::function<void(DynamicTreeTrunk&)>& visit) {
    // The visit runs before the branches are listed, so branches that it adds are walked too.
    visit(trunk);
    for (DynamicTreeTrunk* branch : Branches(trunk)) Walk(*branch, visit);
}

DynamicTreePieceBase* TreeFixture::EntryOf(const DynamicTreeTrunk& trunk,
                                           const DynamicTreeTrunkBase& hanging) {
    for (DynamicTreePieceBase* entry : trunk.mRunPieceList) {
        for (const DynamicPieceTrigger& trigger : entry->mTriggerList) {
            // Triggers are matched by address, and only among this trunk's own entries, not those
            // of its branches.
            if (trigger.mTrunkBase == &hanging) return entry;
        }
    }
    return nullptr;
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tree_testing
