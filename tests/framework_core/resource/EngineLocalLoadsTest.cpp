/*
 * Loads real files below the assets folder through EngineLocalLoads and checks which engine type
 * comes out of each. A path is given without its extension; StartLoad returns a handle at once,
 * and after one Step the handle is done and holds the asset, or null if there is no file.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "framework/core/resource/EngineLocalLoads.h"
#include "tests/framework_core/resource/BundleFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class EngineLocalLoadsByKind : public BundleTest {};

TEST_F(EngineLocalLoadsByKind, EachListedFileLoadsByTheKindOfItsFile) {
    Write("Prefab/Hero.json", R"({"name": "Hero"})");
    CopyFixture("Sprites/icon.png", "images/rgba4x2.png");
    Write("Texts/note.txt", "hello");
    Write("Texts/blob.bytes", "raw");
    EngineLocalLoads loads;
    struct Case {
        const char* path;
        // The lambdas return the cast pointer, which converts to bool, so an asset of the wrong
        // type or a null one counts as false.
        std::function<bool(engine::Object*)> isRight;
    };
    const Case cases[] = {
        {"Prefab/Hero", [](engine::Object* o) { return dynamic_cast<engine::GameObject*>(o); }},
        {"Sprites/icon", [](engine::Object* o) { return dynamic_cast<engine::Sprite*>(o); }},
        {"Texts/note",
         [](engine::Object* o) {
             auto* text = dynamic_cast<engine::TextAsset*>(o);
             return text && text->text() == "hello";
         }},
        {"Texts/blob", [](engine::Object* o) { return dynamic_cast<engine::TextAsset*>(o); }},
    };
    std::vector<std::shared_ptr<LocalLoadHandle>> handles;
    // All loads are started before the single Step, so one frame has to finish the four together.
    for (const Case& c : cases) handles.push_back(loads.StartLoad(c.path));
    Step();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        ASSERT_TRUE(handles[i]->isDone()) << cases[i].path;
        EXPECT_TRUE(cases[i].isRight(handles[i]->asset())) << cases[i].path;
    }
    EXPECT_TRUE(log.errors().empty());

    // A path with no file completes with no asset, after the engine's line.
    const auto missing = loads.StartLoad("Prefab/None");
    // A failed load must still become done, or whoever waits on its handle would wait for ever.
    Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace framework_test
