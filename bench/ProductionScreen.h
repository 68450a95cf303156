#pragma once

// The UI tree of the production screen as the benchmarks build it: a top bar with currency
// counters in a layout group, a tab bar of five tabs, a scroll list of 40 rows of 8 nodes in a
// vertical group sized by a fitter, and a mission panel: about 400 nodes. UiTreeBench times its
// layout and input, RenderBench its drawing.

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace BenchScreens {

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

inline RectTransform& Node(const char* name, RectTransform& parent) { return RectTransform::Create(name, &parent); }

inline void BuildRow(RectTransform& root) {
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

inline void BuildTopBar(RectTransform& root) {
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

inline void BuildTabBar(RectTransform& root) {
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

inline void BuildMissions(RectTransform& root) {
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

inline void BuildProduction(RectTransform& root, const TemplateRegistry& templates, std::vector<RowView*>& rows) {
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

inline std::size_t CountNodes(const RectTransform& node) {
    std::size_t count = 1;
    for (const RectTransform* child : node.Children()) count += CountNodes(*child);
    return count;
}

// The whole screen under a new root canvas that matches the height; registers the templates it uses.
struct ProductionScreen {
    TemplateRegistry Templates;
    std::vector<RowView*> Rows;
    TopBarView* TopBar = nullptr;
    RectTransform* Canvas = nullptr;

    ProductionScreen() {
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
    }
};

}  // namespace BenchScreens
