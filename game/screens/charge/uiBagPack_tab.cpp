/*
 * Switches a tab between its two looks, showing one and hiding the other.
 */
#include "game/screens/charge/uiBagPack_tab.h"

#include "engine/reflect/Reflect.h"
#include "game/screens/charge/CardLook.h"

CF_REFLECT(uiBagPack_tab);

void uiBagPack_tab::Select(bool selected) {
    CardLook::Show(mSelectBack, selected);
    CardLook::Show(mBack, !selected);
}
