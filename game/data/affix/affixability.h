#pragma once
// A row of the affix table ("Config_Json/affixability") with the kinds its texts name. The affix
// module reads the rows into its pools by main type (property, linetoward, enchanUp with
// subType appendPb, the other enchanUp, enchanActive); every pool that a weapon's slot kinds
// can reach must hold a row, which the content check asks for.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

enum class eAffixMainType { property = 0, linetoward = 1, enchanUp = 2, enchanActive = 3 };
BOOST_DESCRIBE_ENUM(eAffixMainType, property, linetoward, enchanUp, enchanActive)

enum class eAffixSubProperty {
    None = 0,
    totalDmg = 1,
    physicsdmg = 2,
    elementdmg = 3,
    firedmg = 4,
    icedmg = 5,
    lightdmg = 6,
    armorless = 7,
    critrate = 8,
    critdmg = 9,
    hitrate = 10,
    appendPb = 11,
    hitchain = 12,
    newchain = 13,
    energydec = 14,
    weaponenergyadd = 15,
    chargetime = 16,
};
BOOST_DESCRIBE_ENUM(eAffixSubProperty, None, totalDmg, physicsdmg, elementdmg, firedmg, icedmg,
                    lightdmg, armorless, critrate, critdmg, hitrate, appendPb, hitchain, newchain,
                    energydec, weaponenergyadd, chargetime)

enum class eAffixSubLineToward {
    None = 0,
    lefttoright = 1,
    righttoleft = 2,
    abovetolow = 3,
    lowtoabove = 4
};
BOOST_DESCRIBE_ENUM(eAffixSubLineToward, None, lefttoright, righttoleft, abovetolow, lowtoabove)

enum class eAffixEnchanActive { None = 0, t1 = 1, t2 = 2, t3 = 3, t4 = 4, share = 5 };
BOOST_DESCRIBE_ENUM(eAffixEnchanActive, None, t1, t2, t3, t4, share)

struct affixability {
    std::string id;         // stored in the saved affix (_resName)
    std::string desc;       // the description's format
    std::string mainType;   // an eAffixMainType name
    std::string subType;    // eAffixSubLineToward name (linetoward), else eAffixSubProperty
    std::string enchanres;  // the skill of an enchanUp affix
    std::vector<float> upgradeGroup;      // one value: fixed; two: the rolled range
    std::vector<std::string> activeType;  // eAffixEnchanActive names of an enchanActive affix
    std::vector<float> activePb;          // the weight of each activeType entry
};
BOOST_DESCRIBE_STRUCT(affixability, (),
                      (id, desc, mainType, subType, enchanres, upgradeGroup, activeType, activePb))
