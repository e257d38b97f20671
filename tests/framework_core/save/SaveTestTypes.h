#pragma once
// Save records for the container tests. They live at global scope, as the game's records do, so
// their full names are their class names.

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/save/GameSaveBase.h"

enum class eTestRank { Low = 0, Mid = 1, High = 2 };
BOOST_DESCRIBE_ENUM(eTestRank, Low, Mid, High)

struct TestSaveItem {
    std::string mId;
    int mCount = 0;
};
BOOST_DESCRIBE_STRUCT(TestSaveItem, (), (mId, mCount))

// Counts its hooks; the counters are not described, so they are not stored.
class TestSaveCounted : public GameSaveBase {
public:
    void Initialization(GameSaveContainer& container) override {
        GameSaveBase::Initialization(container);
        ++initializations;
        parent = mParentContainer;
    }
    void SaveBeforeEvent() override { ++savesBefore; }
    void LoadAfterEvent() override { ++loadsAfter; }

    int initializations = 0;
    int savesBefore = 0;
    int loadsAfter = 0;
    GameSaveContainer* parent = nullptr;

    BOOST_DESCRIBE_CLASS(TestSaveCounted, (GameSaveBase), (), (), ())
};

class TestSave_Player : public TestSaveCounted {
public:
    std::string mName = "勇者";
    std::int64_t mGold = 5000000000;
    float mSpeed = 2.0f;
    float mRate = 1.6f;
    double mPlayTime = 12.0;
    eTestRank mRank = eTestRank::High;
    std::optional<std::string> mGuild;
    TestSaveItem mBest{"sword", 3};

    BOOST_DESCRIBE_CLASS(TestSave_Player, (TestSaveCounted),
                         (mName, mGold, mSpeed, mRate, mPlayTime, mRank, mGuild, mBest), (), ())
};

class TestSave_Bag : public TestSaveCounted {
public:
    std::vector<TestSaveItem> mItems{{"a\"b", 1}, {"c", 2}};
    std::vector<int> mSlots{1, 2, 3};
    engine::OrderedMap<std::string, int> mMarks{{"new", 1}, {"已读", 0}};
    bool mSorted = true;
    std::vector<int> mEmpty;

    BOOST_DESCRIBE_CLASS(TestSave_Bag, (TestSaveCounted), (mItems, mSlots, mMarks, mSorted, mEmpty),
                         (), ())
};

// A record type that nests itself, for the depth limits.
struct TestSaveNode {
    std::vector<TestSaveNode> mChildren;
};
BOOST_DESCRIBE_STRUCT(TestSaveNode, (), (mChildren))

class TestSave_Deep : public TestSaveCounted {
public:
    TestSaveNode mRoot;
    int mLevel = 1;

    BOOST_DESCRIBE_CLASS(TestSave_Deep, (TestSaveCounted), (mRoot, mLevel), (), ())
};
