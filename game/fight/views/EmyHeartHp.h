#pragma once
// The hearts over an enemy: a row of hearts that together show its hit-point rate. The board
// gives every enemy one copy of the template "Prefab/Utils/EmyHeartHp" with one heart, and the
// enemy calls SetHpbarValue(hp / maxHp) on every change.
//
//   EmyHeartHp* bar = Object::Instantiate(FightViewRes::GetEmyHeartHpBar(), enemy->transform());
//   bar->SetHeartCount(1);
//   bar->SetHpbarValue(0.5f);
//
// Template shape: the root carries this component; mHeartHp is the heart template, a hidden
// child inside the bar; each heart holds a sprite renderer on a child named "bar" whose material
// has the float "_Cutoff" (the "sprite-cutoff" shader: 0 shows the whole heart, 1 none of it).
//
// SetHeartCount(n) destroys the hearts there were and lays out n copies of mHeartHp under its
// parent, named "H0" ... "H<n-1>", in a row centred on (0, 0): each mWidth wide with mInterval
// between them (ToolCore::GetPosSort2DHortizontal, anchor Mid). Each is shown and full.
//
// SetHpbarValue(v) with n hearts, a = 1 / n, walks from the last heart to the first: v -= a;
// while v stays 0 or more the heart is full; the heart where it turns negative is filled
// (a + v) / a and every earlier heart is empty. So the last heart fills first and the first
// empties first. Without hearts nothing happens.
//
// SetHeatValue(heart, v) sets "_Cutoff" = clamp01(1 - clamp01(v)) on the material of the heart's
// "bar" renderer: the renderer's own instance (Renderer::material), never the shared material,
// which every heart of every enemy draws with.
//
// Every frame (LateUpdate, after the enemies moved) a display with a follow transform stands at
// that transform's world position.
//
// Headless (Application::isHeadless(): nothing will be drawn) the hearts are made and destroyed
// as ever, but neither fill (no material is touched) nor follow.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class EmyHeartHp : public engine::MonoBehaviour {
public:
    float mWidth = 0.3f;      // width of one heart in the row, local units
    float mInterval = 0.05f;  // gap between two hearts, local units
    engine::Ref<engine::GameObject> mHeartHp;
    std::vector<engine::Ref<engine::GameObject>> mHeartList;
    engine::Ref<engine::Transform> mFollowTrans;

    void SetHeartCount(int _count);
    // A hit-point rate, 0 to 1.
    void SetHpbarValue(float _value);
    // Fills one heart, 0 (empty) to 1 (full).
    void SetHeatValue(engine::GameObject* _heart, float _value);
    void SetPos(engine::Vector3 _pos);
    void Follow(engine::Transform* _trans);
    void ClearAll();

    // The property the heart material fills by.
    static constexpr const char* kCutoff = "_Cutoff";
    static constexpr const char* kBarName = "bar";

protected:
    void Awake() override;
    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(EmyHeartHp, (engine::MonoBehaviour),
                         (mWidth, mInterval, mHeartHp, mFollowTrans), (), ())
};
