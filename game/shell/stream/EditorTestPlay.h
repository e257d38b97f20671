#pragma once
// The level editor's test play (IT_Editor_TestPlay, sent from the editor's scene): the first
// entry's editor statics take the section, level and page, and the game's scene is loaded, so
// the game starts there and writes that level position into the save of the data folder in use.
// The editor runs outside the game's stages, so nothing of the shell is up to answer it:
// `chargeforge --editor` registers one answer for the run (Install).

#include "framework/core/request/InterfaceMethods.h"
#include "game/screens/editor/IT_Editor_TestPlay.h"

class EditorTestPlay : public IInterfaceObject {
public:
    static constexpr const char* kGameScene = "Game";

    // Registers the run's one answer (again after Interface::Clear).
    static void Install();

    void TestPlay(IT_Editor_TestPlay& request);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
};
