/*
 * Keeps the list of dropped coins from drop to collection. CreateGlod adds them, StartToCollect
 * pairs the resting ones with pieces of the money counter, and ClearAll removes those not yet
 * sent. Each of these prunes dead references first, because the later loops dereference entries
 * unchecked.
 */
#include "game/fight/views/loot/uiFightStuffMgr.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/views/FightViewRes.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"

CF_REFLECT(uiFightStuffMgr);

using engine::PresentationRandom;
using engine::Random;
using engine::Vector3;

void uiFightStuffMgr::CreateGlod(Vector3 orgPos) {
    PruneGone();
    // Drawn before the template is checked, so a missing template still uses up this draw.
    const int count = Random::Range(2, 4);
    GroundLoot* coin = FightViewRes::GetGrundLoot(0);
    GameTool_Sound::PlaySound(kDropSound);
    if (!coin) return;
    engine::Transform* parent = mParent ? mParent->transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        GroundLoot* dropped = Instantiate(coin, orgPos, engine::Quaternion::identity, parent);
        // Where a coin lands only shows: its flight to the counter takes the same time from
        // anywhere.
        const int dx = PresentationRandom::Range(-1, 1);
        const int dy = PresentationRandom::Range(-1, 1);
        // A draw of (-1, -1) normalises to about (-0.71, -0.71), so a length of 1.0 lands the coin
        // about 0.71 back on both axes. Without normalising, diagonal hops would be longer.
        const engine::Vector2 step =
            engine::Vector2(static_cast<float>(dx), static_cast<float>(dy)).normalized() *
            PresentationRandom::Range(0.35f, 1.2f);
        // The second component of step goes to z; the height stays that of the drop point.
        dropped->ComeOut(Vector3(orgPos.x + step.x, orgPos.y, orgPos.z + step.y), kComeOutTime);
        mLoots.emplace_back(dropped);
    }
}

void uiFightStuffMgr::StartToCollect(float _time) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->muiFight) StartToCollect(_time, *fight->muiFight);
}

void uiFightStuffMgr::StartToCollect(float _time, uiFightChargeModelRun& _hud) {
    PruneGone();
    const Vector3 target = _hud.mGlodTrans ? _hud.mGlodTrans->position() : Vector3::zero;
    // Gathered before any coin is sent, because the counter needs the number of coins to cut the
    // money.
    std::vector<GroundLoot*> resting;
    for (const auto& coin : mLoots) {
        if (coin->_type == 0 && !coin->isMove()) resting.push_back(coin.get());
    }
    // The saved money is the counter's final value, so the settlement must already have added the
    // win.
    const float money = static_cast<float>(GameSave_Common::instance()->mPlayerSave.mMoney);
    const UIDltNumber::Pieces pieces =
        _hud.GlodDltNumber().SetValue(money, static_cast<int>(resting.size()));
    for (std::size_t i = 0; i < resting.size(); ++i) {
        // A coin without a piece still flies, but steps nothing on arrival.
        const std::shared_ptr<CutNumberTrigger> piece = i < pieces.size() ? pieces[i] : nullptr;
        resting[i]->GotoDispear(target, _time * Random::Range(0.9f, 1.1f), piece);
    }
}

void uiFightStuffMgr::ClearAll() {
    PruneGone();
    std::erase_if(mLoots, [](const engine::Ref<GroundLoot>& coin) {
        // A flying coin may still hold a counter step, so it is left to arrive.
        if (coin->isMove()) return false;
        Destroy(coin->gameObject());
        return true;
    });
}

void uiFightStuffMgr::PruneGone() {
    std::erase_if(mLoots, [](const engine::Ref<GroundLoot>& coin) { return !coin; });
}
