/*
 * Builds collectors that pair an object with its animator's default clip, then samples that clip
 * on request. The clip and the name are looked up once in ADCollector::Create, so later changes to
 * the controller or the object's name are not picked up.
 */
#include "framework/utils/anim/ADSampleMgr.h"

#include "engine/scene/Transform.h"

namespace {

std::shared_ptr<engine::AnimationClip> DefaultClip(const engine::Animator* animator) {
    if (!animator || !animator->runtimeAnimatorController()) return nullptr;
    const auto& layers = animator->runtimeAnimatorController()->layers();
    if (layers.empty()) return nullptr;
    const auto& states = layers.front().states;
    // A negative defaultState becomes a huge index here and fails the bounds test below, giving no
    // clip.
    const auto index = static_cast<std::size_t>(layers.front().defaultState);
    return index < states.size() ? states[index].clip : nullptr;
}

}  // namespace

void ADCollector::Create(const engine::Ref<engine::GameObject>& _go,
                         const engine::Ref<engine::Animator>& _animation) {
    mRoot = _go;
    mAnimation = _animation;
    mName = _go ? _go->name() : std::string();
    mAniClip = DefaultClip(_animation.get());
}

engine::GameObject* ADCollector::Sample(float _time) const {
    if (mRoot && mAniClip) mAniClip->SampleAnimation(mRoot.get(), _time);
    return mRoot.get();
}

// Appends to the existing list, so a second call with the same root adds its children again.
void ADSampleMgr::Create(const engine::Ref<engine::GameObject>& _Root) {
    mRoot = _Root;
    if (!_Root) return;
    engine::Transform* root = _Root->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (auto* animator = child->GetComponent<engine::Animator>()) {
            ADCollector& collector = mCollectorList.emplace_back();
            collector.Create(child, animator);
        }
    }
}

// The pointer leads into mCollectorList; another Create may reallocate the vector and leave it
// dangling.
ADCollector* ADSampleMgr::GetADCollector(std::string_view _name) {
    for (ADCollector& collector : mCollectorList) {
        if (collector.name() == _name) return &collector;
    }
    return nullptr;
}
