#pragma once
// Posing objects from their clips at a chosen time, without playing them: each collector poses
// one object with its animator's default clip (the default state of the first layer), and the
// manager keeps one collector per direct child of a root that carries an animator.
//
// Plain objects, owned by whoever samples; the posed objects are referred to by Ref.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ADCollector {
public:
    void Create(const engine::Ref<engine::GameObject>& _go,
                const engine::Ref<engine::Animator>& _animation);
    // Poses the object as its clip shows it at _time seconds and returns it; without a clip the
    // object stays as it is. Null once the object is gone.
    engine::GameObject* Sample(float _time) const;

    const std::string& name() const { return mName; }
    const std::shared_ptr<engine::AnimationClip>& clip() const { return mAniClip; }

private:
    std::string mName;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::Animator> mAnimation;
    std::shared_ptr<engine::AnimationClip> mAniClip;
};

class ADSampleMgr {
public:
    // Appends one collector for each direct child of the root that has an animator, in child
    // order; nothing for a missing root.
    void Create(const engine::Ref<engine::GameObject>& _Root);
    // The first collector of an object with that name, or null.
    ADCollector* GetADCollector(std::string_view _name);

    const std::vector<ADCollector>& collectors() const { return mCollectorList; }

private:
    engine::Ref<engine::GameObject> mRoot;
    std::vector<ADCollector> mCollectorList;
};
