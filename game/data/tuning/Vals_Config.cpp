/*
 * Hands out the shared Vals_Config component, which TuningObject loads on first use.
 */
#include "game/data/tuning/Vals_Config.h"

#include "engine/reflect/Reflect.h"
#include "game/data/tuning/TuningObject.h"

CF_REFLECT(Vals_Config);

Vals_Config* Vals_Config::Inst() {
    return TuningObject<Vals_Config>::Inst(kPath);
}
