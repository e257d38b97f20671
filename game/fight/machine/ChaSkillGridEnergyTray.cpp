/*
 * Registers the pip group's type for reflection; it adds no behaviour.
 */
#include "game/fight/machine/ChaSkillGridEnergyTray.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(ChaSkillGridEnergyTray);
