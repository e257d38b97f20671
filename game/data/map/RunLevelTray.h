#pragma once
// One level of the map as the fight and the drops name it: kind, section, level and page. All
// −1 until set. Owned by its user (the fight's current run level, the offline reward's own).

#include <boost/describe/class.hpp>

#include "game/data/map/eMapDesignType.h"

struct RunLevelTray {
    eMapDesignType mLastMapDesignType = eMapDesignType::Main;
    int mSection = -1;
    int mLevel = -1;
    int mPage = -1;

    void Copy(const RunLevelTray& other) { *this = other; }
    bool equality(const RunLevelTray& other) const {
        return mLastMapDesignType == other.mLastMapDesignType && mSection == other.mSection &&
               mLevel == other.mLevel && mPage == other.mPage;
    }
};
BOOST_DESCRIBE_STRUCT(RunLevelTray, (), (mLastMapDesignType, mSection, mLevel, mPage))
