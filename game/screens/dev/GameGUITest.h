#pragma once
// A developers' overlay drawn with the immediate-mode GUI (engine/ui/immediate/ImmediateGui.h)
// every frame while it is active: with y = nowIndex x 50 screen pixels, the label mStageName at
// (100, y + 50, 50, 50), a button "上一个" at (100, y + 100, 50, 50) that calls mLast, and a
// button "下一个" at (200, y + 100, 50, 50) that calls mNext (x, y, width, height; a button
// without its call does nothing). Set up by the code that places it; no game code does.

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "engine/scene/MonoBehaviour.h"

class GameGUITest : public engine::MonoBehaviour {
public:
    static constexpr const char* kLast = "上一个";
    static constexpr const char* kNext = "下一个";

    int nowIndex = 0;
    std::string mStageName;
    std::function<void()> mLast;
    std::function<void()> mNext;

    BOOST_DESCRIBE_CLASS(GameGUITest, (engine::MonoBehaviour), (nowIndex, mStageName), (), ())

protected:
    void Update() override;
};
