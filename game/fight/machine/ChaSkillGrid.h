#pragma once
// A skill cell of the fight's machine: it shows the icon of the skill standing on it (the
// default skill when it is empty), greys out while it waits for energy and lights up when one of
// its energy packs fills, shows with a pip group how many points a pack takes, holds its packs,
// plays its fire and miss effects and counts the hits of its attacks.
//
// Colour: one grey-capable material (the content shader "Custom/Diffuse2DTexture_noShadow_gray")
// is made when the cell wakes and given to every sprite renderer below it; its "_gray" is 1 (grey)
// from then until a pack fills (ChargeUp), and 1 again when a charge path enters the cell or its
// skill fires (ChargeDown).
//
// Packs (LuEnergyPack.h): each is bound to one link into the cell; a pack has mEnergy cells, the
// run-time energy of the cell clamped to 1..3, and takes the cell's pack counter mRunIndex at its
// creation. ChargeState(link) is 0 with no pack of that link, 1 while one of them is open, 2 when
// all of them are full.
//
// The hit count is one layer per charge tray on mHitCrowd; every change shows "x<sum>" for 2 s
// from the last change (a routine on the cell, not a fight routine).

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/core/values/LayeredCrowd.h"
#include "game/fight/machine/ChaGridRunTime.h"
#include "game/fight/machine/ChaSkillGridEnergyTray.h"
#include "game/fight/machine/charge/LuEnergyPack.h"

class ChaSkillGrid : public ChaGridRunTime {
public:
    static constexpr const char* kGrayShader = "Custom/Diffuse2DTexture_noShadow_gray";
    static constexpr float kHitShowSeconds = 2.0f;

    engine::Ref<engine::SpriteRenderer> mBack;
    engine::Ref<engine::SpriteRenderer> mIcon;
    engine::Ref<engine::GameObject> mHitsRoot;
    engine::Ref<engine::TextMesh> mHitsValue;
    engine::Ref<engine::GameObject> mLightEft;   // charge-up
    engine::Ref<engine::GameObject> mActiveEft;  // fire
    engine::Ref<engine::GameObject> mUnhitEft;   // miss
    // The pip groups for 1, 2 and 3 points, in that order.
    std::vector<engine::Ref<ChaSkillGridEnergyTray>> mEnergyTrays;

    eChargyGridType type() const override { return eChargyGridType::Skill; }
    LRA_AtkerRoot* GetAtkerRoot() const override;
    engine::GameObject* GetHitObj() const override;
    engine::GameObject* GetEmitterObj() const override;

    // "_gray" of the cell's material: 1 grey, 0 full colour.
    void SetGray(float gray);
    void ChargeDown();
    // Full colour and the charge-up effect once.
    void ChargeUp();
    void RunActive();
    void RunUnActive();
    void SetBackVisible(bool visible);
    void SetHitRootVisible(bool visible);
    // Hides the background; shows the run data's skill icon (fitted) and its pack size, or hides
    // the icon without run data.
    void ResetInfoRun();
    // mEnergy from the run-time energy; shows its pip group alone.
    void ResetEnergyRunTime();
    // Grey while a pack is open or none is full, else full colour and the charge-up effect.
    void UpdateIconState();
    // A new layer of the hit count, holding `value`.
    std::shared_ptr<intlv> AddHitNumber(int value);

    // The first open pack of that link; else a new pack of mEnergy cells, appended.
    std::shared_ptr<LuEnergyPack> GetAndCreateCanChargeEnergyPack(AssaultLinkUnit* link);
    // The first open pack of that link, or null.
    LuEnergyPack* GetEnergyRatePack(const AssaultLinkUnit* link) const;
    // The mean fill of that pack, 0 when there is none.
    float GetEnergyRate(const AssaultLinkUnit* link) const;
    int ChargeState(const AssaultLinkUnit* link) const;
    void RemoveLuEnergyPack(const LuEnergyPack* pack);

    int energy() const { return mEnergy; }
    unsigned runIndex() const { return mRunIndex; }
    const std::vector<std::shared_ptr<LuEnergyPack>>& packs() const { return mLuEnergyPack; }
    const intCrowd& hitCrowd() const { return mHitCrowd; }
    ChaSkillGridEnergyTray* useEnergyTray() const { return museEnergyTray.get(); }
    engine::Material* unifyMaterial() const { return mUnifyMat.get(); }

    BOOST_DESCRIBE_CLASS(ChaSkillGrid, (ChaGridRunTime),
                         (mBack, mIcon, mHitsRoot, mHitsValue, mLightEft, mActiveEft, mUnhitEft,
                          mEnergyTrays),
                         (), ())

protected:
    void Awake() override;

private:
    void HideEnergyTrays();
    void HitCrowdEvent(intCrowd& crowd);
    engine::Routine NumberAutoHide();
    const LR_SkillCell* skill() const;

    engine::Ref<ChaSkillGridEnergyTray> museEnergyTray;
    intCrowd mHitCrowd;
    engine::Coroutine mHitHide;
    std::unique_ptr<engine::Material> mUnifyMat;
    unsigned mRunIndex = 0;
    int mEnergy = 1;
    std::vector<std::shared_ptr<LuEnergyPack>> mLuEnergyPack;
};
