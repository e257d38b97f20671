/*
 * Shows one enemy's values by reading them from the LREnemy component on the entry's template;
 * only the hit points also depend on the location. Set writes every field in one pass, and Hide
 * passes control back to the guide.
 */
#include "game/screens/map/FCanvas_MonsterDetail.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/enemyskill/LR_EnemySkill.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/popups/GuideHooks.h"

CF_REFLECT(FCanvas_MonsterDetail);

namespace {

[[maybe_unused]] const bool kMonsterMethods =
    (engine::ButtonMethods::Register<FCanvas_MonsterDetail>("Hide", &FCanvas_MonsterDetail::Hide),
     true);

void Put(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void FCanvas_MonsterDetail::Set(const EnemyEditorCache& _enemy, const MD_SubPages& _subPage) {
    const LREnemy* enemy = _enemy.mEnemy ? _enemy.mEnemy->GetComponent<LREnemy>() : nullptr;
    // Tested before any field is written, so a bad entry cannot leave the values of two enemies
    // mixed.
    if (!enemy) {
        engine::Debug::LogError("FCanvas_MonsterDetail: \"" + _enemy.gameObject()->name() +
                                "\" names no enemy");
        return;
    }
    // The product is cut, not rounded, before it is shortened: a rate of 2.5 on a base of 333
    // gives 832.5 and shows 832.
    Put(mHpvalue, ToolCore::ValueShortUnit(
                      engine::Mathf::TruncToLong(enemy->_hpRate * _subPage.mHpBaseValue), 1));
    Put(mArmorValue, std::to_string(enemy->_armor));
    Put(mVoidValue, std::to_string(enemy->_void));
    Put(mResiFireValue, std::to_string(enemy->_rsiFire));
    Put(mResiIceValue, std::to_string(enemy->_rsiIce));
    Put(mResiLightValue, std::to_string(enemy->_rsiLight));
    if (mMHead) mMHead->SetSprite(_enemy.mEditorIcon.get());
    const LR_EnemySkill* skill = enemy->mSkill.get();
    // Switched both ways, since the enemy shown before may have had a skill.
    CardLook::Show(mSkillRoot, skill != nullptr);
    if (skill) Put(mSkillValue, skill->_desc);
}

void FCanvas_MonsterDetail::Hide() {
    misHideToDestory = true;
    AFloatCanvas::Hide();
    GuideHooks::CheckGuideFromMap();
}
