// Content files are outside input: whatever their bytes, a load gives no object and one error
// line, and the process goes on (no exception, no stack overflow, no endless error text).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/CurveAsset.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::SceneManager;

std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// A template or scene whose "layer" holds `value`.
std::string WithLayer(const std::string& value) {
    return R"({"layer": )" + value + "}";
}

struct BadText {
    const char* name;
    std::string text;
    std::string fault;  // what the line says after the file's name
};

std::vector<BadText> BadTexts() {
    return {
        {"Huge", WithLayer("1e400"), "is not valid JSON (byte 11)"},
        {"HugeNegative", WithLayer("-1e400"), "is not valid JSON (byte 11)"},
        {"Truncated", R"({"layer": 3, "name": "Tur)", "is not valid JSON (byte 26)"},
        {"InvalidUtf8", "{\"name\": \"T\xFFr\"}", "is not valid JSON (byte 12)"},
        {"LoneSurrogate", R"({"name": "T\ud800r"})", "is not valid JSON (byte 18)"},
        // 1,000 levels parse, and the reader refuses them as the wrong shape; one more is
        // refused before parsing.
        {"ThousandDeep", Nested(1000), ""},
        {"ThousandAndOneDeep", Nested(1001), "is not valid JSON (byte 1001)"},
        {"VeryDeep", Nested(200000), "is not valid JSON (byte 1001)"},
        {"VeryDeepObjects", std::string(200000, '{'), "is not valid JSON (byte 1001)"},
    };
}

class BadContentTest : public assets_testing::TemplateFixture {};

TEST_F(BadContentTest, ATemplateOrSceneOfBadTextGivesNothingAndOneLine) {
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.name);
        log_.clear();
        Write("Prefab/Bad" + std::string(bad.name) + ".json", bad.text);
        Write("Scenes/Bad" + std::string(bad.name) + ".json", bad.text);
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(Resources::Load<GameObject>("Prefab/Bad" + std::string(bad.name)), nullptr);
        SceneManager::LoadScene("Bad" + std::string(bad.name));
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
        ASSERT_EQ(log_.errors().size(), 2u) << testing::PrintToString(log_.errors());
        if (!bad.fault.empty()) {
            EXPECT_EQ(log_.errors()[0],
                      "Resources: \"Prefab/Bad" + std::string(bad.name) + ".json\" " + bad.fault);
            EXPECT_EQ(log_.errors()[1],
                      "Resources: \"Scenes/Bad" + std::string(bad.name) + ".json\" " + bad.fault);
        }
        for (const std::string& line : log_.errors()) EXPECT_LT(line.size(), 300u) << line;
    }
}

// Every kind of JSON side file goes through the same parse.
TEST_F(BadContentTest, ANumberBeyondTheDoubleRangeInAnyContentFileIsOneLine) {
    CopyImage("rgba4x2.png", "Sprites/huge.png");
    Write("Sprites/huge.sprite.json", R"({"pixelsPerUnit": 1e400})");
    Write("Tuning/huge.json", R"({"keys": [{"time": 0, "value": 1e400}]})");
    Write("Vals/Huge.json", R"({"level": 4, "steps": [-1e400]})");
    EXPECT_EQ(Resources::Load<engine::Sprite>("Sprites/huge"), nullptr);
    EXPECT_EQ(Resources::Load<engine::CurveAsset>("Tuning/huge"), nullptr);
    EXPECT_EQ(Resources::Load<template_tests::Tuning>("Vals/Huge"), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: \"Sprites/huge.sprite.json\" is not valid JSON (byte 19)",
                  "Resources: \"Tuning/huge.json\" is not valid JSON (byte 32)",
                  "Resources: \"Vals/Huge.json\" is not valid JSON (byte 24)"}));
}

}  // namespace
