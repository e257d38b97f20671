#pragma once
// One pip group of a skill cell: the pips that show how many energy points one of the cell's
// packs takes (the cell has a group for 1, 2 and 3 points and shows one). The group is shown or
// hidden as a whole; its pips are content.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class ChaSkillGridEnergyTray : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mEnergys;
    std::vector<engine::Ref<engine::GameObject>> mUpers;

    BOOST_DESCRIBE_CLASS(ChaSkillGridEnergyTray, (engine::MonoBehaviour), (mEnergys, mUpers), (),
                         ())
};
