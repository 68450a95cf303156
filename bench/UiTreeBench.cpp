// Cost of the UI tree in a frame, on a tree the size of the production screen: a top bar with
// currency counters in a layout group, a tab bar of five tabs, a scroll list of 40 rows of 8
// nodes in a vertical group sized by a fitter, and a mission panel: about 400 nodes.
//   - One frame with one changed text (a row's counter, outside any layout; or the top bar's
//     currency, inside a group) and one pointer move raycast through the tree: the goal is
//     layout plus event dispatch under 0.1 ms.
//   - The same frame followed by the renderer's walk (the draw list), for reference.
//   - The tutorial's input lock testing a press on a row's buy button label (the nearest marker is
//     on the row, two nodes up): the goal is under 2 us.
//   - A full relayout: the screen's shape changes, so every group is laid out again and every
//     node's rectangle and every text's lines are computed anew; the goal is under 1 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ProductionScreen.h"
#include "Tutorial/CustomInputModule.h"
#include "Tutorial/UiIdMarker.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "ui/DrawList.h"
#include "ui/UiSystem.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

// Reads what a renderer could need of every node, shown or scrolled out of view: its rectangle and
// a text's lines.
float TouchAll(const RectTransform& node) {
    float sum = node.WorldRect().Width;
    if (const auto* text = GraphicAs<const Text>(node)) sum += text->Lines().Size.Y;
    for (const RectTransform* child : node.Children()) sum += TouchAll(*child);
    return sum;
}

struct Screen {
    Engine::HeadlessApplication App;
    BenchScreens::ProductionScreen Tree;
    std::vector<BenchScreens::RowView*>& Rows = Tree.Rows;
    BenchScreens::TopBarView*& TopBar = Tree.TopBar;
    RectTransform*& Canvas = Tree.Canvas;
    std::vector<DrawItem> Items;

    Screen() {
        App.Frame(1.0 / 60);
        BuildDrawList(UiSystem::Current(), Items);  // every text broken into lines once
    }
    void Pointer(long frame) {
        // Hovering up and down over the list, as a mouse does.
        float y = 400.0f + static_cast<float>(frame % 50) * 20.0f;
        App.Events().PostPointer({Engine::PointerAction::Move, 540.0f, y});
    }
};

void ReportNodes(benchmark::State& state, const Screen& screen) {
    state.counters["nodes"] = static_cast<double>(BenchScreens::CountNodes(*screen.Canvas));
}

// Frames that each change one text, with a pointer move.
template <typename Change>
void RunFrames(benchmark::State& state, Screen& screen, Change change) {
    long frame = 0;
    for (auto _ : state) {
        change(frame);
        screen.Pointer(frame);
        screen.App.Frame(1.0 / 60);
        ++frame;
    }
    ReportNodes(state, screen);
}

void BM_FrameChangingARowCounter(benchmark::State& state) {
    Screen screen;
    RunFrames(state, screen, [&](long frame) { screen.Rows[static_cast<std::size_t>(frame % 40)]->Count.SetString(std::to_string(frame)); });
}
BENCHMARK(BM_FrameChangingARowCounter);

void BM_FrameChangingTheCurrencyInTheTopBarGroup(benchmark::State& state) {
    Screen screen;
    // The counter grows a digit now and then, so its group lays it out again.
    RunFrames(state, screen, [&](long frame) { screen.TopBar->Amounts[0]->SetString(std::to_string(1000 + frame * 37)); });
}
BENCHMARK(BM_FrameChangingTheCurrencyInTheTopBarGroup);

void BM_FrameAndDrawList(benchmark::State& state) {
    Screen screen;
    RunFrames(state, screen, [&](long frame) {
        BuildDrawList(UiSystem::Current(), screen.Items);  // the previous frame's, as a renderer draws it
        benchmark::DoNotOptimize(screen.Items.data());
        screen.Rows[static_cast<std::size_t>(frame % 40)]->Count.SetString(std::to_string(frame));
    });
    state.counters["items"] = static_cast<double>(screen.Items.size());
}
BENCHMARK(BM_FrameAndDrawList);

void BM_InputLockTestOfAPress(benchmark::State& state) {
    Screen screen;
    auto& input = RectTransform::Create("Input", screen.Canvas).Add<Tutorial::CustomInputModule>();
    for (int i = 0; i < 40; ++i) screen.Rows[static_cast<std::size_t>(i)]->Buy.Node().Parent()->Add<Tutorial::UiIdMarker>("row_" + std::to_string(i));
    for (int i = 0; i < 8; ++i) input.LockId("row_" + std::to_string(i * 5));
    screen.App.Frame(1.0 / 60);
    const RectTransform* label = screen.Rows[5]->Buy.Node().Children().front();
    for (auto _ : state) benchmark::DoNotOptimize(input.Admits(label));
    state.counters["depth"] = [&] {
        int depth = 0;
        for (const RectTransform* node = label; node; node = node->Parent()) ++depth;
        return static_cast<double>(depth);
    }();
}
BENCHMARK(BM_InputLockTestOfAPress);

void BM_FullRelayout(benchmark::State& state) {
    Screen screen;
    UiSystem& system = UiSystem::Current();
    bool wide = false;
    for (auto _ : state) {
        // Another window shape: the canvas width changes, and with it every stretched node.
        wide = !wide;
        system.SetScreenSize(wide ? Vector2{1200, 1920} : Vector2{1080, 1920});
        system.FlushLayout();
        benchmark::DoNotOptimize(TouchAll(*screen.Canvas));
    }
    ReportNodes(state, screen);
}
BENCHMARK(BM_FullRelayout);

void CollectTexts(RectTransform& node, std::vector<Text*>& texts) {
    if (auto* text = GraphicAs<Text>(node)) texts.push_back(text);
    for (RectTransform* child : node.Children()) CollectTexts(*child, texts);
}

void BM_FullRelayoutWithEveryTextChanged(benchmark::State& state) {
    // As a change of language does: every text measured and broken into lines again as well.
    Screen screen;
    UiSystem& system = UiSystem::Current();
    std::vector<Text*> texts;
    CollectTexts(*screen.Canvas, texts);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        for (Text* text : texts) text->SetString(text->String() + (wide ? "!" : ""));
        system.SetScreenSize(wide ? Vector2{1200, 1920} : Vector2{1080, 1920});
        system.FlushLayout();
        benchmark::DoNotOptimize(TouchAll(*screen.Canvas));
        if (!wide)
            for (Text* text : texts) {
                std::string string = text->String();
                while (!string.empty() && string.back() == '!') string.pop_back();
                text->SetString(string);
            }
    }
    state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_FullRelayoutWithEveryTextChanged);

}  // namespace
