#pragma once
// The popups' singleton base: T is the popup class itself
// (class FCanvas_TipsShow : public ABaseSingletonFloatCanvas<FCanvas_TipsShow>), with its
// template path stated by CF_POPUP_PATH; Base is the popup base it stands on (AFloatCanvas, or
// a family's own base derived from it). A popup describes Base as its base class. Callers never
// hold a popup; they ask for it and show it, then fill it:
//
//   FCanvas_TipsShow::Instance()->Show(nullptr);
//   FCanvas_TipsShow::Instance()->Set("分解", lines);
//
// Instance finds or makes the one instance (SingletonInstance.h); InstanceIsNull is true when
// there is none or it is gone (its destruction pending included), without making one;
// InstanceIsActive when it is live and active in the scene. The instance is forgotten when its
// object is destroyed.

#include "engine/scene/Ref.h"
#include "game/screens/popups/AFloatCanvas.h"
#include "game/screens/popups/PathAttribute.h"
#include "game/screens/popups/SingletonInstance.h"

template <typename T, typename Base = AFloatCanvas>
class ABaseSingletonFloatCanvas : public Base {
public:
    static T* Instance() { return SingletonInstance::FindOrCreate(_instance); }
    static bool InstanceIsNull() { return !SingletonInstance::Live(_instance); }
    static bool InstanceIsActive() {
        return SingletonInstance::Live(_instance) && _instance->gameObject()->activeInHierarchy();
    }
    static PathAttribute GetAssetPathAtt() { return PathAttributeOf<T>::Get(); }

protected:
    void OnDestroy() override {
        if (_instance.get() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline engine::Ref<T> _instance;
};
