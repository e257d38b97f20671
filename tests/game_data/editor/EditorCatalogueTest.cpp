// The enemy and buff catalogue entries: read from their templates by path, and a tap on a cell
// reaches the level editor above through a request, only when the cell sits in a panel and the
// pointer did not drag.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/core/request/Interface.h"
#include "game/data/editor/BuffEditorCache.h"
#include "game/data/editor/EditorRequests.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/support/LogCapture.h"

namespace game_data_testing {

// Stands for an editor panel of the screens.
class TestGroupRoot : public engine::MonoBehaviour {
public:
    BOOST_DESCRIBE_CLASS(TestGroupRoot, (engine::MonoBehaviour), (), (), ())
};

}  // namespace game_data_testing

CF_REFLECT(game_data_testing::TestGroupRoot);

namespace {

using engine::GameObject;
using engine::Resources;
using game_data_testing::TestGroupRoot;
using Journal = std::vector<std::string>;

// Stands for the level editor: notes which cell each request chose, and in which panel.
class RecordingEditor : public IInterfaceObject {
public:
    explicit RecordingEditor(Journal& journal) : mJournal(journal) {}
    // Writes "enemy", the cell's object name and the panel's object name. Both references are
    // followed without a check, so a request has to carry a cell and a panel.
    void SetEnemyCell(IT_Editor_SetEnemyCell& r) {
        mJournal.push_back("enemy " + r.mCell->gameObject()->name() + " in " +
                           r.mGroupRoot->gameObject()->name());
    }
    // The buff counterpart. The request calls the panel mGroupRoot, although the buff cell itself
    // keeps it in mBuffGroupRoot.
    void SetBuffCell(IT_Editor_SetBuffCell& r) {
        mJournal.push_back("buff " + r.mCell->gameObject()->name() + " in " +
                           r.mGroupRoot->gameObject()->name());
    }
    // Names the handlers this object offers; each handler's parameter type tells which request it
    // takes. A new handler must be added here as well to be reached.
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&RecordingEditor::SetEnemyCell>();
        methods.Add<&RecordingEditor::SetBuffCell>();
    }

private:
    Journal& mJournal;
};

class EditorCatalogueTest : public game_data_testing::GameTest {
protected:
    // The editor is registered after the base set-up, so each test starts with a receiver for the
    // cells' requests.
    void SetUp() override {
        GameTest::SetUp();
        Interface::RegisterInterface(&mEditor);
    }

    // Hands the event straight to the cell, with no pointer or screen involved. The event lives on
    // the stack and is valid only during the call.
    static void Click(GridEditorCell& cell, bool dragging) {
        engine::PointerEventData data;
        data.dragging = dragging;
        cell.OnPointerClick(&data);
    }

    // Declared before mEditor, which keeps a reference to it: members are built in this order and
    // destroyed in reverse, so the journal outlives the editor.
    Journal mJournal;
    RecordingEditor mEditor{mJournal};
    testing_support::LogCapture log;
};

TEST_F(EditorCatalogueTest, CatalogueEntriesAreReadFromTheirTemplates) {
    engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/game_data",
                                  std::filesystem::path(CF_BINARY_DIR) / "catalogue_tests");
    GameObject* enemyEntry = Resources::Load<GameObject>("Editor/EnemyEditorCache/slime");
    ASSERT_NE(enemyEntry, nullptr);
    EnemyEditorCache* enemy = enemyEntry->GetComponent<EnemyEditorCache>();
    ASSERT_NE(enemy, nullptr);
    // Compares addresses and not contents: the entry's enemy must be the very object that loading
    // the path gives, not a copy of it.
    EXPECT_EQ(enemy->mEnemy.get(), Resources::Load<GameObject>("Prefab/Enemy/slime"));
    // The template names no panel. The panel belongs to the cell shown on screen and is set there,
    // as the tap test does by hand.
    EXPECT_FALSE(enemy->mGroupRoot);

    GameObject* buffEntry = Resources::Load<GameObject>("Editor/BuffEditorCache/BDC_Revive");
    ASSERT_NE(buffEntry, nullptr);
    ASSERT_NE(buffEntry->GetComponent<BuffEditorCache>(), nullptr);
    EXPECT_EQ(buffEntry->GetComponent<BuffEditorCache>()->mBuffType, eEditorBuffType::Revive);
    EXPECT_TRUE(log.errors().empty());
}

// Six taps in three pairs: without a panel, with a panel at the end of a drag, and with a panel
// and no drag. Only the last pair may reach the editor.
TEST_F(EditorCatalogueTest, ATapChoosesTheCellInItsPanelOnlyWithoutADrag) {
    TestGroupRoot* enemies = GameObject::Create("Enemies")->AddComponent<TestGroupRoot>();
    TestGroupRoot* buffs = GameObject::Create("Buffs")->AddComponent<TestGroupRoot>();
    EnemyEditorCache* slime = GameObject::Create("slime")->AddComponent<EnemyEditorCache>();
    BuffEditorCache* revive = GameObject::Create("revive")->AddComponent<BuffEditorCache>();

    Click(*slime, false);  // in no panel yet
    Click(*revive, false);
    slime->mGroupRoot = engine::Ref<engine::MonoBehaviour>(enemies);
    revive->mBuffGroupRoot = engine::Ref<engine::MonoBehaviour>(buffs);
    Click(*slime, true);  // the end of a drag
    Click(*revive, true);
    Click(*slime, false);
    Click(*revive, false);

    // The whole journal is compared, so a request from one of the four refused taps would show as
    // an extra entry.
    EXPECT_EQ(mJournal, (Journal{"enemy slime in Enemies", "buff revive in Buffs"}));
}

TEST_F(EditorCatalogueTest, TheBaseCellDoesNothingOnATap) {
    GridEditorCell* cell = GameObject::Create("cell")->AddComponent<GridEditorCell>();
    Click(*cell, false);
    EXPECT_TRUE(mJournal.empty());
    EXPECT_TRUE(log.errors().empty());
}

// Calls _select in both its forms: with an argument it sets the state, without one it reads it.
TEST_F(EditorCatalogueTest, SelectingACellShowsItsCheckMarkExactlyWhileSelected) {
    GridEditorCell* cell = GameObject::Create("cell")->AddComponent<GridEditorCell>();
    cell->_select(true);  // without a mark only the flag changes
    EXPECT_TRUE(cell->_select());
    GameObject* mark = GameObject::Create("mark");
    cell->mCheckmark = mark;
    // The first false has to clear the flag left set above, and the repeated true shows that the
    // call sets the state and does not toggle it.
    for (const bool selected : {false, true, true, false}) {
        cell->_select(selected);
        EXPECT_EQ(cell->_select(), selected);
        EXPECT_EQ(mark->activeSelf(), selected);
    }
}

}  // namespace
