#pragma once
// A player who does what the guide shows, acting after every frame of a session run:
//
//   GuideFollower follower(run.options.input->script);
//   run.options.afterFrame = [&] { follower.Act(); };
//
// Once the tap before has been played, the first rule that holds gives the next tap:
// 1. a hint is shown: the middle of its touch rectangle;
// 2. the monster details are open (the monster hint leads there): their close button;
// 3. the range hint is due (guide index 7 at level 5 or later) and the fight is shown: the Skill
//    tab, whose page brings the hint;
// 4. the Skill page is open after the range hint: the Fight tab.
// A tap is a click (two frames) of a script of its own, installed in place of the session's,
// whose steps wait until the player is back at the fight with no hint and no popup open. Each
// tap is listed in taps(): "1-5, guide 7: Skill tab".

#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace app_testing {

class GuideFollower {
public:
    explicit GuideFollower(engine::ScriptedInput& session) : mSession(session) {}

    void Act();
    const std::vector<std::string>& taps() const { return mTaps; }

private:
    struct Tap {
        engine::Vector2 at;  // the picture's point
        std::string what;
    };
    static std::optional<Tap> Next();
    static bool BackAtTheFight();

    engine::ScriptedInput& mSession;
    engine::ScriptedInput mTap;
    bool mHolding = false;  // the session's steps wait
    std::vector<std::string> mTaps;
};

}  // namespace app_testing
