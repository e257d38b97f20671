// A frame or a reset asked for by a script while a frame runs is refused with one error line:
// the frame goes on, time does not move twice, and nothing is freed under the running hook.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::PlayerLoop;

enum class Hook { FixedUpdate, Update, LateUpdate, OnDestroy };

// Makes its call from one hook, once.
class Caller : public engine::MonoBehaviour {
public:
    Hook hook = Hook::Update;
    std::function<void()> call;

protected:
    void FixedUpdate() override { CallFrom(Hook::FixedUpdate); }
    void Update() override { CallFrom(Hook::Update); }
    void LateUpdate() override { CallFrom(Hook::LateUpdate); }
    void OnDestroy() override { CallFrom(Hook::OnDestroy); }

private:
    void CallFrom(Hook from) {
        if (from == hook && call) std::exchange(call, nullptr)();
    }
};

class FrameReentry : public testing_support::EngineTest {};

TEST_F(FrameReentry, RunFrameAndResetFromAScriptAreRefused) {
    struct Case {
        Hook hook;
        void (*call)();
        const char* error;
    };
    const char* const kRunFrame =
        "PlayerLoop::RunFrame was called while a frame runs (from a script?); refused.";
    const char* const kReset =
        "PlayerLoop::Reset was called while a frame runs (from a script?); refused.";
    const Case cases[] = {
        {Hook::FixedUpdate, &PlayerLoop::RunFrame, kRunFrame},
        {Hook::Update, &PlayerLoop::RunFrame, kRunFrame},
        {Hook::LateUpdate, &PlayerLoop::RunFrame, kRunFrame},
        {Hook::OnDestroy, &PlayerLoop::RunFrame, kRunFrame},
        {Hook::Update, &PlayerLoop::Reset, kReset},
        {Hook::OnDestroy, &PlayerLoop::Reset, kReset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        SCOPED_TRACE(static_cast<int>(c.hook));
        engine::GameObject* bystander = engine::GameObject::Create("bystander");
        engine::Ref<engine::GameObject> bystanderRef(bystander);
        auto* caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
        caller->hook = c.hook;
        Step(2);  // started; the fixed steps run from the second frame on
        testing_support::LogCapture log;
        caller->call = c.call;
        const int frameBefore = engine::Time::frameCount();
        if (c.hook == Hook::OnDestroy) engine::Object::Destroy(caller->gameObject());
        Step(2);
        EXPECT_EQ(engine::Time::frameCount(), frameBefore + 2);
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
        EXPECT_TRUE(bystanderRef);
        engine::Object::Destroy(bystander);
        if (c.hook != Hook::OnDestroy) engine::Object::Destroy(caller->gameObject());
        Step();
    }
}

}  // namespace
