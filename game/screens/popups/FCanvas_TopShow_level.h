#pragma once
// The level banner: the top message's sliding banner (ATopSlideCanvas.h) with one to three stars
// and the level-speed line, shown by the message queue for a level-speed entry.
//
// Set(stars): every star object hidden, then the first `stars` shown (a count above the number
// of star objects shows them all, a negative one none); the line by the count
//   3 "关卡速度提升: 超快. 经验x{0}"   2 "关卡速度提升: 较快. 经验x{0}"
//   1 "关卡速度提升: 一般. 经验x{0}"   any other "关卡速度提升: 慢. 经验x{0}"
// with {0} the count's experience multiplier (GameTool_Vals::GetMulSpeedFromStar: 1.3, 1.6, 2,
// else 1) as a plain number; then the slide from its start.

#include <boost/describe/class.hpp>
#include <string>

#include "game/screens/popups/ABaseSingletonFloatCanvas.h"
#include "game/screens/popups/ATopSlideCanvas.h"

class FCanvas_TopShow_level
    : public ABaseSingletonFloatCanvas<FCanvas_TopShow_level, ATopSlideCanvas> {
public:
    void Set(int _star);

    static std::string LevelSpeedText(int _star);

private:
    BOOST_DESCRIBE_CLASS(FCanvas_TopShow_level, (ATopSlideCanvas), (), (), ())
};

CF_POPUP_PATH(FCanvas_TopShow_level, "Prefab/UI/FCanvas_TopShow_level", true, true)
