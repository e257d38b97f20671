/*
 * Awake records the original top offset, and each fit subtracts the inset from that record rather
 * than from the current offset, so repeated fits do not add up.
 */
#include "framework/utils/screen/SafeAreaContent.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

CF_REFLECT(SafeAreaContent);

void SafeAreaContent::Awake() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) {
        mOrgOffsetMax = rect->offsetMax();
    } else {
        engine::Debug::LogError("SafeAreaContent on " + name() + ": no RectTransform");
    }
}

void SafeAreaContent::OnApplicationFocus(bool hasFocus) {
    // No real ratio is negative, so the next check cannot match and writes the offset again.
    if (hasFocus) _nowRate = -1.0f;
}

void SafeAreaContent::CheckSafeArea() {
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    if (screenWidth <= 0 || screenHeight <= 0) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float screen = static_cast<float>(screenHeight);
    const float safe = engine::Screen::safeArea().height;
    const float ratio = safe / screen;
    if (ratio == _nowRate) return;
    _nowRate = ratio;
    // A 2400 pixel screen with 2250 safe leaves out 150, cut to 80; with 2340 safe the inset is
    // 60.
    const float inset = std::min(screen - safe, kMaxInset);
    rect->SetOffsetMax({mOrgOffsetMax.x, mOrgOffsetMax.y - inset});
}
