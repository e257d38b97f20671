/*
 * Plays one fixed sound for each pointer click, whatever the event data holds.
 */
#include "game/screens/views/UIBttClickSound.h"

#include "engine/reflect/Reflect.h"
#include "game/data/adapters/sound/GameTool_Sound.h"

CF_REFLECT(UIBttClickSound);

void UIBttClickSound::OnPointerClick(engine::PointerEventData* /*eventData*/) {
    GameTool_Sound::PlaySound(kClickSound);
}
