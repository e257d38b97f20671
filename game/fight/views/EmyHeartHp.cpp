/*
 * Draws an enemy's hit-point rate as a row of hearts. SetHeartCount copies the hidden template
 * into mHeartList, and SetHpbarValue then splits the rate over that list and passes each heart's
 * fill to SetHeatValue, so a count must be set before a rate can show. LateUpdate moves the whole
 * row to the followed transform.
 */
#include "game/fight/views/EmyHeartHp.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ToolCore.h"

CF_REFLECT(EmyHeartHp);

using engine::GameObject;
using engine::Mathf;

void EmyHeartHp::Awake() {
    if (mHeartHp) mHeartHp->SetActive(false);
}

void EmyHeartHp::LateUpdate() {
    if (mFollowTrans && !engine::Application::isHeadless()) SetPos(mFollowTrans->position());
}

void EmyHeartHp::SetHeartCount(int _count) {
    // The old row goes first, so it is cleared even when there is no template to copy.
    ClearAll();
    if (!mHeartHp) return;
    const auto places = ToolCore::GetPosSort2DHortizontal(
        engine::Vector2(0.0f, 0.0f), eDirectionType::Mid, _count, mWidth, mInterval, false);
    engine::Transform* row = mHeartHp->transform()->parent();
    for (std::size_t i = 0; i < places.size(); ++i) {
        GameObject* heart = Instantiate(mHeartHp.get(), row, false);
        heart->SetName("H" + std::to_string(i));
        heart->transform()->SetLocalPosition(engine::Vector3(places[i].x, places[i].y, 0.0f));
        heart->SetActive(true);
        mHeartList.emplace_back(heart);
        SetHeatValue(heart, 1.0f);
    }
}

void EmyHeartHp::SetHpbarValue(float _value) {
    if (mHeartList.empty()) return;
    const float share = 1.0f / static_cast<float>(mHeartList.size());
    float rest = _value;
    // With 3 hearts and 0.5, a share is 0.333: the last heart leaves 0.167 and is full, the middle
    // one leaves -0.167 and gets 0.167 / 0.333 = 0.5, the first gets 0.
    for (std::size_t i = mHeartList.size(); i-- > 0;) {
        rest -= share;
        if (rest >= 0.0f) {
            SetHeatValue(mHeartList[i].get(), 1.0f);
        } else {
            SetHeatValue(mHeartList[i].get(), (share + rest) / share);
            // From zero the next heart computes (share - share) / share, which is 0.
            rest = 0.0f;
        }
    }
}

void EmyHeartHp::SetHeatValue(GameObject* _heart, float _value) {
    if (engine::Application::isHeadless()) return;
    auto* bar = Ex_GameObject::FindComponentInChild<engine::SpriteRenderer>(_heart, kBarName);
    if (!bar) return;
    engine::Material* own = bar->material();
    if (own) own->SetFloat(kCutoff, Mathf::Clamp01(1.0f - Mathf::Clamp01(_value)));
}

void EmyHeartHp::SetPos(engine::Vector3 _pos) {
    transform()->SetPosition(_pos);
}

void EmyHeartHp::Follow(engine::Transform* _trans) {
    mFollowTrans = _trans;
}

void EmyHeartHp::ClearAll() {
    for (const auto& heart : mHeartList) {
        if (heart) Destroy(heart.get());
    }
    mHeartList.clear();
}
