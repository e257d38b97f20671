/*
 * Turns the guide's state into short texts and tap points that tests can compare. Rectangles go
 * through the UI camera to screen points, measured from the bottom; Centre returns them that way
 * for input, while Place flips them to count from the top. Progress puts the index in play beside
 * the one read back from the stored save, so a save that lags behind shows up in the text.
 */
#include "tests/app/support/GuideSight.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/guide/FCanvas_Guide.h"

namespace app_testing {
namespace {

constexpr float kWindowHeight = 960.0f;  // window points

struct ScreenRect {
    engine::Vector3 low;
    engine::Vector3 high;
};

// Corners 0 and 2 lie diagonally opposite, so these two give both the middle and the size.
ScreenRect OnScreen(const engine::RectTransform& rect) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    const engine::Camera& camera = *MHGlobalData::instance()->mUICamera;
    return {camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2])};
}

}  // namespace

// -1 means only that no save text is stored. A text without the guide index makes the JSON library
// throw, which fails the test.
int GuideSight::StoredIndex() {
    const std::string text = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);
    if (text.empty()) return -1;
    return nlohmann::json::parse(text)["GameSave_Common"]["mPlayerSave"]["mGuideIndex"].get<int>();
}

engine::Vector2 GuideSight::Centre(const engine::RectTransform& rect) {
    const ScreenRect screen = OnScreen(rect);
    return {(screen.low.x + screen.high.x) * 0.5f, (screen.low.y + screen.high.y) * 0.5f};
}

// A rectangle from (232.5, 879.5) to (307.5, 954.5) has its middle at (270, 917); 960 - 917 = 43,
// so the text is "270,43 75x75".
std::string GuideSight::Place(const engine::RectTransform& rect) {
    const ScreenRect screen = OnScreen(rect);
    const engine::Vector2 centre = Centre(rect);
    const auto point = [](float value) { return std::to_string(std::lround(value)); };
    return point(centre.x) + "," + point(kWindowHeight - centre.y) + " " +
           point(screen.high.x - screen.low.x) + "x" + point(screen.high.y - screen.low.y);
}

std::string GuideSight::Overlay() {
    if (!FCanvas_Guide::InstanceIsActive()) return "no hint";
    const FCanvas_Guide& guide = *FCanvas_Guide::Instance();
    std::string seen = "hint " + Place(*guide.mColliders);
    if (guide.mInfoBoxRoot->activeSelf()) seen += " box";
    if (guide.ShelterMask->activeSelf()) seen += " veil";
    return seen;
}

// With nothing stored and index 0 in play, the text starts "guide 0 (stored -1)".
std::string GuideSight::Progress() {
    const int index = GameSave_Common::instance()->mPlayerSave.mGuideIndex;
    const int stored = StoredIndex();
    return "guide " + std::to_string(index) +
           (stored == index ? "" : " (stored " + std::to_string(stored) + ")") + ", " + Overlay();
}

std::optional<engine::Vector2> GuideSight::HoleCentre() {
    if (!FCanvas_Guide::InstanceIsActive()) return std::nullopt;
    const FCanvas_Guide& guide = *FCanvas_Guide::Instance();
    // Stricter than Overlay: the guide screen may be open while its touch rectangle is hidden, and
    // then there is nothing to tap.
    if (!guide.mColliders || !guide.mColliders->gameObject()->activeInHierarchy())
        return std::nullopt;
    return Centre(*guide.mColliders);
}

}  // namespace app_testing
