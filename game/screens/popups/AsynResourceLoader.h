#pragma once
// Loads an asset by path without holding up the frame, for loading screens: the one loader lives
// on a hidden object of its own ("AsynResourceLoader", kept across scene loads), made on first
// use.
//
//   AsynResourceLoader::Instance()->Load<LoadingCanvas>("Prefab/UI/LoadingCanvas",
//                                                      [](LoadingCanvas* loaded) { ... });
//
// Load runs DoLoad on the loader: one frame's wait, then the engine's asynchronous load, polled
// once a frame until done; then onFinish (when set) gets the asset as T, null when nothing was
// found (for a component type, the root component of the template at that path). Nothing in the
// game uses it yet: it is the frame for loading screens.

#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class AsynResourceLoader : public engine::MonoBehaviour {
public:
    static AsynResourceLoader* Instance();

    template <typename T>
    void Load(const std::string& path, std::function<void(T*)> onFinish) {
        StartCoroutine(DoLoad<T>(path, std::move(onFinish)));
    }

    template <typename T>
    engine::Routine DoLoad(std::string path, std::function<void(T*)> onFinish) {
        co_await engine::NextFrame{};
        // A component type is its template's root component.
        constexpr bool component = std::is_base_of_v<engine::Component, T>;
        using Loaded = std::conditional_t<component, engine::GameObject, T>;
        const auto request = engine::Resources::LoadAsync<Loaded>(path);
        const auto done = [request] { return request->isDone(); };
        co_await engine::WaitUntil(done);
        if (!onFinish) co_return;
        Loaded* loaded = request->template assetAs<Loaded>();
        if constexpr (component) {
            onFinish(loaded ? loaded->template GetComponent<T>() : nullptr);
        } else {
            onFinish(loaded);
        }
    }

private:
    static inline engine::Ref<AsynResourceLoader> _instance;

    BOOST_DESCRIBE_CLASS(AsynResourceLoader, (engine::MonoBehaviour), (), (), ())
};
