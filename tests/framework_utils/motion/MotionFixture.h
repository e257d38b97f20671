#pragma once
// Motions at 1/64 s a frame: one frame has run before each test, so a Create made in the test
// body takes its first step on that frame's delta.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/timer/TimeMgr.h"
#include "tests/support/EngineTest.h"

class MotionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeMgr::Reset();
        Step();
        go = engine::GameObject::Create("mover");
    }
    void TearDown() override {
        TimeMgr::Reset();
        EngineTest::TearDown();
    }
    engine::Vector3 position() const { return go->transform()->position(); }

    engine::GameObject* go = nullptr;
};
