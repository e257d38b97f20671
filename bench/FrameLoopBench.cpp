// What the frame loop costs: an empty frame (the anchor of the others), and a frame with N
// behaviours that have no per-frame callback, with N behaviours whose Update is empty, and with
// one loaded 50-object template whose behaviours never run. The "cpu_s_per_behaviour" counter
// is the frame's CPU time shared out over its behaviours (the empty frame's share included,
// which is small beside N of them).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace frame_loop_bench {

// A behaviour that only reacts to being switched on, as most view behaviours do.
class Idle : public engine::MonoBehaviour {
public:
    int enabledTimes = 0;

protected:
    void OnEnable() override { ++enabledTimes; }
    BOOST_DESCRIBE_CLASS(Idle, (engine::MonoBehaviour), (), (), ())
};

class EmptyUpdate : public engine::MonoBehaviour {
protected:
    void Update() override {}
    BOOST_DESCRIBE_CLASS(EmptyUpdate, (engine::MonoBehaviour), (), (), ())
};

}  // namespace frame_loop_bench

CF_REFLECT(frame_loop_bench::Idle);
CF_REFLECT(frame_loop_bench::EmptyUpdate);

namespace {

// A fresh loop on a manual clock of 1/64 s frames, with the content folder `assets` when given.
class FreshLoop {
public:
    FreshLoop() {
        engine::PlayerLoop::Reset();
        engine::PlayerLoop::SetClock(clock_);
    }
    ~FreshLoop() { engine::PlayerLoop::Reset(); }
    void Frame() {
        clock_->Advance(1.0 / 64.0);
        engine::PlayerLoop::RunFrame();
    }

private:
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
};

void RunFrames(benchmark::State& state, FreshLoop& loop) {
    loop.Frame();  // starts what there is
    for (auto _ : state) loop.Frame();
}

template <typename Behaviour>
void FrameWithBehaviours(benchmark::State& state) {
    FreshLoop loop;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        engine::GameObject::Create("object")->AddComponent<Behaviour>();
    }
    RunFrames(state, loop);
    state.counters["cpu_s_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EmptyFrame(benchmark::State& state) {
    FreshLoop loop;
    RunFrames(state, loop);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    FrameWithBehaviours<frame_loop_bench::Idle>(state);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(100)->Arg(1000);

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    FrameWithBehaviours<frame_loop_bench::EmptyUpdate>(state);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(100)->Arg(1000);

// A root and 49 children, each with a behaviour that has an Update.
std::string FiftyObjectTemplate() {
    std::string children;
    for (int i = 1; i < 50; ++i) {
        if (i > 1) children += ",";
        children += R"({"name": "part", "components": [{"type": "frame_loop_bench.EmptyUpdate"}]})";
    }
    return R"({"name": "board", "components": [{"type": "frame_loop_bench.EmptyUpdate"}], )"
           R"("children": [)" +
           children + "]}";
}

void BM_EmptyFrameWithALoadedTemplate(benchmark::State& state) {
    const auto root =
        std::filesystem::temp_directory_path() / ("chargeforge-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Prefab");
    std::ofstream(root / "Prefab" / "Board.json") << FiftyObjectTemplate();
    {
        FreshLoop loop;
        engine::Application::SetPaths(root, root);
        if (!engine::Resources::Load<engine::GameObject>("Prefab/Board")) {
            state.SkipWithError("the template did not load");
        } else {
            RunFrames(state, loop);
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_EmptyFrameWithALoadedTemplate);

}  // namespace
