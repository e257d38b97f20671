#pragma once
// The singleton base of screens that load their template ahead (loading screens), T the class
// itself with its CF_POPUP_PATH. Instance, InstanceIsNull and InstanceIsActive are SingletonOf's
// (SingletonInstance.h), as the popups'; AsyPreLoad is a routine for the caller to run that loads
// the template through AsynResourceLoader and keeps a copy of it (switched inactive when NoAcitve),
// or the loaded object itself, unless an instance has appeared meanwhile; it ends at once when
// there already is one. The instance is forgotten when its object is destroyed.

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game/screens/popups/AsynResourceLoader.h"
#include "game/screens/popups/PathAttribute.h"
#include "game/screens/popups/SingletonInstance.h"

template <typename T>
class ANeedLoadSingleton : public engine::MonoBehaviour, public SingletonOf<T> {
public:
    static engine::Routine AsyPreLoad() {
        using Self = SingletonOf<T>;
        if (!Self::InstanceIsNull()) co_return;
        const PathAttribute path = Self::GetAssetPathAtt();
        // Shared with the loader's callback, which may outlive a routine stopped meanwhile.
        const auto waiting = std::make_shared<bool>(true);
        std::function<void(T*)> keep = [path, waiting](T* loaded) {
            if (Self::InstanceIsNull() && loaded) {
                if (path.NeedInstantiate()) {
                    T* copy = engine::Object::Instantiate(loaded);
                    if (path.NoAcitve()) copy->gameObject()->SetActive(false);
                    Self::_instance = copy;
                } else {
                    Self::_instance = loaded;
                }
            }
            *waiting = false;
        };
        AsynResourceLoader::Instance()->Load<T>(path.Path(), keep);
        const auto loaded = [waiting] { return !*waiting; };
        co_await engine::WaitUntil(loaded);
    }

protected:
    void OnDestroy() override { SingletonOf<T>::Forget(static_cast<T*>(this)); }
};
