/*
 * Plays sounds through the manager held by the global data, looked up anew on each call so that no
 * pointer is kept here. A failed lookup is logged in one place, and the callers then just skip
 * playing.
 */
#include "game/data/adapters/sound/GameTool_Sound.h"

#include "framework/core/ex/Ex.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/global/MHGlobalData.h"

namespace {

SoundManager_FMod* Manager(const std::string& path) {
    MHGlobalData* global = MHGlobalData::instance();
    // A missing global module and an empty manager reference both end as null, so one test covers
    // them.
    SoundManager_FMod* manager = global ? global->mSoundMgr.get() : nullptr;
    if (!manager) Ex::logError("GameTool_Sound: no sound manager for \"" + path + "\"");
    return manager;
}

}  // namespace

void GameTool_Sound::PlayMusic() {
    if (SoundManager_FMod* manager = Manager(SoundConst::BG_Music_1))
        manager->PlayBGM(SoundConst::BG_Music_1);
}

void GameTool_Sound::PlaySound(const std::string& _sound) {
    if (SoundManager_FMod* manager = Manager(_sound)) manager->PlaySoundEffect(_sound, false);
}
