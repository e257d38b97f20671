/*
 * Shows a skill cell and keeps the energy packs that its links charge. ResetInfoRun reads the run
 * data into the icon and mEnergy, and a new pack takes its size from mEnergy, so the cell should
 * be reset before links ask for packs. Packs are looked up by link and by whether they are full,
 * and UpdateIconState turns the state of the whole list into grey or full colour. Hit counts run
 * separately: a change in the layered sum calls back into the cell, which shows the number and
 * restarts its hide timer.
 */
#include "game/fight/machine/ChaSkillGrid.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/render/SpriteRendererHelp.h"

CF_REFLECT(ChaSkillGrid);

namespace {

constexpr float kEffectStopSeconds = 0.5f;

}  // namespace

void ChaSkillGrid::Awake() {
    // The handler captures this; the crowd is a member of the cell, so the two share a lifetime.
    mHitCrowd.AddTriggerEvent([this](intCrowd& crowd) { HitCrowdEvent(crowd); });
    SetHitRootVisible(false);
    HideEnergyTrays();
    // Each cell makes its own material, so greying one cell leaves the others' colours alone.
    mUnifyMat = engine::Material::Create(kGrayShader, gameObject()->name() + " (gray)");
    // The true argument takes in inactive objects, which matters because the hit root and the pip
    // groups have just been hidden.
    for (engine::SpriteRenderer* sprite :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSharedMaterial(mUnifyMat.get());
    }
    SetGray(1.0f);
    mRunIndex = 0;
    ToolEffectPlay::StopEffectAndHide(mLightEft, kEffectStopSeconds);
    ToolEffectPlay::StopEffectAndHide(mActiveEft, kEffectStopSeconds);
    ToolEffectPlay::StopEffectAndHide(mUnhitEft, kEffectStopSeconds);
}

// Null both without run data and without a skill definition, so the getters below need only this
// one check.
const LR_SkillCell* ChaSkillGrid::skill() const {
    return mRunCache ? mRunCache->mLRSkillCell.get() : nullptr;
}

LRA_AtkerRoot* ChaSkillGrid::GetAtkerRoot() const {
    return skill() ? skill()->_AbilityObj.get() : nullptr;
}

engine::GameObject* ChaSkillGrid::GetHitObj() const {
    return skill() ? skill()->_hitEft.get() : nullptr;
}

engine::GameObject* ChaSkillGrid::GetEmitterObj() const {
    return skill() ? skill()->_EmitterObj.get() : nullptr;
}

void ChaSkillGrid::SetGray(float gray) {
    if (mUnifyMat) mUnifyMat->SetFloat("_gray", gray);
}

void ChaSkillGrid::ChargeDown() {
    SetGray(1.0f);
}

void ChaSkillGrid::ChargeUp() {
    SetGray(0.0f);
    ToolEffectPlay::PlayEffectAndHide(mLightEft);
}

void ChaSkillGrid::RunActive() {
    ToolEffectPlay::PlayEffectAndHide(mActiveEft);
}

void ChaSkillGrid::RunUnActive() {
    ToolEffectPlay::PlayEffectAndHide(mUnhitEft);
}

void ChaSkillGrid::SetBackVisible(bool visible) {
    if (mBack) Ex_GameObject::to(mBack->gameObject(), visible);
}

void ChaSkillGrid::SetHitRootVisible(bool visible) {
    if (mHitsRoot) Ex_GameObject::to(mHitsRoot, visible);
}

void ChaSkillGrid::ResetInfoRun() {
    SetBackVisible(false);
    if (!mIcon) return;
    const LR_SkillCell* definition = skill();
    if (!definition) {
        Ex_GameObject::to(mIcon->gameObject(), false);
        return;
    }
    Ex_GameObject::to(mIcon->gameObject(), true);
    mIcon->SetSprite(definition->_icon.get());
    SpriteRendererHelp::CheckAndCalculateScale(mIcon->gameObject());
    ResetEnergyRunTime();
}

void ChaSkillGrid::ResetEnergyRunTime() {
    // Run-time energy 5 becomes 3 and picks tray index 2; the 0 returned without run data becomes
    // 1 and picks index 0.
    mEnergy = std::clamp(GetRunTimeEnergy(), 1, 3);
    HideEnergyTrays();
    const std::size_t shown = static_cast<std::size_t>(mEnergy - 1);
    // With fewer trays set up than the energy asks for, no pip group is shown, but mEnergy keeps
    // its value for the packs.
    museEnergyTray = shown < mEnergyTrays.size() ? mEnergyTrays[shown] : nullptr;
    if (museEnergyTray) Ex_GameObject::to(museEnergyTray, true);
}

void ChaSkillGrid::HideEnergyTrays() {
    for (const engine::Ref<ChaSkillGridEnergyTray>& tray : mEnergyTrays) {
        if (tray) Ex_GameObject::to(tray, false);
    }
}

// With no packs both tests are false and the cell goes grey. One open pack keeps it grey even
// beside full ones. Each call that finds only full packs plays the charge-up effect again.
void ChaSkillGrid::UpdateIconState() {
    const bool anyOpen = std::any_of(mLuEnergyPack.begin(), mLuEnergyPack.end(),
                                     [](const auto& pack) { return !pack->isChargeOver(); });
    const bool anyFull = std::any_of(mLuEnergyPack.begin(), mLuEnergyPack.end(),
                                     [](const auto& pack) { return pack->isChargeOver(); });
    if (anyOpen || !anyFull) {
        SetGray(1.0f);
    } else {
        ChargeUp();
    }
}

std::shared_ptr<intlv> ChaSkillGrid::AddHitNumber(int value) {
    return mHitCrowd.AddAdditionValue(value);
}

void ChaSkillGrid::HitCrowdEvent(intCrowd& crowd) {
    if (!mHitsValue) return;
    SetHitRootVisible(true);
    mHitsValue->SetText("x" + std::to_string(crowd.value()));
    // Without this the timer of an earlier hit would hide the number less than 2 s after the
    // latest change.
    if (mHitHide) StopCoroutine(mHitHide);
    if (gameObject()->activeInHierarchy()) mHitHide = StartCoroutine(NumberAutoHide());
}

engine::Routine ChaSkillGrid::NumberAutoHide() {
    co_await engine::WaitForSeconds{kHitShowSeconds};
    SetHitRootVisible(false);
}

// Full packs are passed over, so one link can gather several full packs while it charges the next.
// The list shares ownership with the caller.
std::shared_ptr<LuEnergyPack> ChaSkillGrid::GetAndCreateCanChargeEnergyPack(AssaultLinkUnit* link) {
    for (const std::shared_ptr<LuEnergyPack>& pack : mLuEnergyPack) {
        if (pack->bindLink() == link && !pack->isChargeOver()) return pack;
    }
    // The counter is passed before it is raised, so the first pack gets 0, the next 1. Removing
    // packs does not lower it, so numbers are not reused.
    auto pack = std::make_shared<LuEnergyPack>(*this, link, mRunIndex, mEnergy);
    mLuEnergyPack.push_back(pack);
    ++mRunIndex;
    return pack;
}

LuEnergyPack* ChaSkillGrid::GetEnergyRatePack(const AssaultLinkUnit* link) const {
    for (const std::shared_ptr<LuEnergyPack>& pack : mLuEnergyPack) {
        if (pack->bindLink() == link && !pack->isChargeOver()) return pack.get();
    }
    return nullptr;
}

float ChaSkillGrid::GetEnergyRate(const AssaultLinkUnit* link) const {
    const LuEnergyPack* pack = GetEnergyRatePack(link);
    return pack ? pack->MeanFill() : 0.0f;
}

// An open pack decides at once, wherever it stands in the list: a link with one full and one open
// pack gives 1, and 2 needs the whole list to be searched without finding an open one.
int ChaSkillGrid::ChargeState(const AssaultLinkUnit* link) const {
    bool bound = false;
    for (const std::shared_ptr<LuEnergyPack>& pack : mLuEnergyPack) {
        if (pack->bindLink() != link) continue;
        if (!pack->isChargeOver()) return 1;
        bound = true;
    }
    return bound ? 2 : 0;
}

// Matches by address and does nothing for a pack the cell does not hold. Erasing drops only the
// cell's share, so another holder of the shared pointer keeps the pack alive.
void ChaSkillGrid::RemoveLuEnergyPack(const LuEnergyPack* pack) {
    const auto held = std::find_if(mLuEnergyPack.begin(), mLuEnergyPack.end(),
                                   [&](const auto& own) { return own.get() == pack; });
    if (held != mLuEnergyPack.end()) mLuEnergyPack.erase(held);
}
