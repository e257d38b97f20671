// The floating numbers of hits, misses and heals: copies of the damage-text template under the
// board's canvas (FlyHurtText.h tells how they rise and go).

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/views/FightViewRes.h"
#include "game/fight/views/FlyHurtText.h"

namespace {

// A new number at `pos`, moved by the jitter along x, coloured; null without a template or a
// board canvas. The jitter is drawn in any case, so that a hit's draws never depend on its
// views.
FlyHurtText* NewFlyText(engine::Vector3 pos, engine::Color color) {
    const float jitter = engine::PresentationRandom::Range(-0.2f, 0.2f);
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    uiFightEnemyZone* board = fight ? fight->mEnemyZone.get() : nullptr;
    FlyHurtText* original = FightViewRes::GetFlyHurtText();
    if (!board || !board->mUICanvas || !original) return nullptr;
    FlyHurtText* text = engine::Object::Instantiate(original);
    Ex_Transform::toParentClear(text->transform(), board->mUICanvas->transform());
    text->SetColor(color);
    text->transform()->SetPosition(engine::Vector3(pos.x + jitter, pos.y, pos.z));
    return text;
}

}  // namespace

void GameTool_Battle::CreateFlyHurt(bool _isHit, int _value, engine::Vector3 _pos, bool _isCrit,
                                    engine::Color _color) {
    FlyHurtText* text = NewFlyText(_pos, _color);
    if (!text) return;
    if (_isHit) {
        text->StartToGo("-" + ToolCore::ValueShortUnit(_value, 1), _isCrit);
    } else {
        text->StartUnHit();
    }
}

void GameTool_Battle::CreateFlyRecover(int _value, engine::Vector3 _pos, engine::Color _color) {
    if (FlyHurtText* text = NewFlyText(_pos, _color)) {
        text->StartToGo("+" + ToolCore::ValueShortUnit(_value, 1), false);
    }
}
