#include "game/shell/ports/ScreenAdapters.h"

#include "engine/log/Debug.h"
#include "engine/scene/Ref.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "game/shell/ports/ScreenStandIns.h"

namespace {

class MainScreenAdapter final : public MainScreenPort {
public:
    explicit MainScreenAdapter(std::unique_ptr<MainScreenPort> standIn)
        : standIn_(std::move(standIn)) {}

    void Bind(engine::GameObject* topUIRoot) override {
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
    }
    bool OnSelect(eGameTopTable tab, bool playSound) override {
        if (!main_ || !main_->mGameTopMgr) return standIn_->OnSelect(tab, playSound);
        return main_->mGameTopMgr->OnSelect(tab, playSound);
    }
    void SetPageShown(eGameTopTable page, bool shown) override {
        if (!main_) return standIn_->SetPageShown(page, shown);
        main_->SetPageShown(page, shown);
    }
    void RoleInit() override { standIn_->RoleInit(); }
    void RoleReset() override { standIn_->RoleReset(); }
    void ChargeShow() override { standIn_->ChargeShow(); }
    void ChargeAllReset() override { standIn_->ChargeAllReset(); }
    void MapInit() override { standIn_->MapInit(); }
    void MapReShow() override { standIn_->MapReShow(); }
    void MapUpdateChunks() override { standIn_->MapUpdateChunks(); }
    void SettingInit() override { standIn_->SettingInit(); }

private:
    std::unique_ptr<MainScreenPort> standIn_;
    engine::Ref<uiMainScreen> main_;
};

}  // namespace

ScreenPorts ScreenAdapters::Make() {
    ScreenPorts ports = ScreenStandIns::Make();
    ports.mMainScreen = std::make_unique<MainScreenAdapter>(std::move(ports.mMainScreen));
    return ports;
}
