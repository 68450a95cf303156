// Cost of drawing a frame with the SDL renderer: the production screen's tree of about 400 nodes
// (bench/ProductionScreen.h) drawn to an offscreen 1080 x 1920 window by SDL's software renderer,
// under SDL's offscreen video driver (no display needed). Every sprite is generated.
//   - A frame in which nothing changes: the goal is under 8 ms.
//   - A frame in which one row's counter shows a new number, so one line of text is rendered anew
//     and the rest comes from the glyph cache: the goal is under 1 ms more than the unchanged one.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "ProductionScreen.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"

namespace {

struct RenderedScreen {
    RenderSdl::SdlApplicationHost Host;
    BenchScreens::ProductionScreen Tree;

    static RenderSdl::SdlHostOptions Options() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RenderSdl::SdlHostOptions options;
        options.Window.Width = 1080;
        options.Window.Height = 1920;
        options.Window.Software = true;
        options.Audio = false;
        return options;
    }

    RenderedScreen() : Host(Options(), nullptr) {
        for (int i = 0; i < 3; ++i) Host.App().Frame(1.0 / 60);  // every sprite and line made once
    }

    void Report(benchmark::State& state) {
        state.counters["nodes"] = static_cast<double>(BenchScreens::CountNodes(*Tree.Canvas));
        state.counters["items"] = static_cast<double>(Host.Renderer().ItemsDrawn());
    }
};

void BM_DrawUnchangedFrame(benchmark::State& state) {
    RenderedScreen screen;
    for (auto _ : state) screen.Host.App().Frame(1.0 / 60);
    screen.Report(state);
}
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMillisecond);

void BM_DrawFrameWithOneChangedText(benchmark::State& state) {
    RenderedScreen screen;
    long frame = 0;
    for (auto _ : state) {
        // The first visible row's counter, a number it never showed before.
        screen.Tree.Rows[0]->Count.SetString(std::to_string(1000000 + frame++));
        screen.Host.App().Frame(1.0 / 60);
    }
    screen.Report(state);
    state.counters["lines rendered"] = static_cast<double>(screen.Host.Renderer().Glyphs().Renders());
}
BENCHMARK(BM_DrawFrameWithOneChangedText)->Unit(benchmark::kMillisecond);

}  // namespace
