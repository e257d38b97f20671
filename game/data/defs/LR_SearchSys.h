#pragma once
// One target-search mode of a weapon, a component on its own child of the weapon's template; a
// weapon record picks one of the definition's modes by `_searchIndex`. The fight evaluates the
// modes. The three editor actions fill the cell lists from the first page of level map 0 of
// section 1 and draw them on a range legend; nothing in the game calls them.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "framework/core/values/Vector2I.h"

enum class SearchMode { dynamic = 0, fixedrange = 1 };
BOOST_DESCRIBE_ENUM(SearchMode, dynamic, fixedrange)

enum class SearchdynamicType {
    None = 0,
    Left_f = 1,
    Right_f = 2,
    Up_f = 3,
    Down_f = 4,
    alone = 5,
    surround = 6,
    hp_highest = 7,
};
BOOST_DESCRIBE_ENUM(SearchdynamicType, None, Left_f, Right_f, Up_f, Down_f, alone, surround,
                    hp_highest)

class LR_SearchSys : public engine::MonoBehaviour {
public:
    SearchMode _searchMode = SearchMode::dynamic;
    SearchdynamicType _sdynamicType = SearchdynamicType::None;
    std::vector<Vector2I> mDynamicRange;    // the range (fixed range) or search zone (dynamic)
    std::vector<Vector2I> mEnemyShowRange;  // cells drawn as enemies in the range legend
    std::string mText;                      // the mode's text in the weapon popup

    // mDynamicRange, respectively mEnemyShowRange, = the unit cells of the first page of
    // "Maps/main/s1/MapDesign0", in unit order; nothing changes when that map is missing (its
    // error line is GameTool_Resource's).
    void GenDynamicRange();
    void GenEnemyRange();
    // Draws both lists on the first range legend among the template's children, if any.
    void CreateTushi();

    BOOST_DESCRIBE_CLASS(LR_SearchSys, (engine::MonoBehaviour),
                         (_searchMode, _sdynamicType, mDynamicRange, mEnemyShowRange, mText), (),
                         ())

private:
    static bool CellsOfEditorMap(std::vector<Vector2I>& cells);
};
