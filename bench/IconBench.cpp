// Cost of the icon table's pictures against generated shapes, with SDL's software renderer under
// its offscreen driver at 1080 x 1920:
//   - a frame of 40 distinct icons of 160 x 160 units, once they are made, against the same grid of
//     40 generated shapes: the goal is at most 0.5 ms more;
//   - the first use of 40 icons (one screen's worth): rasterised by the emoji font, composed and
//     made textures: the goal is under 30 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "resources/ResourceFolder.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using namespace Platform::Ui;

Platform::ResourceFolder Resources() {
    static const char* none[] = {"bench"};
    return Platform::ResourceFolder(*Platform::ResourceFolder::FindRoot(1, none));
}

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

    static RenderSdl::SdlHostOptions Options() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RenderSdl::SdlHostOptions options;
        options.Window.Width = 1080;
        options.Window.Height = 1920;
        options.Window.Software = true;
        options.Audio = false;
        return options;
    }

    explicit IconGrid(bool icons) : Host(Options(), &Folder) {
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
