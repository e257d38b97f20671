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
// Instance, InstanceIsNull, InstanceIsActive and GetAssetPathAtt are SingletonOf's
// (SingletonInstance.h); the instance is forgotten when its object is destroyed.

#include "game/screens/popups/AFloatCanvas.h"
#include "game/screens/popups/PathAttribute.h"
#include "game/screens/popups/SingletonInstance.h"

template <typename T, typename Base = AFloatCanvas>
class ABaseSingletonFloatCanvas : public Base, public SingletonOf<T> {
protected:
    void OnDestroy() override { SingletonOf<T>::Forget(static_cast<T*>(this)); }
};
