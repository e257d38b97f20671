#pragma once
// The definition of a weapon: the component of its template "Prefab/Weapon/<name>", whose name
// the bag's weapon records store (`_resName`). Every number is data of the template; readers
// share the loaded definition and never change it. Fields without a reader stay for the content.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LocalResBase.h"
#include "game/data/defs/eGameHarmType.h"

class LR_WeaponCell : public LocalResBase {
public:
    std::string _name;
    std::string _desc;  // format: {0} attack percent, {1} search text
    engine::Ref<engine::Sprite> _icon;
    float _AtkRate = 0.0f;  // no reader
    int _Energy = 0;        // base energy of one charge
    // Seconds; _ChargeTime + _CoolTime is the weapon's cycle in the formulas. Usually 1 to 3.
    float _ChargeTime = 0.0f;
    float _CoolTime = 0.0f;
    int _baseHits = 0;
    std::vector<engine::Ref<LR_SearchSys>> _SearchSys;  // a record picks one by _searchIndex
    engine::Ref<LRA_AtkerRoot> _AbilityObj;
    std::string _prefabName;  // the model template under "Prefab/WeaponModel/"
    float _singleAtk = 0.0f;  // attack rate of one hit
    float _appendPb = 0.0f;   // base chance of extra hits
    eGameHarmType _harmType = eGameHarmType::physics;
    std::string _appendText;  // no reader
    engine::Ref<engine::GameObject> _hitEft;
    engine::Ref<engine::GameObject> _standbyEft;
    engine::Ref<engine::GameObject> _EmitterObj;
    std::string _sound_hit;  // played under "event:/Main/"
    std::string _sound_fly;  // played under "event:/Main/"
    std::string _sound_atk;  // no reader

    BOOST_DESCRIBE_CLASS(LR_WeaponCell, (LocalResBase),
                         (_name, _desc, _icon, _AtkRate, _Energy, _ChargeTime, _CoolTime, _baseHits,
                          _SearchSys, _AbilityObj, _prefabName, _singleAtk, _appendPb, _harmType,
                          _appendText, _hitEft, _standbyEft, _EmitterObj, _sound_hit, _sound_fly,
                          _sound_atk),
                         (), ())
};
