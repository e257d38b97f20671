#pragma once
// The main screen's record, on the scene's top UI root ("TopUI", MHGlobalData::mTopUI): the top
// tab bar and the roots of the four pages. Screens reach a page or the bar through it:
//
//   if (uiMainScreen* main = uiMainScreen::Current()) main->mGameTopMgr->mDragObj ...
//   uiPageCharge* page = uiMainScreen::Current()->PageOf<uiPageCharge>(eGameTopTable::Skill);
//
// A page slot holds the page's root object, so that the record names no page class (the pages
// sit above the tab bar); PageOf gives the page's component of the wanted type. Only the tabs
// Role, Skill, Map and Setting have a page; every other tab has none (null). When created the
// record gives the bar's and the pages' screen-space canvases the scene's UI camera
// (UICanvasCamera.h).

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/data/global/eGameTopTable.h"
#include "game/screens/tabs/uiGameTopTabMgr.h"

class uiMainScreen : public engine::MonoBehaviour {
public:
    engine::Ref<uiGameTopTabMgr> mGameTopMgr;
    engine::Ref<engine::GameObject> mGamePageRole;
    engine::Ref<engine::GameObject> mGameChargePage;
    engine::Ref<engine::GameObject> mGameMap;
    engine::Ref<engine::GameObject> mGameSetting;

    // The record on the global data's top UI root; null without one.
    static uiMainScreen* Current();

    // The root of the tab's page, or null.
    engine::GameObject* Page(eGameTopTable tab) const;
    template <typename T>
    T* PageOf(eGameTopTable tab) const {
        engine::GameObject* page = Page(tab);
        return page ? page->GetComponent<T>() : nullptr;
    }
    // Shows or hides the tab's page, changing it only when it differs.
    void SetPageShown(eGameTopTable tab, bool shown) const;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(uiMainScreen, (engine::MonoBehaviour),
                         (mGameTopMgr, mGamePageRole, mGameChargePage, mGameMap, mGameSetting), (),
                         ())
};
