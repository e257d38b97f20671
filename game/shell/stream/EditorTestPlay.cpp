/*
 * Carries the level editor's chosen position into the game through static fields and then loads
 * the game's scene.
 */
#include "game/shell/stream/EditorTestPlay.h"

#include "engine/scene/Scene.h"
#include "framework/core/request/Interface.h"
#include "game/shell/stream/LS_FirstEnterGame.h"

void EditorTestPlay::Install() {
    // Static because the registry is given its address, which must stay valid after Install
    // returns.
    static EditorTestPlay answer;
    Interface::RegisterInterface(&answer);
}

void EditorTestPlay::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.Add<&EditorTestPlay::TestPlay>();
}

void EditorTestPlay::TestPlay(IT_Editor_TestPlay& request) {
    LS_FirstEnterGame::mEditorMapSection = request.mSection;
    LS_FirstEnterGame::mEditorMapLevel = request.mLevel;
    LS_FirstEnterGame::mEditorPage = request.mPage;
    engine::SceneManager::LoadScene(kGameScene);
}
