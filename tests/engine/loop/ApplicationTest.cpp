/*
 * Checks the application-wide events and the quit state. A Listener on a live object writes down
 * each event it hears, so the tests can compare the order and the number of deliveries.
 * Application keeps its state in statics, so the fixture resets it around each test; otherwise a
 * quit or a lost focus would carry over into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Application;

struct Listener : engine::MonoBehaviour {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class ApplicationEvents : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::Reset();
    }
    void TearDown() override {
        Application::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(ApplicationEvents, ChangesAreSentOnceAndQuitOnlyOnce) {
    auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    Application::NotifyFocus(true);  // already focused: no change
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    // Already paused, so this repeat adds no entry.
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    Application::NotifyQuit();
    Application::NotifyQuit();
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    // NotifyQuit also records the request, besides telling the listeners.
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationEvents, AQuitOnAFaultKeepsTheFirstExitCode) {
    EXPECT_EQ(Application::exitCode(), 0);
    Application::Quit();
    EXPECT_EQ(Application::exitCode(), 0);
    // The first non-zero code sticks: after the plain quit with 0 this sets 1, and neither the
    // later 3 nor the default 0 replaces it.
    Application::Quit(1);
    Application::Quit(3);
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 1);
    Application::Reset();
    EXPECT_EQ(Application::exitCode(), 0);
}

TEST_F(ApplicationEvents, OpenUrlHeadlessIsOnlyLogged) {
    testing_support::LogCapture log;
    // Must come before OpenURL, so that the address is logged instead of opened.
    Application::SetHeadless(true);
    Application::OpenURL("https://example.invalid/terms");
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "OpenURL (headless, not opened): https://example.invalid/terms"});
}

}  // namespace
