/*
 * Checks how long debug lines stay visible: a line without a duration lasts for the current frame,
 * one with a duration until that time has passed, and Clear removes a line that is still showing.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/render/DebugLines.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vector3;

class DebugLinesTest : public testing_support::EngineTest {};

TEST_F(DebugLinesTest, LinesShowForTheirFrameOrTheirDuration) {
    Step();
    engine::Debug::DrawLine(Vector3::zero, Vector3::up);
    // 0.1 s lies between 6 / 64 ≈ 0.094 and 7 / 64 ≈ 0.109, the two moments checked below.
    engine::Debug::DrawLine(Vector3::zero, Vector3::right, Color::red, 0.1f);
    ASSERT_EQ(DebugLines::Visible().size(), 2u);
    EXPECT_EQ(DebugLines::Visible()[0].color, Color::white);
    EXPECT_EQ(DebugLines::Visible()[1].end, Vector3::right);

    Step();  // the one-frame line is gone
    ASSERT_EQ(DebugLines::Visible().size(), 1u);
    EXPECT_EQ(DebugLines::Visible()[0].color, Color::red);
    Step(5);  // 6 / 64 s after drawing
    EXPECT_EQ(DebugLines::Visible().size(), 1u);
    Step();  // 7 / 64 s, past 0.1 s
    EXPECT_TRUE(DebugLines::Visible().empty());

    engine::Debug::DrawLine(Vector3::zero, Vector3::up);
    DebugLines::Clear();
    EXPECT_TRUE(DebugLines::Visible().empty());
}

}  // namespace
