// Curves kept as assets.

#include <gtest/gtest.h>

#include "engine/anim/CurveAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::CurveAsset;
using engine::Resources;

class CurveAssetTest : public assets_testing::ResourceFolder {};

TEST_F(CurveAssetTest, LoadsTheCurveFormAndSharesTheFileWithItsTextAsset) {
    // The keys are written latest first. Loading puts them in order of time, so index 0 is the key
    // at time 0.
    Write("Tuning/rise.json", R"({"keys": [{"time": 1, "value": 10}, {"time": 0, "value": 0}]})");
    CurveAsset* curve = Resources::Load<CurveAsset>("Tuning/rise");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), "rise");
    ASSERT_EQ(curve->curve().length(), 2);
    EXPECT_EQ(curve->curve()[0].time, 0.0f);
    EXPECT_EQ(curve->Evaluate(1.0f), 10.0f);
    // A second load of the same path and type returns the same object, not a fresh copy.
    EXPECT_EQ(Resources::Load<CurveAsset>("Tuning/rise"), curve);
    // The same file read as text is an asset of its own.
    auto* text = Resources::Load<engine::TextAsset>("Tuning/rise");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(static_cast<engine::Object*>(text), static_cast<engine::Object*>(curve));
}

TEST_F(CurveAssetTest, AFileThatIsNoCurveSaysWhatAndWhere) {
    // This is valid JSON but no curve, and it logs two lines: first the reason from the curve
    // reader, then the file it was found in.
    Write("Tuning/broken.json", R"({"keys": [{"time": 0}]})");
    // The text is ten bytes long and breaks off inside the list, so the error is placed at byte
    // 11, just past the end.
    Write("Tuning/garbled.json", "{\"keys\": [");
    // The text file gets a message of its own, which gives the path without an extension.
    Write("Tuning/table.txt", "[]");
    EXPECT_EQ(Resources::Load<CurveAsset>("Tuning/broken"), nullptr);
    EXPECT_EQ(Resources::Load<CurveAsset>("Tuning/garbled"), nullptr);
    EXPECT_EQ(Resources::Load<CurveAsset>("Tuning/table"), nullptr);
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "AnimationCurve: key 0 has no \"value\"",
                                 "Resources: \"Tuning/broken.json\" is not a curve",
                                 "Resources: \"Tuning/garbled.json\" is not valid JSON (byte 11)",
                                 "Resources: \"Tuning/table\" is not a CurveAsset"}));
}

}  // namespace
