#include "game/shell/ports/ScreenAdapters.h"

#include "engine/log/Debug.h"
#include "engine/scene/Ref.h"
#include "game/screens/charge/ItemPopups.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/dev/DeveloperPanels.h"
#include "game/screens/login/FCanvas_LoginShow.h"
#include "game/screens/map/uiPageMap.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/screens/popups/FCanvas_TopInfo.h"
#include "game/screens/popups/FCanvas_TopShow_level.h"
#include "game/screens/role/uiPageRole.h"
#include "game/screens/setting/uiPageSetting.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "game/shell/ports/ScreenStandIns.h"

namespace {

class MainScreenAdapter final : public MainScreenPort {
public:
    explicit MainScreenAdapter(std::unique_ptr<MainScreenPort> standIn)
        : standIn_(std::move(standIn)) {}

    void Bind(engine::GameObject* topUIRoot) override {
        // Set anew on every Bind, so a null root, or one without the component, also lets go of
        // the screen bound earlier.
        main_ = topUIRoot ? topUIRoot->GetComponent<uiMainScreen>() : nullptr;
        if (!main_) {
            if (topUIRoot) {
                engine::Debug::LogError("Screens: \"" + topUIRoot->name() +
                                        "\" has no uiMainScreen");
            }
            standIn_->Bind(topUIRoot);
            return;
        }
        if (main_->mGameTopMgr) main_->mGameTopMgr->Bind();
        if (uiPageCharge* page = ChargePage()) page->Bind();
        DeveloperPanels::OpenUnder(topUIRoot);
    }
    bool OnSelect(eGameTopTable tab, bool playSound) override {
        // Needs the tab manager as well as the screen, whereas SetPageShown needs the screen
        // alone.
        if (!main_ || !main_->mGameTopMgr) return standIn_->OnSelect(tab, playSound);
        return main_->mGameTopMgr->OnSelect(tab, playSound);
    }
    void SetPageShown(eGameTopTable page, bool shown) override {
        if (!main_) return standIn_->SetPageShown(page, shown);
        main_->SetPageShown(page, shown);
    }
    void RoleInit() override {
        if (uiPageRole* page = Page<uiPageRole>(eGameTopTable::Role)) page->Init();
    }
    void RoleReset() override {
        if (uiPageRole* page = Page<uiPageRole>(eGameTopTable::Role)) page->Reset();
    }
    void ChargeShow() override {
        if (uiPageCharge* page = ChargePage()) page->Show();
    }
    void ChargeAllReset() override {
        if (uiPageCharge* page = ChargePage()) page->AllReset();
    }
    void MapInit() override {
        if (uiPageMap* page = Page<uiPageMap>(eGameTopTable::Map)) page->Init();
    }
    void MapReShow() override {
        if (uiPageMap* page = Page<uiPageMap>(eGameTopTable::Map)) page->reShow();
    }
    void MapUpdateChunks() override {
        if (uiPageMap* page = Page<uiPageMap>(eGameTopTable::Map)) page->UpdateChunks();
    }
    void SettingInit() override {
        if (uiPageSetting* page = Page<uiPageSetting>(eGameTopTable::Setting)) page->Init();
    }

private:
    // Gives null when no main screen is bound, so callers test a single pointer for both a missing
    // screen and a missing page.
    template <typename T>
    T* Page(eGameTopTable tab) const {
        return main_ ? main_->PageOf<T>(tab) : nullptr;
    }
    // The charge page is kept under the Skill tab, so the lookup uses that table entry.
    uiPageCharge* ChargePage() const {
        return main_ ? main_->PageOf<uiPageCharge>(eGameTopTable::Skill) : nullptr;
    }

    // Kept even after a screen is bound, because a later Bind may find none and need it again.
    std::unique_ptr<MainScreenPort> standIn_;
    engine::Ref<uiMainScreen> main_;
};

// Nothing is remembered between calls, so a canvas that appears or goes away is noticed at the
// next call without a bind step.
class PopupsAdapter final : public PopupsPort {
public:
    explicit PopupsAdapter(std::unique_ptr<PopupsPort> standIn) : standIn_(std::move(standIn)) {}

    void ShowTips(const std::string& title, const std::vector<std::string>& lines) override {
        standIn_->ShowTips(title, lines);
        FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance();
        if (!tips) return;
        tips->Show(nullptr);
        tips->Set(title, lines);
    }
    void ShowTopInfo(PortCallback onHide, const std::string& text) override {
        FCanvas_TopInfo* banner = FCanvas_TopInfo::Instance();
        if (!banner) return standIn_->ShowTopInfo(std::move(onHide), text);
        banner->Show(std::move(onHide));
        banner->Set(text);
    }
    void ShowTopLevel(PortCallback onHide, int stars) override {
        FCanvas_TopShow_level* banner = FCanvas_TopShow_level::Instance();
        if (!banner) return standIn_->ShowTopLevel(std::move(onHide), stars);
        banner->Show(std::move(onHide));
        banner->Set(stars);
    }
    void ShowWeaponInfo(LR_WeaponCell* definition, const BagWeaponSaveStruct* record) override {
        // Both pointers are dereferenced for the call, so a weapon without its saved record shows
        // nothing.
        if (definition && record) ItemPopups::ShowWeapon(*definition, *record);
    }
    void ShowSkillInfo(LR_SkillCell* definition, const BagSkillSaveStruct* record,
                       int origin) override {
        // Only the definition is required here; the record is handed on as a pointer and may be
        // null.
        if (definition) ItemPopups::ShowSkill(*definition, record, origin);
    }

private:
    std::unique_ptr<PopupsPort> standIn_;
};

class LoginAdapter final : public LoginPort {
public:
    explicit LoginAdapter(std::unique_ptr<LoginPort> standIn) : standIn_(std::move(standIn)) {}

    void StartLogin(PortCallback endCall) override {
        FCanvas_LoginShow* login = FCanvas_LoginShow::Instance();
        if (!login) return standIn_->StartLogin(std::move(endCall));
        login->StartLogin(std::move(endCall));
    }

private:
    std::unique_ptr<LoginPort> standIn_;
};

}  // namespace

ScreenPorts ScreenAdapters::Make() {
    ScreenPorts ports = ScreenStandIns::Make();
    ports.mMainScreen = std::make_unique<MainScreenAdapter>(std::move(ports.mMainScreen));
    ports.mPopups = std::make_unique<PopupsAdapter>(std::move(ports.mPopups));
    ports.mLogin = std::make_unique<LoginAdapter>(std::move(ports.mLogin));
    return ports;
}
