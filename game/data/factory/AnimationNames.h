#pragma once
// The animation states of the fight's models, by role: an enemy (eEnemyAnimationName), a weapon
// model on the machine (eWeaponAnimationName) and an enemy's remains
// (eSkeletonBodyAnimationName). The animators name their states by clip ("dh_..."); the six
// mappings between the two live on GameTool_CreateFactory (GameTool_CreateFactoryAnimation.cpp).
//
// They sit in this layer because the item factory, which the design gives the mappings to,
// does; the enemies and weapon cells of the fight are their users.

#include <boost/describe/enum.hpp>

enum class eEnemyAnimationName {
    None = 0,
    idle = 1,
    behit = 2,
    comeout = 3,
    dead = 4,
    useskill = 5
};
BOOST_DESCRIBE_ENUM(eEnemyAnimationName, None, idle, behit, comeout, dead, useskill)

enum class eWeaponAnimationName {
    None = 0,
    attackup = 1,
    attackloop = 2,
    attack = 3,
    idle1 = 4,
    idle2 = 5,
    comeout = 6,
    ready = 7
};
BOOST_DESCRIBE_ENUM(eWeaponAnimationName, None, attackup, attackloop, attack, idle1, idle2, comeout,
                    ready)

enum class eSkeletonBodyAnimationName { None = 0, idle = 1, comeout = 2, gone = 3, revive = 4 };
BOOST_DESCRIBE_ENUM(eSkeletonBodyAnimationName, None, idle, comeout, gone, revive)
