// Cost of the production screen's effects: 50 floating numbers and 50 particle bursts in flight
// at once, kept in flight by playing a new one whenever one returns to the pool (about 2.4 plays
// a frame at 60 frames a second, as the game would).
//   - Logic: one headless frame with the effects against the same tree without them: the goal
//     is under 0.1 ms more.
//   - Drawing: bench/ProductionScreen.h's 40 rows drawn to a 1080 x 1920 window by SDL's
//     software renderer, the effects on the visible rows, against the same screen without them:
//     the goal is at most 1.5 ms more a frame. The numbers alone and the bursts alone show
//     which costs what.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenHost.h"
#include "ProductionScreen.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "UI/Effects/EffectPool.h"
#include "UI/Effects/EffectTemplates.h"
#include "engine/Application.h"
#include "engine/HeadlessApplication.h"
#include "random/EngineRandomSource.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

using Platform::Ui::RectTransform;
using UI::Effects::EffectPool;

constexpr double FrameSeconds = 1.0 / 60;

// Keeps the pool's 50 numbers and 50 bursts (or one kind only) playing over the given owners
// (numbers rise from `numberOwners`, bursts sit behind `shieldOwners`), cycling through them.
class EffectLoad final {
public:
    EffectLoad(RectTransform& parent, std::vector<RectTransform*> numberOwners, std::vector<RectTransform*> shieldOwners,
               bool numbers = true, bool bursts = true)
        : _pool(RectTransform::Create("Effects", &parent)
                    .Add<EffectPool>(UI::Effects::EffectTemplates::Default(), std::make_shared<Platform::EngineRandomSource>())),
          _numberOwners(std::move(numberOwners)),
          _shieldOwners(std::move(shieldOwners)),
          _numbers(numbers),
          _bursts(bursts) {}

    // After the pool started: plays what has returned, so every effect of the pool is playing.
    void TopUp() {
        for (std::size_t i = _numbers ? _pool.Numbers()->IdleCount() : 0; i > 0; --i) {
            const std::size_t play = ++_plays;
            EffectPool::PlayNumbers(1234.0 * static_cast<double>(play), play % 5 == 0, *_numberOwners[play % _numberOwners.size()]);
        }
        for (std::size_t i = _bursts ? _pool.Shields()->IdleCount() : 0; i > 0; --i) {
            const std::size_t play = ++_plays;
            EffectPool::PlayShield(static_cast<UI::Effects::ShieldEffectType>(play % 4), *_shieldOwners[play % _shieldOwners.size()]);
        }
    }

private:
    EffectPool& _pool;
    std::vector<RectTransform*> _numberOwners;
    std::vector<RectTransform*> _shieldOwners;
    bool _numbers;
    bool _bursts;
    std::size_t _plays = 0;
};

// 40 plain rows under a canvas, as owners of the headless frame.
struct HeadlessScreen {
    Platform::Engine::HeadlessApplication App;
    RectTransform* Canvas = nullptr;
    std::vector<RectTransform*> Rows;

    HeadlessScreen() {
        Canvas = &RectTransform::Create("Canvas");
        Canvas->Add<Platform::Ui::Canvas>();
        for (int i = 0; i < 40; ++i)
            Rows.push_back(&RectTransform::Create("Row", Canvas).Pin({0.5f, 1}, {0, -60.0f - 230.0f * static_cast<float>(i % 8)}, {1000, 220}));
        App.Frame(FrameSeconds);
    }
};

void RunLogic(benchmark::State& state, bool effects) {
    HeadlessScreen screen;
    std::unique_ptr<EffectLoad> load;
    if (effects) {
        load = std::make_unique<EffectLoad>(*screen.Canvas, screen.Rows, screen.Rows);
        screen.App.Frame(FrameSeconds);  // the pool starts and prewarms
        load->TopUp();
        for (int i = 0; i < 120; ++i) {  // into the steady state
            screen.App.Frame(FrameSeconds);
            load->TopUp();
        }
    }
    for (auto _ : state) {
        screen.App.Frame(FrameSeconds);
        if (load) load->TopUp();
    }
}

void BM_LogicFrameWithoutEffects(benchmark::State& state) { RunLogic(state, false); }
BENCHMARK(BM_LogicFrameWithoutEffects)->Unit(benchmark::kMicrosecond);

void BM_LogicFrameWith50NumbersAnd50Bursts(benchmark::State& state) { RunLogic(state, true); }
BENCHMARK(BM_LogicFrameWith50NumbersAnd50Bursts)->Unit(benchmark::kMicrosecond);

void RunDrawing(benchmark::State& state, bool numbers, bool bursts) {
    RenderSdl::SdlApplicationHost host(BenchScreens::OffscreenOptions(), nullptr);
    BenchScreens::ProductionScreen tree;
    std::unique_ptr<EffectLoad> load;
    if (numbers || bursts) {
        // The rows in view: numbers rise from the rows, bursts sit behind the buy buttons.
        std::vector<RectTransform*> rows;
        std::vector<RectTransform*> buttons;
        for (std::size_t i = 0; i < 6; ++i) {
            rows.push_back(RectTransform::Of(tree.Rows[i]->Owner()));
            buttons.push_back(&tree.Rows[i]->Buy.Node());
        }
        load = std::make_unique<EffectLoad>(*tree.Canvas, rows, buttons, numbers, bursts);
    }
    for (int i = 0; i < 120; ++i) {  // every sprite and line made once, the effects in their steady state
        host.App().Frame(FrameSeconds);
        if (load) load->TopUp();
    }
    const std::size_t flushes = host.Renderer().Direct().Flushes();
    for (auto _ : state) {
        host.App().Frame(FrameSeconds);
        if (load) load->TopUp();
    }
    state.counters["items"] = static_cast<double>(host.Renderer().ItemsDrawn());
    // Times a frame's direct draws were drawn before SDL drew (1: the whole frame in bands).
    state.counters["flushes"] =
        static_cast<double>(host.Renderer().Direct().Flushes() - flushes) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    BenchScreens::CaptureIfAsked(host, std::string("effects-") + (numbers ? "numbers" : "") + (bursts ? "bursts" : "") +
                                           (numbers || bursts ? "" : "none"));
}

void BM_DrawProductionFrameWithoutEffects(benchmark::State& state) { RunDrawing(state, false, false); }
BENCHMARK(BM_DrawProductionFrameWithoutEffects)->Unit(benchmark::kMillisecond);

void BM_DrawProductionFrameWith50Numbers(benchmark::State& state) { RunDrawing(state, true, false); }
BENCHMARK(BM_DrawProductionFrameWith50Numbers)->Unit(benchmark::kMillisecond);

void BM_DrawProductionFrameWith50Bursts(benchmark::State& state) { RunDrawing(state, false, true); }
BENCHMARK(BM_DrawProductionFrameWith50Bursts)->Unit(benchmark::kMillisecond);

void BM_DrawProductionFrameWith50NumbersAnd50Bursts(benchmark::State& state) { RunDrawing(state, true, true); }
BENCHMARK(BM_DrawProductionFrameWith50NumbersAnd50Bursts)->Unit(benchmark::kMillisecond);

}  // namespace
