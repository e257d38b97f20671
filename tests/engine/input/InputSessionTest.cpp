// Reading a recorded input session: each step becomes its frames of scripted input, window
// points turn into picture points, marks fall between frames, and every bad line is refused
// with its file, its number and what is wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSession.h"

namespace {

using engine::Input;
using engine::InputSession;

TEST(InputSessionTest, StepsBecomeFramesAndMarksFallBetweenThem) {
    std::string error;
    // The text also holds a comment, a blank line and a CRLF ending; none of them may add a frame
    // or stop the parse.
    auto session = InputSession::Parse(
        "# a comment\n\nwindow 540 960\r\nmark start\nclick 10 20\nidle 3\nmark after idle\n"
        "drag 0 0 100 0 4\nscroll 5 5 0 -2\nkey 27\ntype 你好 world\nmark end\n",
        "session.input", error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->windowWidth, 540);
    EXPECT_EQ(session->windowHeight, 960);
    // click 2, idle 3, drag 4 + 2, scroll 1, key 2, type 1
    EXPECT_EQ(session->script.frameCount(), 15u);
    ASSERT_EQ(session->marks.size(), 3u);
    EXPECT_EQ(session->marks[0].frame, 0u);
    // A mark stores how many frames come before it: 2 for the click and 3 for the idle.
    EXPECT_EQ(session->marks[1].frame, 5u);
    EXPECT_EQ(session->marks[1].name, "after idle");
    // A closing mark equals the frame count, so it is one past the last frame and must not be used
    // as a frame index.
    EXPECT_EQ(session->marks[2].frame, 15u);

    // Input is static and shared by all tests, so it is cleared before the script plays and again
    // afterwards.
    Input::Reset();
    session->script.Poll();  // the press of the click
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 10.0f);
    // The session counts y from the top and Input from the bottom, with rows 0 to 959: row 20
    // becomes 939.
    EXPECT_EQ(Input::mousePosition().y, 960.0f - 1.0f - 20.0f);  // from the bottom
    Input::Reset();
}

TEST(InputSessionTest, PressesReleasesAndClicksTakeTheButtonGiven) {
    std::string error;
    auto session = InputSession::Parse(
        "window 540 960\npress 5 5 2\nrelease 2\nclick 5 5 1\npress 6 6\nrelease\n", "s.input",
        error);
    ASSERT_TRUE(session) << error;
    Input::Reset();
    // One entry for each polled frame: the button that goes down in it, or -1 for none. The click
    // fills two entries, 1 and then -1, and the last press names no button, so it means button 0.
    const std::vector<int> downs = {2, -1, 1, -1, 0, -1};
    for (int down : downs) {
        session->script.Poll();
        // Every button is checked, so a press that also showed up on another button would fail.
        for (int button = 0; button < Input::kMouseButtons; ++button)
            EXPECT_EQ(Input::GetMouseButtonDown(button), button == down) << button;
    }
    Input::Reset();
}

TEST(InputSessionTest, BadSessionsAreRefusedWithTheLineAndTheReason) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The window line sets the limits for what follows: with a width of 540 the last valid x is
    // 539, so 540 is refused, as is -1. Buttons end at 2, release takes a button but no position,
    // and mark needs a name. An empty session has no line to blame, so its error carries no line
    // number.
    for (const Case& c : {
             Case{"", "s.input: no \"window W H\" line"},
             Case{"idle 2\n", "s.input:1: the first step must be \"window W H\""},
             Case{"window 540\n", "s.input:1: cannot read \"window 540\""},
             Case{"window 540 960\nwindow 540 960\n", "s.input:2: cannot read \"window 540 960\""},
             Case{"window 540 960\nclick 540 10\n", "s.input:2: cannot read \"click 540 10\""},
             Case{"window 540 960\nclick -1 10\n", "s.input:2: cannot read \"click -1 10\""},
             Case{"window 540 960\npress 1 1 3\n", "s.input:2: cannot read \"press 1 1 3\""},
             Case{"window 540 960\nrelease 1 1\n", "s.input:2: cannot read \"release 1 1\""},
             Case{"window 540 960\nidle 100001\n", "s.input:2: cannot read \"idle 100001\""},
             Case{"window 540 960\nidle two\n", "s.input:2: cannot read \"idle two\""},
             Case{"window 540 960\nmove 1 2 3\n", "s.input:2: cannot read \"move 1 2 3\""},
             Case{"window 540 960\nmark\n", "s.input:2: cannot read \"mark\""},
             Case{"window 540 960\nfly 1 2\n", "s.input:2: cannot read \"fly 1 2\""},
         }) {
        std::string error;
        EXPECT_FALSE(InputSession::Parse(c.text, "s.input", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputSessionTest, AMissingFileIsRefused) {
    std::string error;
    EXPECT_FALSE(InputSession::Read("/nonexistent/session.input", error));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test; the reason after the path is left open.
    EXPECT_EQ(error.rfind("/nonexistent/session.input: ", 0), 0u) << error;
}

}  // namespace
