#pragma once
// One reward icon of a locked level card: a skill the level unlocks, shown by the icon of its
// definition on the child image "icon". A tap opens the skill popup (FCanvas_SkillsInfo) on that
// definition as a preview, without a bag record (the popup's origin 2); an icon without a name,
// or naming no skill definition, does nothing.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/scene/MonoBehaviour.h"

class MapChooseReward : public engine::MonoBehaviour {
public:
    std::string _resname;  // a skill definition name

    void BtnClick();

    BOOST_DESCRIBE_CLASS(MapChooseReward, (engine::MonoBehaviour), (_resname), (), ())
};
