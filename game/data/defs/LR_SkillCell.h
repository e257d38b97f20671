#pragma once
// The definition of a skill (an enchant): the component of its template "Prefab/Skills/<name>",
// whose name the bag's skill records store. Shared and read-only like the weapon definitions.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LocalResBase.h"
#include "game/data/defs/eGameHarmType.h"

class LR_SkillCell : public LocalResBase {
public:
    std::string _name;  // also put into affix descriptions
    std::string _desc;
    engine::Ref<engine::Sprite> _icon;
    int _Energy = 0;  // energy that activates the skill cell
    // Its kinds (`_abilitytype` Skill or Assist, `_attackType`) steer the item factory.
    engine::Ref<LRA_AtkerRoot> _AbilityObj;
    int _sortValue = 0;       // sort key of the bag's skill list
    float _singleAtk = 0.0f;  // attack rate of one hit, times the weapon's
    eGameHarmType _harmType = eGameHarmType::physics;
    float _appendPb = 0.0f;
    int _baseHits = 0;  // hits per activation
    engine::Ref<engine::GameObject> _hitEft;
    engine::Ref<engine::GameObject> _EmitterObj;
    float _addValue1 = 0.0f;  // the ability's first parameter (a count, rate or chance)
    float _addValue2 = 0.0f;  // its second

    // The ability's description of this skill; "" with an error line when it has no ability.
    virtual std::string GetDesc(float append) const;

    BOOST_DESCRIBE_CLASS(LR_SkillCell, (LocalResBase),
                         (_name, _desc, _icon, _Energy, _AbilityObj, _sortValue, _singleAtk,
                          _harmType, _appendPb, _baseHits, _hitEft, _EmitterObj, _addValue1,
                          _addValue2),
                         (), ())
};
