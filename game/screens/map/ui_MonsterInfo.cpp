/*
 * Opens the monster detail for a tapped enemy cell, handing over the cell's entry and location.
 */
#include "game/screens/map/ui_MonsterInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "game/screens/map/FCanvas_MonsterDetail.h"
#include "game/screens/popups/GuideHooks.h"

CF_REFLECT(ui_MonsterInfo);

namespace {

[[maybe_unused]] const bool kMonsterInfoMethods =
    (engine::ButtonMethods::Register<ui_MonsterInfo>("BtnClick", &ui_MonsterInfo::BtnClick), true);

}  // namespace

void ui_MonsterInfo::BtnClick() {
    if (!mEnemyEditor) return;
    if (FCanvas_MonsterDetail* detail = FCanvas_MonsterDetail::Instance()) {
        detail->Show(nullptr);
        detail->Set(*mEnemyEditor, mMD_SubPage);
    }
    // Runs even when there is no detail popup to show, but not for a cell without an entry, which
    // returned above.
    GuideHooks::CheckAndDestory();
}
