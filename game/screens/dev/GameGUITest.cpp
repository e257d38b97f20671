/*
 * Draws a label and two buttons anew on each update, placing them by nowIndex; for index 2, y is
 * 100, the label sits at 150 and the buttons at 200.
 */
#include "game/screens/dev/GameGUITest.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/immediate/ImmediateGui.h"

CF_REFLECT(GameGUITest);

void GameGUITest::Update() {
    const float y = static_cast<float>(nowIndex) * 50.0f;
    engine::ImmediateGui::Label({100.0f, y + 50.0f, 50.0f, 50.0f}, mStageName);
    // Button stands left of the && because the call also draws it; a missing callback then only
    // makes the click do nothing.
    if (engine::ImmediateGui::Button({100.0f, y + 100.0f, 50.0f, 50.0f}, kLast) && mLast) mLast();
    if (engine::ImmediateGui::Button({200.0f, y + 100.0f, 50.0f, 50.0f}, kNext) && mNext) mNext();
}
