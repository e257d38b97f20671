/*
 * Drives the per-frame function lists by hand and checks when a registered function is called,
 * removed or logged. A function returns true once it is done, which takes it off its list; false
 * keeps it for the next pass. FramefuncManager and NamedFramefuncManager advance through Update
 * and FastFrameManager through FixedUpdate, each with its own static list. A last fixture checks
 * which scene the driving components' objects live in.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/frame/FrameFuncList.h"
#include "framework/core/frame/MonoFrameFuc.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

class FrameFuncListTest : public ::testing::Test {
protected:
    // The lists are static and outlive a test, while the registered lambdas hold references to
    // that test's locals. Without clearing, a leftover function would write through dangling
    // references when a later test runs a pass.
    void TearDown() override {
        FramefuncManager::Clear();
        FastFrameManager::Clear();
        NamedFramefuncManager::Clear();
    }
    LogCapture log_;
};

// A function that answers from a script and counts its calls.
FrameFunc Scripted(std::vector<bool> answers, int& calls) {
    // A call beyond the script makes at() throw, but the counter has been raised by then, so a
    // surplus call still shows in the count.
    return [answers = std::move(answers), &calls]() mutable {
        return answers.at(static_cast<std::size_t>(calls++));
    };
}

TEST_F(FrameFuncListTest, AFunctionRunsUntilItIsDone) {
    int calls = 0;
    FramefuncManager::Add(Scripted({false, false, true}, calls));
    // Five passes for three answers: the last two must find the function already gone.
    for (int pass = 0; pass < 5; ++pass) FramefuncManager::Update();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(FramefuncManager::Count(), 0u);
}

TEST_F(FrameFuncListTest, ARegistrationTwiceIsCalledTwiceAndRemovedTwice) {
    int calls = 0;
    const FrameFunc done = [&calls] {
        ++calls;
        return true;
    };
    // Registering the same function again adds a second entry, so a single pass makes two calls,
    // and each entry is removed by its own true.
    FastFrameManager::Add(done);
    FastFrameManager::Add(done);
    FastFrameManager::FixedUpdate();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(FastFrameManager::Count(), 0u);
    FramefuncManager::Update();  // the lists are separate
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameFuncListTest, PassesRunASnapshot) {
    std::vector<std::string> order;
    FramefuncManager::Add([&] {
        order.push_back("first");
        // Registering from inside a running pass must neither disturb that pass nor run in it. The
        // new function goes to the end of the list, which is why "second" precedes "added" in the
        // next pass.
        FramefuncManager::Add([&] {
            order.push_back("added");
            return true;
        });
        return true;
    });
    FramefuncManager::Add([&] {
        order.push_back("second");
        return false;
    });
    FramefuncManager::Update();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    FramefuncManager::Update();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "second", "added"}));
    EXPECT_EQ(FramefuncManager::Count(), 1u);
}

TEST_F(FrameFuncListTest, AThrowingFunctionIsLoggedAndRemovedAndTheOthersRun) {
    int throws = 0;
    int after = 0;
    // The return type has to be spelled out: a body that only throws would be deduced as void and
    // could not serve as a function returning bool.
    FramefuncManager::Add([&]() -> bool {
        ++throws;
        throw std::runtime_error("boom");
    });
    FramefuncManager::Add([&] {
        ++after;
        return false;
    });
    FramefuncManager::Update();
    FramefuncManager::Update();
    // One throw in two passes shows the removal, and two calls of the other function show that the
    // exception did not cut the first pass short.
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"Frame function failed: boom"});
}

TEST_F(FrameFuncListTest, NamedPassWalksBackwardsAndLogsFinishedNames) {
    std::vector<std::string> order;
    auto named = [&](std::string name, bool result) {
        return [&order, name, result] {
            order.push_back(name);
            return result;
        };
    };
    NamedFramefuncManager::Add("a", named("a", true));
    NamedFramefuncManager::Add("b", named("b", false));
    NamedFramefuncManager::Add("c", [&]() -> bool {
        order.push_back("c");
        NamedFramefuncManager::Add("late", [&] {
            order.push_back("late");
            return false;
        });
        throw std::logic_error("bad");
    });

    // The pass goes from the last entry to the first. "late" is appended behind the current
    // position while "c" runs, so this pass no longer reaches it. "c" is dropped for throwing and
    // "a" for finishing, which leaves "b" and "late".
    NamedFramefuncManager::Update();
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"Frame function failed: bad",
                                        "...................actionList[i].funcname:a"}));
    EXPECT_EQ(NamedFramefuncManager::Count(), 2u);

    order.clear();
    NamedFramefuncManager::Update();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "b"}));
}

TEST_F(FrameFuncListTest, OtherThreadsMayRegisterDuringPasses) {
    std::atomic<int> calls = 0;
    std::thread adder([&] {
        for (int i = 0; i < 2000; ++i) {
            FramefuncManager::Add([&] {
                ++calls;
                return true;
            });
        }
    });
    while (calls < 2000) FramefuncManager::Update();
    // The loop above ends only after all 2000 functions have been added and called, so this merely
    // waits for the thread to exit. Destroying a std::thread that is still joinable would end the
    // program.
    adder.join();
    FramefuncManager::Update();
    EXPECT_EQ(calls, 2000);
    EXPECT_EQ(FramefuncManager::Count(), 0u);
}

class MonoFrameFucTest : public testing_support::EngineTest {};

TEST_F(MonoFrameFucTest, ItsObjectSurvivesSceneLoads) {
    engine::GameObject* host = engine::GameObject::Create("monoObj");
    host->AddComponent<MonoFrameFuc>();
    // No scene is loaded here. Being in the persistent scene is what the test checks, and only
    // MonoFrameFuc puts its object there; MonoGlobalFuc leaves its object where it was.
    EXPECT_EQ(host->scene(), &engine::SceneManager::PersistentScene());
    engine::GameObject* plain = engine::GameObject::Create("plain");
    plain->AddComponent<MonoGlobalFuc>();
    EXPECT_NE(plain->scene(), &engine::SceneManager::PersistentScene());
}

}  // namespace
