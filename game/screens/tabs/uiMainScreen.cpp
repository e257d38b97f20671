/*
 * Finds the main screen's record through the global data and maps tabs to page roots. Page holds
 * the one mapping, used by SetPageShown and PageOf alike, so a new page needs a case there and a
 * place in Awake's camera list.
 */
#include "game/screens/tabs/uiMainScreen.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/views/UICanvasCamera.h"

CF_REFLECT(uiMainScreen);

uiMainScreen* uiMainScreen::Current() {
    const MHGlobalData* data = MHGlobalData::instance();
    if (!data || !data->mTopUI) return nullptr;
    return data->mTopUI->GetComponent<uiMainScreen>();
}

void uiMainScreen::Awake() {
    engine::Camera* camera = UICanvasCamera::Tagged();
    if (mGameTopMgr) UICanvasCamera::Bind(mGameTopMgr->gameObject(), camera);
    // The list holds pointers to the slots, so no Ref is copied.
    for (const auto* page : {&mGamePageRole, &mGameChargePage, &mGameMap, &mGameSetting}) {
        UICanvasCamera::Bind(page->get(), camera);
    }
}

engine::GameObject* uiMainScreen::Page(eGameTopTable tab) const {
    switch (tab) {
        case eGameTopTable::Role:
            return mGamePageRole.get();
        case eGameTopTable::Skill:
            return mGameChargePage.get();
        case eGameTopTable::Map:
            return mGameMap.get();
        case eGameTopTable::Setting:
            return mGameSetting.get();
        // Fight and None end here, so callers must expect null.
        default:
            return nullptr;
    }
}

void uiMainScreen::SetPageShown(eGameTopTable tab, bool shown) const {
    if (engine::GameObject* page = Page(tab)) Ex_GameObject::to(page, shown);
}
