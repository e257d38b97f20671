#pragma once
// Pipes stepped by hand, one Update per engine frame of 1/64 s, with the global event bus in
// place so that their end reports reach listeners. Each listener writes "<name>:end" per report
// into the trace.

#include <string>

#include "framework/core/event/EventMethods.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/event/ServiceEventBus.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

class EndListener final : public IEventListener {
public:
    explicit EndListener(std::string name) : mName(std::move(name)) {}
    void OnTaskEnd(Event_TaskPipe_End&) { Trace().push_back(mName + ":end"); }
    void OnNetEnd(Event_NetProgress_End&) { Trace().push_back(mName + ":end"); }
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&EndListener::OnTaskEnd>();
        methods.Add<&EndListener::OnNetEnd>();
    }

private:
    std::string mName;
};

class PipeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        mBus = std::make_unique<ServiceEventBus>();
        Step();  // past the first frame, whose length is fixed
    }
    void TearDown() override {
        mBus.reset();
        FrameworkTest::TearDown();
    }

    std::unique_ptr<ServiceEventBus> mBus;
};

}  // namespace framework_test
