// Instantiate of a loaded template of 50 objects (a root, 7 children, 6 grandchildren each, a
// sprite renderer on every one with its colour and order set) beside the same tree built in code
// with the same calls a game makes. The copies are freed, untimed, every kBatch trees.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRounds.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// A tree holds 1 + 7 + 7 * 6 = 50 objects. Both builders read these two constants, so a change
// reshapes both trees alike, but the names "Fifty" and "Template50" would then no longer fit.
constexpr int kChildren = 7;
constexpr int kGrandchildren = 6;
// Bounds the live copies: at most 32 * 50 = 1600 objects exist before a batch is freed.
constexpr int kBatch = 32;

// `children` is the finished text of the child objects, joined by commas but without brackets;
// empty text leaves the key out. The name goes in unescaped, so it must hold no quote or
// backslash.
std::string ObjectJson(const std::string& name, int order, const std::string& children) {
    return "{\"name\": \"" + name +
           "\", \"transform\": {\"localPosition\": {\"x\": 1, \"y\": 2, \"z\": 0}}, "
           "\"components\": [{\"type\": \"SpriteRenderer\", \"fields\": {\"color\": "
           "{\"r\": 1, \"g\": 0.5, \"b\": 0.25, \"a\": 1}, \"sortingOrder\": " +
           std::to_string(order) + "}}]" +
           (children.empty() ? "" : ", \"children\": [" + children + "]") + "}";
}

std::string TemplateJson() {
    std::string children;
    for (int c = 0; c < kChildren; ++c) {
        std::string grandchildren;
        for (int g = 0; g < kGrandchildren; ++g) {
            // The comma goes before every object but the first, since JSON allows none after the
            // last.
            if (g) grandchildren += ", ";
            grandchildren += ObjectJson("Leaf" + std::to_string(g), g, "");
        }
        if (c) children += ", ";
        children += ObjectJson("Branch" + std::to_string(c), c, grandchildren);
    }
    return ObjectJson("Root", 0, children);
}

// Position, colour and order must stay equal to those in ObjectJson, or the two benchmarks would
// compare different trees. A null parent makes a root.
engine::GameObject* Part(const std::string& name, int order, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition({1, 2, 0});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetColor({1, 0.5f, 0.25f, 1});
    renderer->SetSortingOrder(order);
    return object;
}

engine::GameObject* BuildInCode() {
    engine::GameObject* root = Part("Root", 0, nullptr);
    for (int c = 0; c < kChildren; ++c) {
        engine::GameObject* branch = Part("Branch" + std::to_string(c), c, root->transform());
        for (int g = 0; g < kGrandchildren; ++g)
            Part("Leaf" + std::to_string(g), g, branch->transform());
    }
    return root;
}

// Times make() and the storing of its pointer. With 100 iterations, trees are freed after the
// 32nd, 64th and 96th, and the last 4 after the loop.
template <typename Make>
void MakeTrees(benchmark::State& state, Make&& make) {
    std::vector<engine::GameObject*> made;
    // Room for a whole batch up front, so the vector does not grow inside the timed part.
    made.reserve(kBatch);
    for (auto _ : state) {
        made.push_back(make());
        if (made.size() == kBatch) {
            state.PauseTiming();
            for (engine::GameObject* tree : made) engine::Object::DestroyImmediate(tree);
            made.clear();
            state.ResumeTiming();
        }
    }
    for (engine::GameObject* tree : made) engine::Object::DestroyImmediate(tree);
}

void InstantiateTemplate(benchmark::State& state) {
    bench::BenchEngine engine;
    const std::filesystem::path assets = engine.dataDir() / "assets";
    std::filesystem::create_directories(assets / "Prefab");
    // The unnamed stream closes at the end of this statement, so the whole file is written before
    // Load reads it.
    std::ofstream(assets / "Prefab" / "Fifty.json") << TemplateJson();
    engine::Application::SetPaths(assets, engine.dataDir());
    const engine::GameObject* original =
        engine::Resources::Load<engine::GameObject>("Prefab/Fifty");
    if (!original) {
        state.SkipWithError("the template did not load");
        return;
    }
    // The template is loaded once, before the loop, so reading and parsing the file stay out of
    // the figure.
    MakeTrees(state, [original] { return engine::Object::Instantiate(original); });
}
CF_BENCH_TABLE_ROW(InstantiateTemplate, "Instantiate/Template50");

void BuildTreeInCode(benchmark::State& state) {
    bench::BenchEngine engine;
    MakeTrees(state, BuildInCode);
}
CF_BENCH_TABLE_ROW(BuildTreeInCode, "Instantiate/Anchor_SameTreeInCode");

}  // namespace
