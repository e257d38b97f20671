/*
 * Passes a hit-point rate on to the image that shows it.
 */
#include "game/fight/views/EmyHpBar.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(EmyHpBar);

void EmyHpBar::SetHpbarValue(float _value) {
    if (mHpBar) mHpBar->SetFillAmount(_value);
}
