#pragma once
// A level of the main line: a definition object loaded by path ("Maps/main/s<section>/MapDesign
// <level>", see the asset lookup), made and edited by the level editor. A level has one or more
// locations (pages), each an enemy layout on a 5×5 or 6×6 board, and the level-wide numbers of
// the economy.
//
//   MapDesign                  kind, numbers, speed-grade limits, pages in order
//     MD_SubPages              one page: its index, board size, hit-point base, placed enemies
//       MD_GridUnit            one enemy: board cell, enemy catalogue name, buffs
//         MD_Buff              one buff: name ("BDC_Revive": revives trunc(_value) times), value
//
// Pages, units and buffs are values, so a copied page shares nothing with its source.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/map/eMapDesignType.h"

struct MD_Buff {
    std::string _buffName;
    float _value = 0.0f;

    MD_Buff Copy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(MD_Buff, (), (_buffName, _value))

struct MD_GridUnit {
    Vector2I posI;              // the board cell
    std::string enemyCache;     // the enemy catalogue name ("Editor/EnemyEditorCache/" + name)
    float connectValue = 0.0f;  // kept and copied; the game does not read it
    std::vector<MD_Buff> buffs;

    MD_GridUnit Copy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(MD_GridUnit, (), (posI, enemyCache, connectValue, buffs))

struct MD_SubPages {
    int pageindex = 0;          // the page's position in its map, from 0
    bool isFormat66 = false;    // a 6×6 board; otherwise 5×5
    float mHpBaseValue = 0.0f;  // an enemy's hit points are trunc(its hit-point rate × this)
    std::vector<MD_GridUnit> units;

    // Takes org's board size, hit-point base and a copy of each of its units; keeps pageindex.
    void Copy(const MD_SubPages& org);
};
BOOST_DESCRIBE_STRUCT(MD_SubPages, (), (pageindex, isFormat66, mHpBaseValue, units))

class MapDesign : public engine::ScriptableObject {
public:
    eMapDesignType mapDesignType = eMapDesignType::Main;
    int sectionIndex = 0;        // from 1
    int mapIndex = 0;            // level within the section, from 1
    float combatCorrect = 0.0f;  // read by the level editor only
    float expValue = 0.0f;       // experience capacity: a challenge run advances once it is full
    int currency = 0;            // money of a won board; the scale of offline money and item prices
    int atkPower_low = 0;        // attack range of weapons found here
    int atkPower_hight = 0;
    int totalMapIndex = 0;         // drop level of items found here (a fighting-capacity row)
    std::vector<float> evaluates;  // seconds per speed grade, fastest first
    std::vector<MD_SubPages> pageList;

    // Prepares a new map: combatCorrect 1, and a page 0 when there is none.
    void Create();
    // Appends a 5×5 page numbered by the count before it; valid until pageList changes.
    MD_SubPages* CreatePage();
    // Removes `page` (an element of pageList) and renumbers the rest 0, 1, 2, ... False, with
    // nothing changed, when it is the only page or not one of this map's.
    bool RemovePage(const MD_SubPages* page);

    BOOST_DESCRIBE_CLASS(MapDesign, (engine::ScriptableObject),
                         (mapDesignType, sectionIndex, mapIndex, combatCorrect, expValue, currency,
                          atkPower_low, atkPower_hight, totalMapIndex, evaluates, pageList),
                         (), ())
};
