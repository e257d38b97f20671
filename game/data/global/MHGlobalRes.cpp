/*
 * Creates the loading cache once the base class is initialised; before that, cache requests get
 * null.
 */
#include "game/data/global/MHGlobalRes.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(MHGlobalRes);

void MHGlobalRes::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    mLoadingCache = std::make_unique<LoadResCache>();
}
