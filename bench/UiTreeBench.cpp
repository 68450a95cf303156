// Cost of the UI tree in a frame, on a tree the size of the production screen: a top bar with
// currency counters in a layout group, a tab bar of five tabs, a scroll list of 40 rows of 8
// nodes in a vertical group sized by a fitter, and a mission panel: about 400 nodes.
//   - One frame with one changed text (a row's counter, outside any layout; or the top bar's
//     currency, inside a group) and one pointer move raycast through the tree: the goal is
//     layout plus event dispatch under 0.1 ms.
//   - The same frame followed by the renderer's walk (the draw list), for reference.
//   - A full relayout: the screen's shape changes, so every group is laid out again and every
//     node's rectangle and every text's lines are computed anew; the goal is under 1 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ContentSizeFitter.h"
#include "ui/DrawList.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

struct RowStyle {
    static constexpr float Height = 220;
    static constexpr Color Background = Color::Rgba(0x2B2F3AFF);
    static constexpr Vector2 IconSize{160, 160};
    static constexpr float NameSize = 44;
    static constexpr float CountSize = 36;
    static constexpr Vector2 BarSize{420, 28};
    static constexpr Vector2 BuySize{260, 120};
};

// What a row's view would hold.
class RowView final : public Engine::Component {
public:
    RowView(Text& count, Image& fill, Button& buy) : Count(count), Fill(fill), Buy(buy) {}
    Text& Count;
    Image& Fill;
    Button& Buy;
};

class TopBarView final : public Engine::Component {
public:
    explicit TopBarView(std::vector<Text*> amounts) : Amounts(std::move(amounts)) {}
    std::vector<Text*> Amounts;
};

RectTransform& Node(const char* name, RectTransform& parent) { return RectTransform::Create(name, &parent); }

void BuildRow(RectTransform& root) {
    root.Add<Image>("row").SetColor(RowStyle::Background);
    root.Add<LayoutElement>().SetPreferredHeight(RowStyle::Height);
    Node("Icon", root).Pin({0, 0.5f}, {30, 0}, RowStyle::IconSize).Add<Image>("generator");
    auto& name = Node("Name", root).Pin({0, 1}, {220, -20}, {500, 60}).Add<Text>("Lumber mill");
    name.SetFontSize(RowStyle::NameSize);
    auto& count = Node("Count", root).Pin({0, 1}, {220, -90}, {500, 50}).Add<Text>("0");
    count.SetFontSize(RowStyle::CountSize);
    auto& bar = Node("Bar", root).Pin({0, 0}, {220, 30}, RowStyle::BarSize);
    bar.Add<Image>("bar_back");
    auto& fill = Node("Fill", bar).Stretch().Add<Image>("bar_fill");
    fill.SetType(ImageType::Filled);
    auto& buy = Node("Buy", root).Pin({1, 0.5f}, {-30, 0}, RowStyle::BuySize);
    buy.Add<Image>("button_green");
    auto& button = buy.Add<Button>();
    auto& label = Node("Label", buy).Stretch({10, 10, 10, 10}).Add<Text>("Buy x1");
    label.SetAlignment(Alignment::MiddleCenter);
    root.Add<RowView>(count, fill, button);
}

void BuildTopBar(RectTransform& root) {
    root.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 160});
    root.Add<Image>("top_bar");
    Node("Avatar", root).Pin({0, 0.5f}, {20, 0}, {120, 120}).Add<Image>("king");
    Node("Rank", root).Pin({0, 0.5f}, {150, 0}, {100, 60}).Add<Text>("12");
    auto& counters = Node("Counters", root).Pin({1, 0.5f}, {-20, 0}, {700, 100});
    auto& group = counters.Add<HorizontalLayoutGroup>();
    group.SetSpacing(20);
    group.SetChildAlignment(Alignment::MiddleRight);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    std::vector<Text*> amounts;
    for (const char* currency : {"Soft", "Hard", "Trade"}) {
        Node(currency, counters).Add<Image>(currency).Node().Add<LayoutElement>().SetPreferredWidth(80);
        auto& amount = Node("Amount", counters).Add<Text>("1,234");
        amount.SetWrap(false);
        amounts.push_back(&amount);
    }
    root.Add<TopBarView>(std::move(amounts));
}

void BuildTabBar(RectTransform& root) {
    root.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 200});
    root.Add<Image>("tab_bar");
    auto& group = root.Add<HorizontalLayoutGroup>();
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    group.SetChildForceExpand(Axis::Vertical, true);
    for (const char* tab : {"Industry", "Cards", "Production", "Pass", "Shop"}) {
        auto& node = Node(tab, root);
        node.Add<Image>("tab");
        node.Add<Button>();
        Node("Icon", node).Pin({0.5f, 0.6f}, {0, 0}, {100, 100}).Add<Image>(tab);
        Node("Label", node).Pin({0.5f, 0}, {0, 30}, {200, 40}).Add<Text>(tab).SetAlignment(Alignment::MiddleCenter);
        Node("Badge", node).Pin({1, 1}, {-10, -10}, {50, 50}).Add<Image>("badge");
    }
}

void BuildMissions(RectTransform& root) {
    root.Pin({0.5f, 1}, {0, -180}, {1040, 260});
    root.Add<Image>("missions");
    auto& group = root.Add<HorizontalLayoutGroup>();
    group.SetPadding({20, 20, 20, 20});
    group.SetSpacing(20);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    group.SetChildForceExpand(Axis::Vertical, true);
    for (int i = 0; i < 3; ++i) {
        auto& mission = Node("Mission", root);
        mission.Add<Image>("mission");
        Node("Icon", mission).Pin({0, 0.5f}, {10, 0}, {80, 80}).Add<Image>("target");
        auto& description = Node("Text", mission).Stretch({100, 10, 10, 60}).Add<Text>("Produce 1,000 planks in the mill");
        description.SetFontSize(28);
        auto& bar = Node("Bar", mission).Pin({0, 0}, {100, 20}, {180, 24});
        bar.Add<Image>("bar_back");
        Node("Fill", bar).Stretch().Add<Image>("bar_fill").SetType(ImageType::Filled);
        Node("Reward", mission).Pin({1, 0}, {-10, 10}, {60, 60}).Add<Image>("chest");
        Node("Amount", mission).Pin({1, 0}, {-10, 70}, {80, 30}).Add<Text>("x3");
    }
}

void BuildProduction(RectTransform& root, const TemplateRegistry& templates, std::vector<RowView*>& rows) {
    root.Stretch();
    auto& view = Node("List", root).Stretch({0, 0, 460, 200});
    view.Add<Image>("list_back");
    view.Add<Mask>();
    auto& content = Node("Content", view);
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& group = content.Add<VerticalLayoutGroup>();
    group.SetSpacing(12);
    group.SetPadding({20, 20, 20, 20});
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    content.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    view.Add<ScrollRect>(content).SetHorizontal(false);
    for (int i = 0; i < 40; ++i) rows.push_back(&templates.Instantiate<RowView>("Row", &content));
}

// Reads what a renderer could need of every node, shown or scrolled out of view: its rectangle and
// a text's lines.
float TouchAll(const RectTransform& node) {
    float sum = node.WorldRect().Width;
    if (const auto* text = dynamic_cast<const Text*>(node.GetGraphic())) sum += text->Lines().Size.Y;
    for (const RectTransform* child : node.Children()) sum += TouchAll(*child);
    return sum;
}

std::size_t CountNodes(const RectTransform& node) {
    std::size_t count = 1;
    for (const RectTransform* child : node.Children()) count += CountNodes(*child);
    return count;
}

struct Screen {
    Engine::HeadlessApplication App;
    TemplateRegistry Templates;
    std::vector<RowView*> Rows;
    TopBarView* TopBar = nullptr;
    RectTransform* Canvas = nullptr;
    std::vector<DrawItem> Items;

    Screen() {
        Templates.Register("Rows", "Row", BuildRow);
        Templates.Register("Screens", "TopBar", BuildTopBar);
        Templates.Register("Screens", "TabBar", BuildTabBar);
        Templates.Register("Screens", "Missions", BuildMissions);
        Canvas = &RectTransform::Create("Canvas");
        Canvas->Add<Ui::Canvas>().SetMatchWidthOrHeight(1);
        BuildProduction(RectTransform::Create("Production", Canvas), Templates, Rows);
        TopBar = &Templates.Instantiate<TopBarView>("TopBar", Canvas);
        Templates.Instantiate("TabBar", Canvas);
        Templates.Instantiate("Missions", Canvas);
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
    state.counters["nodes"] = static_cast<double>(CountNodes(*screen.Canvas));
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
    if (auto* text = dynamic_cast<Text*>(node.GetGraphic())) texts.push_back(text);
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
