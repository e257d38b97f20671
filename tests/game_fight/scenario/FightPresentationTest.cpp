// What only the picture needs never changes the fight. Ten minutes of the pack's fight with the
// presentation kept (particles simulated, trails sampled, damage texts rising, coins hopping,
// hearts filling, every curve sampled) and with it skipped (headless), neither drawn, give the
// same log of everything the fight did, line by line with its frame, and the same census at every
// Ready; the headless run's presentation generator is seeded apart, so a look-only draw that
// reached the game would show. And one minute truly drawn offscreen through the fight camera
// gives the log of the same minute headless through the same camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Random.h"
#include "engine/loop/PlayerLoop.h"
#include "tests/game_fight/scenario/PackFightLog.h"

namespace {

using FightPresentationTest = fight_testing::PackFightLog;

constexpr int kHalfMinute = 30 * 64;  // frames of 1/64 s

TEST_F(FightPresentationTest, TenMinutesWithAndWithoutThePresentationFightAlike) {
    const Result shown = Run(kSeed, kTenMinutes, {});
    ASSERT_GE(shown.readies.size(), 6u);
    const Result skipped =
        Run(kSeed, kTenMinutes, {.headless = true, .afterLaunch = [] {
                                     engine::PresentationRandom::InitState(kSeed + 7);
                                 }});
    EXPECT_EQ(skipped.log, shown.log);
    EXPECT_EQ(skipped.readies, shown.readies);
}

// The minute drawn, in two halves so that each test keeps within its time: the frames of one half
// drawn, the others run with the presentation kept.
struct DrawnHalf {
    const char* name;
    int from;  // the first frame drawn, counted from the level's start, as the run's frames are
};

class FightDrawnMinute : public FightPresentationTest,
                         public testing::WithParamInterface<DrawnHalf> {};

TEST_P(FightDrawnMinute, AMinuteDrawnOffscreenFightsAsTheSameMinuteHeadless) {
    const int from = GetParam().from;
    const int to = from + kHalfMinute;
    std::unique_ptr<engine::Backend> backend;
    int frame = 0;
    int drawn = 0;
    const Result pictured =
        Run(kSeed, kMinute, {.afterLaunch = [&] {
                backend = engine::CreateOffscreenBackend();
                ASSERT_NE(backend, nullptr);
                engine::PlayerLoop::SetHooks({{}, [&] {
                                                  if (frame >= from && frame < to) {
                                                      backend->Render();
                                                      ++drawn;
                                                  }
                                                  ++frame;
                                              }});
                UseFightCamera();
            }});
    EXPECT_EQ(drawn, kHalfMinute);
    ASSERT_GE(pictured.readies.size(), 1u);
    const Result headless =
        Run(kSeed, kMinute, {.headless = true, .afterLaunch = [&] { UseFightCamera(); }});
    EXPECT_EQ(headless.log, pictured.log);
    EXPECT_EQ(headless.readies, pictured.readies);
}

INSTANTIATE_TEST_SUITE_P(Halves, FightDrawnMinute,
                         testing::Values(DrawnHalf{"First", 0}, DrawnHalf{"Second", kHalfMinute}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
