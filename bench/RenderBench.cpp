// Cost of drawing a frame with the SDL renderer: the production screen's tree of about 400 nodes
// (bench/ProductionScreen.h) drawn to an offscreen 1080 x 1920 window by SDL's software renderer,
// under SDL's offscreen video driver (no display needed). Every sprite is generated.
//   - A frame in which nothing changes: the goal is under 8 ms.
//   - A frame in which one row's counter shows a new number, so one line of text is rendered anew
//     and the rest comes from the glyph cache: the goal is under 1 ms more than the unchanged one.
// The tutorial overlay over the same screen, with the shipped resources (the arrow's picture): the
// hint arrow at the first row's buy button and the bottom speech bubble with two lines of text
// (argument 1) against the same overlay with nothing shown (argument 0): the goal is at most 0.5 ms
// a frame more. Compare the two in one run with --benchmark_enable_random_interleaving.
// The effects over the same screen (50 floating numbers and 50 bursts against none) are drawn by
// bench/EffectPoolBench.cpp, beside their logic case.
// The icon table's pictures against generated shapes (the shipped resources, same window):
//   - a frame of 40 distinct icons of 160 x 160 units, once they are made, against the same grid of
//     40 generated shapes: the goal is at most 0.5 ms more;
//   - the first use of 40 icons (one screen's worth): rasterised by the emoji font, composed and
//     made textures: the goal is under 30 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenHost.h"
#include "ProductionScreen.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "Tutorial/TutorialBlockTemplate.h"
#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "resources/ResourceFolder.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

struct RenderedScreen {
    RenderSdl::SdlApplicationHost Host;
    BenchScreens::ProductionScreen Tree;

    explicit RenderedScreen(const Platform::IResourceFolder* resources = nullptr)
        : Host(BenchScreens::OffscreenOptions(), resources) {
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

void BM_DrawFrameWithTheTutorialOverlay(benchmark::State& state) {
    Platform::ResourceFolder resources(BRINDLEMOOR_BENCH_RESOURCES);
    RenderedScreen screen(&resources);
    auto& block = Tutorial::TutorialBlockTemplate::Build(*screen.Tree.Canvas);
    screen.Tree.Rows[0]->Buy.Node().Add<Tutorial::UiIdMarker>("buy_first");
    screen.Host.App().Frame(1.0 / 60);
    if (state.range(0) == 1) {
        block.ShowArrow("buy_first", UI::Views::Elements::HelpArrowDirection::Top, 10, false);
        block.ShowSpeech(Tutorial::TutorialBlockTemplate::Bottom, TypedEntities::LocaleKey("tutor.bench"));
    }
    // No localization store here: the bubble's text is written directly.
    auto child = [](const Platform::Ui::RectTransform& node, const std::string& name) {
        for (auto* c : node.Children())
            if (c->Owner().Name() == name) return c;
        return static_cast<Platform::Ui::RectTransform*>(nullptr);
    };
    auto* point = child(*block.Owner().GetComponent<Platform::Ui::RectTransform>(), Tutorial::TutorialBlockTemplate::Bottom);
    child(*point, "Label")->Owner().GetComponent<Platform::Ui::Text>()->SetString(
        "Tap the mill to start its first cycle. Its planks pay for the next building.");
    for (int i = 0; i < 3; ++i) screen.Host.App().Frame(1.0 / 60);
    for (auto _ : state) screen.Host.App().Frame(1.0 / 60);
    screen.Report(state);
    BenchScreens::CaptureIfAsked(screen.Host, "tutorial-overlay-" + std::to_string(state.range(0)));
}
BENCHMARK(BM_DrawFrameWithTheTutorialOverlay)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

using namespace Platform::Ui;

// The source tree's resources (a copy of the program elsewhere finds them too).
Platform::ResourceFolder Resources() { return Platform::ResourceFolder(BRINDLEMOOR_BENCH_RESOURCES); }

// 40 picture entries of the shipped table, or 40 names it does not hold.
std::vector<std::string> Names(RenderSdl::SpriteLibrary& sprites, bool icons) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : sprites.Icons().Entries()) {
        if (names.size() == 40) break;
        if (entry.IsShape() || sprites.Icons().IsPattern(name)) continue;
        names.push_back(icons ? name : "not_in_the_table_" + name);
    }
    return names;
}

struct IconGrid {
    Platform::ResourceFolder Folder = Resources();
    RenderSdl::SdlApplicationHost Host;


    explicit IconGrid(bool icons) : Host(BenchScreens::OffscreenOptions(), &Folder) {
        auto& canvas = RectTransform::Create("Canvas");
        canvas.Add<Canvas>();
        auto names = Names(Host.Renderer().Sprites(), icons);
        for (std::size_t i = 0; i < names.size(); ++i)
            RectTransform::Create("Icon", &canvas)
                .Pin({0, 0}, {40.0f + static_cast<float>(i % 5) * 200.0f, 100.0f + static_cast<float>(i / 5) * 220.0f}, {160, 160})
                .Add<Image>(names[i])
                .SetPreserveAspect(true);
        for (int i = 0; i < 3; ++i) Host.App().Frame(1.0 / 60);  // every sprite made once
    }
};

void BM_DrawFrameOf40Icons(benchmark::State& state) {
    IconGrid grid(true);
    for (auto _ : state) grid.Host.App().Frame(1.0 / 60);
}
BENCHMARK(BM_DrawFrameOf40Icons)->Unit(benchmark::kMillisecond);

void BM_DrawFrameOf40GeneratedShapes(benchmark::State& state) {
    IconGrid grid(false);
    for (auto _ : state) grid.Host.App().Frame(1.0 / 60);
}
BENCHMARK(BM_DrawFrameOf40GeneratedShapes)->Unit(benchmark::kMillisecond);

void BM_FirstUseOf40Icons(benchmark::State& state) {
    IconGrid grid(false);
    auto& renderer = grid.Host.Renderer();
    std::vector<std::string> names;
    for (auto _ : state) {
        state.PauseTiming();
        // A new library each time, its font opened and table read beforehand: a screen's first
        // frame after the game started.
        auto sprites = std::make_unique<RenderSdl::SpriteLibrary>(grid.Host.Window().Renderer(), &grid.Folder, &renderer.Fonts());
        names = Names(*sprites, true);
        sprites->SetEmojiFontFolders(RenderSdl::SpriteLibrary::EmojiFontFolders());
        sprites->Get("writs");  // not among the 40: opens the font
        state.ResumeTiming();
        for (const auto& name : names) benchmark::DoNotOptimize(sprites->Get(name).Texture);
        state.PauseTiming();
        sprites.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstUseOf40Icons)->Unit(benchmark::kMillisecond);

}  // namespace
