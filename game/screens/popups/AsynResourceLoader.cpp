/*
 * Makes the one loader on first use and keeps its object through scene loads; if it is gone, the
 * next call makes another.
 */
#include "game/screens/popups/AsynResourceLoader.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AsynResourceLoader);

AsynResourceLoader* AsynResourceLoader::Instance() {
    if (_instance) return _instance.get();
    engine::GameObject* holder = engine::GameObject::Create("AsynResourceLoader");
    DontDestroyOnLoad(holder);
    _instance = holder->AddComponent<AsynResourceLoader>();
    return _instance.get();
}
