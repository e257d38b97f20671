#pragma once
// The loading screen's place: a screen loaded ahead (ANeedLoadSingleton) whose Show and Hide do
// nothing yet; nothing in the game shows it.

#include <boost/describe/class.hpp>
#include <functional>

#include "game/screens/popups/ANeedLoadSingleton.h"

class LoadingCanvas : public ANeedLoadSingleton<LoadingCanvas> {
public:
    float _enableTime = 0.0f;

    void Show(std::function<void()> /*onFinish*/) {}
    void Hide() {}

private:
    BOOST_DESCRIBE_CLASS(LoadingCanvas, (engine::MonoBehaviour), (_enableTime), (), ())
};

CF_POPUP_PATH(LoadingCanvas, "Prefab/UI/LoadingCanvas", true, true)
