#pragma once
// A fresh engine whose resource root is the game's content pack, a fresh save in a scratch
// preference store, a static stage stand-in that hands out one global data module (with a sound
// manager over recorded audio events), the log captured, and every asset and global shader
// value dropped between tests: the fight's view templates are the pack's own.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/request/Interface.h"
#include "framework/core/stage/StageRequests.h"
#include "game/data/global/MHGlobalData.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace fight_views_testing {

// Answers the static stage's module lookup with one MHGlobalData.
class GlobalStand : public IInterfaceObject {
public:
    MHGlobalData mData;

    void GetStatic(ITS_Stage_GetStaticMoudleHandler& r);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
};

class ViewsFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps whole frames until `seconds` of scaled time have passed (1/64 s each).
    void StepSeconds(double seconds);
    MHGlobalData& Global() { return stand_->mData; }
    // The audio events played so far ("start <path>" lines).
    std::vector<std::string> Played() const;

    testing_support::LogCapture log_;

private:
    std::unique_ptr<GlobalStand> stand_;
    platform::RecordingAudioEvents* audio_ = nullptr;
};

}  // namespace fight_views_testing
