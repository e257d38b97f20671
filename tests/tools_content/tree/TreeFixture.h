#pragma once
// A fresh engine with the framework's tween clock and a seeded generator, and a tree behaviour
// on an object of its own, with the walks over a tree's trunks that the tests share.

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tools/content/tree/DynamicCreateBase.h"
#include "tools/content/tree/DynamicTreeTrunkThorn.h"

namespace tree_testing {

class TreeFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // The tree of the behaviour's current settings, created (height 200) but not started.
    DynamicTreeTrunk& Create(float height = 200.0f);
    DynameicDataCreater& buffer() const { return *tree->mDynamicRoot->mDataChace; }
    engine::Vector3 Vertex(int index) const;
    // Frames until growth is over, at most `limit`; the number of frames run.
    int GrowUntilOver(int limit);

    static std::vector<DynamicTreeTrunk*> Branches(const DynamicTreeTrunk& trunk);
    static std::vector<DynamicTreeTrunkThorn*> Thorns(const DynamicTreeTrunk& trunk);
    // Every trunk from `trunk` down, parents before their branches.
    static void Walk(DynamicTreeTrunk& trunk, const std::function<void(DynamicTreeTrunk&)>& visit);
    // The run entry holding the trigger that starts `hanging`, or none.
    static DynamicTreePieceBase* EntryOf(const DynamicTreeTrunk& trunk,
                                         const DynamicTreeTrunkBase& hanging);

    DynamicCreateBase* tree = nullptr;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f);

}  // namespace tree_testing
