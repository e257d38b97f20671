#pragma once
// The top message: a one-line banner that slides in at the top, stays and slides out
// (ATopSlideCanvas.h), shown by the message queue ("胜利!进入下一关:1-2", "挑战失败!").
//
//   FCanvas_TopInfo::Instance()->Show(onHide);
//   FCanvas_TopInfo::Instance()->Set("挑战失败!");

#include <boost/describe/class.hpp>
#include <string>

#include "game/screens/popups/ABaseSingletonFloatCanvas.h"
#include "game/screens/popups/ATopSlideCanvas.h"

class FCanvas_TopInfo : public ABaseSingletonFloatCanvas<FCanvas_TopInfo, ATopSlideCanvas> {
public:
    // The line, then the slide from its start.
    void Set(const std::string& _context);

private:
    BOOST_DESCRIBE_CLASS(FCanvas_TopInfo, (ATopSlideCanvas), (), (), ())
};

CF_POPUP_PATH(FCanvas_TopInfo, "Prefab/UI/FCanvas_TopInfo", true, true)
