// A frame of the Sample scene drawn offscreen, beside the least any frame of that size costs
// with SDL's software renderer: one clear and one present. The engine's own share (logic and
// the draw list, no pixels) is measured beside them.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "bench/BenchRounds.h"
#include "engine/backend/Backend.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FrameDrawList.h"

namespace {

constexpr int kWarmUpFrames = 5;

void LoadSample(bench::BenchEngine& engine) {
    engine::SceneManager::LoadScene("Sample");
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Frame();
}

void SampleFrame(benchmark::State& state) {
    bench::BenchEngine engine;
    std::unique_ptr<engine::Backend> backend = engine::CreateOffscreenBackend();
    if (!backend) {
        state.SkipWithError("no offscreen backend");
        return;
    }
    engine::PlayerLoop::SetHooks({{}, [&] { backend->Render(); }});
    LoadSample(engine);
    for (auto _ : state) engine.Frame();
    engine::PlayerLoop::Reset();
}
CF_BENCH_TABLE_ROW(SampleFrame, "Draw/SampleFrame");

void SampleFrameWithoutPixels(benchmark::State& state) {
    bench::BenchEngine engine;
    engine::Screen::SetSize(engine::kDesignWidth, engine::kDesignHeight, 96.0f);
    engine::PlayerLoop::SetHooks({{}, [] { benchmark::DoNotOptimize(engine::BuildDrawList()); }});
    LoadSample(engine);
    for (auto _ : state) engine.Frame();
}
BENCHMARK(SampleFrameWithoutPixels)->Name("Draw/SampleFrame_EngineShare");

// On a surface of the offscreen backend's size and pixel layout.
void BareClearPresent(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, engine::kDesignWidth, engine::kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
CF_BENCH_TABLE_ROW(BareClearPresent, "Draw/Anchor_BareClearPresent");

}  // namespace
