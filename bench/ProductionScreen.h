/*
 * Builds a fixed screen from code and hands back pointers to the parts a benchmark changes.
 * ProductionScreen registers the Build functions as templates, creates the canvas, then
 * instantiates the rows and panels under it. Each row and the top bar end by adding a view
 * component that refers to their changeable nodes, and those views are what Rows and TopBar
 * collect. Registration has to come before instantiation, as the templates are looked up by name.
 * The panel offsets are plain numbers that fit together across the functions, so a changed height
 * in one needs a matching change in the others.
 */
#pragma once

// The UI tree of the production screen as the benchmarks build it: a top bar with currency
// counters in a layout group, a tab bar of five tabs, a scroll list of 40 rows of 8 nodes in a
// vertical group sized by a fitter, and a mission panel: about 400 nodes. UiTreeBench times its
// layout and input, RenderBench its drawing.

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "ui/Builders.h"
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
    // Holds references to nodes of the same row, so the view is usable only while that row's tree
    // exists.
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

namespace Styles {
constexpr Color RowColor = Color::Rgba(0x2B2F3AFF);
constexpr float RowHeight = 220;
// These are namespace-scope constants in a header, so each source file that includes it has its
// own copy.
const LabelStyle Name{44, Color::White(), Alignment::UpperLeft};
const LabelStyle Count{36, Color::White(), Alignment::UpperLeft};
const LabelStyle Small{28, Color::White(), Alignment::UpperLeft, true};
const LabelStyle Tab{40, Color::White(), Alignment::MiddleCenter};
const ButtonStyle Buy{"button_green"};
const BarStyle Bar{"bar_back", Color::White(), "bar_fill", Color::White()};
const ListStyle Rows{Axis::Vertical, 12, Padding::All(20), "list_back", Color::White()};
}  // namespace Styles

// One generator row: icon, name, count, progress, buy button.
inline void BuildRow(RectTransform& root) {
    root.Add<Image>("row").SetColor(Styles::RowColor);
    // Gives the list's group the row height: 40 rows take 8,800 units before spacing and padding.
    root.Add<LayoutElement>().SetPreferredHeight(Styles::RowHeight);
    // The 160 icon in a 220 row leaves 30 above and below. It ends at x = 190, and the text and
    // bar start at 220.
    Icon("Icon", root, "generator").Node().Pin({0, 0.5f}, {30, 0}, {160, 160});
    Label("Name", root, Styles::Name, "Lumber mill").Node().Pin({0, 1}, {220, -20}, {500, 60});
    auto& count = Label("Count", root, Styles::Count, "0");
    count.Node().Pin({0, 1}, {220, -90}, {500, 50});
    auto& fill = ProgressBar("Bar", root, Styles::Bar);
    // ProgressBar returns the fill image, so the bar itself is its parent; pinning the fill would
    // move only the inner part.
    fill.Node().Parent()->Pin({0, 0}, {220, 30}, {420, 28});
    auto& buy = TextButton("Buy", root, Styles::Buy, "Buy x1");
    buy.Node().Pin({1, 0.5f}, {-30, 0}, {260, 120});
    // Added last because it needs all three references, and required by the typed Instantiate in
    // BuildProduction.
    root.Add<RowView>(count, fill, buy);
}

// The top bar: avatar and rank on the left, the currencies in a row on the right.
inline void BuildTopBar(RectTransform& root) {
    // Anchored to both top corners, so a width delta of 0 means as wide as the parent; only the
    // height of 160 is fixed.
    root.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 160});
    root.Add<Image>("top_bar");
    Icon("Avatar", root, "king").Node().Pin({0, 0.5f}, {20, 0}, {120, 120});
    Label("Rank", root, Styles::Name, "12").Node().Pin({0, 0.5f}, {150, 0}, {100, 60});
    auto& counters = Child("Counters", root).Pin({1, 0.5f}, {-20, 0}, {700, 100});
    auto& group = counters.Add<HorizontalLayoutGroup>();
    group.SetSpacing(20);
    group.SetChildAlignment(Alignment::MiddleRight);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    std::vector<Text*> amounts;
    // Adds icon and amount in turn, six children in the group, so Amounts holds Soft, Hard and
    // Trade at 0, 1 and 2.
    for (const char* currency : {"Soft", "Hard", "Trade"}) {
        Icon(currency, counters, currency);  // as large as its sprite
        amounts.push_back(&Label("Amount", counters, Styles::Name, "1,234"));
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
    // One string serves as node name, icon sprite and label text, so renaming a tab also changes
    // the sprite it asks for.
    for (const char* tab : {"Industry", "Cards", "Production", "Pass", "Shop"}) {
        auto& node = Child(tab, root);
        node.Add<Image>("tab");
        node.Add<Button>();
        // The layout group places the tabs, not what is inside them, so these pins hold within
        // each tab.
        Icon("Icon", node, tab).Node().Pin({0.5f, 0.6f}, {0, 0}, {100, 100});
        Label("Label", node, Styles::Tab, tab).Node().Pin({0.5f, 0}, {0, 30}, {200, 40});
        Icon("Badge", node, "badge").Node().Pin({1, 1}, {-10, -10}, {50, 50});
    }
}

inline void BuildMissions(RectTransform& root) {
    // Starts 180 below the top, 20 under the 160 top bar, and ends at 440.
    root.Pin({0.5f, 1}, {0, -180}, {1040, 260});
    root.Add<Image>("missions");
    auto& group = root.Add<HorizontalLayoutGroup>();
    group.SetPadding(Padding::All(20));
    group.SetSpacing(20);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    group.SetChildForceExpand(Axis::Vertical, true);
    for (int i = 0; i < 3; ++i) {
        auto& mission = Child("Mission", root);
        mission.Add<Image>("mission");
        Icon("Icon", mission, "target").Node().Pin({0, 0.5f}, {10, 0}, {80, 80});
        // The left padding of 100 clears the icon, which ends at 90; the bottom padding of 60
        // clears the bar, whose top is at 44.
        Label("Text", mission, Styles::Small, "Produce 1,000 planks in the mill")
            .Node()
            .Stretch(Padding::Left(100) + Padding::Right(10) + Padding::Top(10) + Padding::Bottom(60));
        ProgressBar("Bar", mission, Styles::Bar).Node().Parent()->Pin({0, 0}, {100, 20}, {180, 24});
        Icon("Reward", mission, "chest").Node().Pin({1, 0}, {-10, 10}, {60, 60});
        Label("Amount", mission, Styles::Small, "x3").Node().Pin({1, 0}, {-10, 70}, {80, 30});
    }
}

// Needs the "Row" template registered already, and appends to `rows` without clearing it.
inline void BuildProduction(RectTransform& root, const TemplateRegistry& templates, std::vector<RowView*>& rows) {
    root.Stretch();
    auto list = ScrollList("List", root, Styles::Rows);
    // The top padding is the missions panel's lower edge at 440 plus a gap of 20; the bottom
    // padding equals the tab bar's height of 200.
    list.Viewport.Stretch(Padding::Top(460) + Padding::Bottom(200));
    list.Group.SetChildForceExpand(Axis::Horizontal, true);
    for (int i = 0; i < 40; ++i) rows.push_back(&templates.Instantiate<RowView>("Row", &list.Content));
}

// Counts the node itself and all its descendants, so a leaf gives 1.
inline std::size_t CountNodes(const RectTransform& node) {
    std::size_t count = 1;
    for (const RectTransform* child : node.Children()) count += CountNodes(*child);
    return count;
}

// The whole screen under a new root canvas that matches the height; registers the templates it uses.
struct ProductionScreen {
    TemplateRegistry Templates;
    std::vector<RowView*> Rows;
    // Points into the tree under Canvas, as do the entries of Rows; they hold only while those
    // nodes exist.
    TopBarView* TopBar = nullptr;
    RectTransform* Canvas = nullptr;

    ProductionScreen() {
        Templates.Register("Rows", "Row", BuildRow);
        Templates.Register("Screens", "TopBar", BuildTopBar);
        Templates.Register("Screens", "TabBar", BuildTabBar);
        Templates.Register("Screens", "Missions", BuildMissions);
        Canvas = &RectTransform::Create("Canvas");
        // Written as Ui::Canvas because the member named Canvas hides the component type inside
        // this struct.
        Canvas->Add<Ui::Canvas>().SetMatchWidthOrHeight(1);
        BuildProduction(RectTransform::Create("Production", Canvas), Templates, Rows);
        // The typed form returns the TopBarView that BuildTopBar added; the two panels below have
        // no view to keep.
        TopBar = &Templates.Instantiate<TopBarView>("TopBar", Canvas);
        Templates.Instantiate("TabBar", Canvas);
        Templates.Instantiate("Missions", Canvas);
    }
};

}  // namespace BenchScreens
