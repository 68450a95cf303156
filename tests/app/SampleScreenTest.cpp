// A small production screen as a screen developer writes one on the UI framework: a top bar with
// the gold, five production rows in a scroll list bound to a collection, and an info dialog opened
// by a button and closed by its close button. Driven headless as a finger would, and drawn through
// the SDL host (offscreen driver) to a screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../render_sdl/support/SdlTestSupport.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "UI/Core/AbstractDialog.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "Util/ObservableExtension.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/UiRootFixture.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"
#include "ui/ListView.h"
#include "ui/UiTestDriver.h"

namespace SampleScreen {
namespace {

using namespace Platform::Ui;
using namespace UI::Core;

// The look of the screen, one place per fact.
namespace Styles {
// Colours are written as RRGGBBAA, so the trailing FF makes them opaque.
constexpr Color Page = Color::Rgba(0x1E2230FF);
constexpr Color BarColor = Color::Rgba(0x2B2F3AFF);
constexpr Color RowColor = Color::Rgba(0x3A4158FF);
constexpr Color Gold = Color::Rgba(0xF2C14EFF);
constexpr Color Ink = Color::Rgba(0xF4E9D2FF);
constexpr Color Muted = Color::Rgba(0xB8BCC8FF);
// The one translucent colour here: the low byte A0 is 160 of 255, so the page stays visible,
// darkened, behind the dialog.
constexpr Color Dim = Color::Rgba(0x000000A0);
// Sets both the bar's height and the top padding of the list's viewport, so the rows begin exactly
// where the bar ends.
constexpr float TopBarHeight = 180;
constexpr float RowHeight = 200;
constexpr Vector2 PanelSize{860, 700};

const LabelStyle Currency{56, Gold, Alignment::MiddleLeft};
const LabelStyle RowTitle{44, Ink, Alignment::MiddleLeft};
const LabelStyle Amount{36, Muted, Alignment::MiddleLeft};
const LabelStyle Title{56, Ink, Alignment::MiddleCenter};
const LabelStyle Body{40, Ink, Alignment::UpperLeft, true};
const ButtonStyle BuyButton{"button_green", Color::Rgba(0x3E8E41FF)};
const ButtonStyle PlainButton{"button_blue", Color::Rgba(0x3D6FB6FF)};
const BarStyle Progress{"bar_back", Page, "bar_fill", Gold};
const ListStyle Rows{Axis::Vertical, 12, Padding::All(20)};
}  // namespace Styles

// The name and the progress are plain values, read once when a row is bound; a later change to
// them does not reach the row. Only the amount is observable.
struct Generator {
    std::string Name;
    // Held by pointer so that copies of a Generator share one property: setting it through the
    // model's collection reaches the label bound to it.
    std::shared_ptr<Platform::Rx::ReactiveProperty<double>> Amount;
    float Progress = 0.0f;
};

class ProductionModel final : public AbstractScreenModel {
public:
    // The Info button's handler uses the result without a null check, so the model has to be
    // attached to a manager before that button is tapped; the fixture does this by showing it
    // through ShowAndBind.
    IUIManager* Manager() const { return _uiManager.Get(); }
    Platform::Rx::ReactiveProperty<double> Gold{1250};
    Platform::Rx::ReactiveCollection<Generator> Generators;
};

// The dialog's model knows how to close itself: it asks the manager to hide whatever is shown for
// its own type, and does nothing when it has no manager.
class InfoModel final : public AbstractDialogModel {
public:
    void Close() override {
        if (auto* manager = _uiManager.Get()) manager->Hide<InfoModel>();
    }
};

// One generator row: icon, name, amount, progress, buy button.
class GeneratorRow final : public Platform::Engine::Component {
public:
    GeneratorRow(Text& name, Text& amount, Image& progress) : _name(name), _amount(amount), _progress(progress) {}
    // Fills the row from one item. The amount's binding goes into the list handed in by the
    // caller, not into the row, so the caller decides how long the row follows that item.
    void Bind(const Generator& item, Platform::Rx::DisposableList& subscriptions) {
        _name.SetString(item.Name);
        _progress.SetFillAmount(item.Progress);
        subscriptions += Util::ObservableExtension::BindTextMonospace(*item.Amount, _amount);
    }

private:
    Text& _name;
    Text& _amount;
    Image& _progress;
};

// Builds one row. GeneratorRow is added last because its constructor takes references to the
// labels and the progress image made before it.
void BuildRow(RectTransform& root) {
    root.Add<Image>("row").SetColor(Styles::RowColor);
    root.Add<LayoutElement>().SetPreferredHeight(Styles::RowHeight);
    Icon("Icon", root, "generator").Node().Pin({0, 0.5f}, {30, 0}, {140, 140});
    auto& name = Label("Name", root, Styles::RowTitle);
    name.Node().Pin({0, 1}, {200, -30}, {520, 60});
    auto& amount = Label("Amount", root, Styles::Amount);
    amount.Node().Pin({0, 1}, {200, -95}, {520, 50});
    auto& progress = ProgressBar("Progress", root, Styles::Progress);
    // ProgressBar returns the inner image whose fill amount shows the progress; the whole bar is
    // placed through that image's parent.
    progress.Node().Parent()->Pin({0, 0}, {200, 30}, {520, 28});
    TextButton("Buy", root, Styles::BuyButton, "Buy x1").Node().Pin({1, 0.5f}, {-30, 0}, {240, 110});
    root.Add<GeneratorRow>(name, amount, progress);
}

class ProductionScreen final : public SimpleScreen<ProductionModel> {
public:
    ProductionScreen(Text& gold, Button& info, ListView<Generator>& rows) : _gold(gold), _rows(rows) {
        // Subscribed before any model is bound, hence the check. The handler reads _model at the
        // moment of the click, so it uses the model bound by then, and each click shows a fresh
        // InfoModel.
        _subscriptions += info.Clicked().Subscribe([this] {
            if (_model) _model->Manager()->ShowAndBind(std::make_shared<InfoModel>());
        });
    }
    void Bind(std::shared_ptr<ProductionModel> model) override {
        // The argument is moved from here, so the bindings below must go through _model.
        _model = std::move(model);
        _subscriptions += Util::ObservableExtension::BindText(_model->Gold, _gold);
        _rows.SetItems(_model->Generators);
    }

private:
    Text& _gold;
    ListView<Generator>& _rows;
    std::shared_ptr<ProductionModel> _model;
    // Declared after _model and so destroyed before it: the gold's binding is let go while this
    // screen still holds the model.
    Platform::Rx::DisposableList _subscriptions;
};

// The row factory below keeps a reference to the registry, so the registry must outlive the screen
// built here.
void BuildProduction(RectTransform& root, const TemplateRegistry& templates) {
    root.Stretch().Add<Image>().SetColor(Styles::Page);
    // The top bar: the coin and the gold, the info button on the right.
    auto& bar = Child("TopBar", root).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, Styles::TopBarHeight});
    bar.Add<Image>("top_bar").SetColor(Styles::BarColor);
    Icon("Coin", bar, "coin").Node().Pin({0, 0.5f}, {30, 0}, {100, 100});
    Label("Gold", bar, Styles::Currency).Node().Pin({0, 0.5f}, {150, 0}, {500, 80});
    auto& info = TextButton("Info", bar, Styles::PlainButton, "Info");
    info.Node().Pin({1, 0.5f}, {-30, 0}, {200, 110});
    // The production rows under it.
    auto list = ScrollList("List", root, Styles::Rows);
    list.Viewport.Stretch(Padding::Top(Styles::TopBarHeight));
    // The list takes two callbacks: the first creates an empty row under the content from the
    // "GeneratorRow" template, the second fills it from an item. The second relies on BuildRow
    // having put a GeneratorRow on the row's root.
    auto& rows = list.Content.Add<ListView<Generator>>(
        [&templates](RectTransform& content) -> RectTransform& { return templates.Instantiate("GeneratorRow", &content); },
        [](RectTransform& row, const Generator& item, Platform::Rx::DisposableList& subscriptions) {
            row.Owner().GetComponent<GeneratorRow>()->Bind(item, subscriptions);
        });
    // The gold label is looked up again by its path, and the cast is unchecked: the names "TopBar"
    // and "Gold" above must match this path, and that node's graphic must be a Text.
    root.Add<ProductionScreen>(*static_cast<Text*>(root.Find("TopBar/Gold")->GetGraphic()), info, rows);
}

class InfoDialog final : public AbstractDialog<InfoModel> {
public:
    using AbstractDialog::AbstractDialog;

protected:
    // The dialog's texts are fixed when it is built, so there is nothing to take from the model.
    void OnBind(const std::shared_ptr<InfoModel>&) override {}
};

void BuildInfo(RectTransform& root) {
    auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0, 0}, Styles::PanelSize);
    panel.Add<Image>("panel").SetColor(Styles::BarColor);
    Label("Title", panel, Styles::Title, "Production").Node().Pin({0.5f, 1}, {0, -40}, {760, 80});
    // The paddings keep the body clear of its neighbours: the title ends 120 below the panel's top
    // (40 + 80) and the body starts at 160; the close button reaches 160 above the bottom (50 +
    // 110) and the body stops at 200.
    Label("Body", panel, Styles::Body,
          "Every building makes goods while you are away. Not enough <color=#F2C14E>gold</color>? Upgrade the mill "
          "first: it pays for the rest.")
        .Node()
        .Stretch(Padding::Top(160) + Padding::Horizontal(50) + Padding::Bottom(200));
    auto& close = TextButton("Close", panel, Styles::PlainButton, "Close");
    close.Node().Pin({0.5f, 0}, {0, 50}, {300, 110});
    root.Add<InfoDialog>(DialogParts{panel, {&close}, Styles::Dim});
}

void RegisterSample(TemplateRegistry& registry) {
    registry.Register("Rows", "GeneratorRow", BuildRow);
    const TemplateRegistry* templates = &registry;
    registry.Register("Screens", "ProductionScreen", [templates](RectTransform& root) { BuildProduction(root, *templates); });
    // Sorts before the screen it covers: the dialog layer keeps it above.
    registry.Register("Screens", "InfoDialog", BuildInfo, Layer::Dialog);
}

// Amounts grow as 12 times the square of the row's number: 12, 48, 108, 192, 300. Progress runs
// 0.1, 0.3, 0.5, 0.7, 0.9. The first test expects the fifth amount, 300.
std::shared_ptr<ProductionModel> SampleModel() {
    auto model = std::make_shared<ProductionModel>();
    const char* names[] = {"Lumber mill", "Stone quarry of the northern hills beyond the river", "Iron mine", "Weaver",
                           "Brewery"};
    for (int i = 0; i < 5; ++i)
        model->Generators.Add({names[i], std::make_shared<Platform::Rx::ReactiveProperty<double>>(12.0 * (i + 1) * (i + 1)),
                               0.2f * static_cast<float>(i + 1) - 0.1f});
    return model;
}

class SampleScreenTest : public testing::Test {
protected:
    // Works with either host's application, which must exist before the call. The templates are
    // registered before the manager loads and shows screens from them, and one frame then runs
    // before a test looks at the tree.
    void Load(Platform::Engine::Application& app) {
        UIRoot::Register(registry, {nullptr, {"1.2.3", nullptr, nullptr}, {}});
        RegisterSample(registry);
        manager = &registry.Instantiate<UIManager>(UIRoot::Name, nullptr);
        manager->LoadScreens();
        manager->ShowAndBind(model);
        app.Frame(0.1);
    }

    TemplateRegistry registry;
    UIManager* manager = nullptr;
    std::shared_ptr<ProductionModel> model = SampleModel();
};

TEST_F(SampleScreenTest, TheInfoButtonOpensAModalDialogThatItsCloseButtonCloses) {
    Platform::Engine::HeadlessApplication app;
    UiTestDriver ui(app, 0.1);
    Load(app);
    auto& rows = ui.Get("UIRoot/Screens/ProductionScreen/List/Content");
    EXPECT_EQ(ui.TextOf(ui.Get(rows.Child(0), "Name")), "Lumber mill");
    EXPECT_EQ(ui.TextOf(ui.Get(rows.Child(4), "Amount")), "<mspace=0.7em>300</mspace>");
    // No frame runs between the change and the check: the binding has to update the label's text
    // at once.
    model->Generators.At(0).Amount->Set(13);
    EXPECT_EQ(ui.TextOf(ui.Get(rows.Child(0), "Amount")), "<mspace=0.7em>13</mspace>");

    ui.Tap("Info");
    ui.Frames(3);
    EXPECT_TRUE(manager->IsShown("InfoDialog"));
    // The row's button still exists under the dialog but cannot be reached, and the driver reports
    // that by throwing; the same goes for scrolling the list.
    EXPECT_THROW(ui.Tap(ui.Get(rows.Child(0), "Buy")), Platform::InvalidOperationError);
    EXPECT_THROW(ui.Wheel("List", -1), Platform::InvalidOperationError);
    ui.Tap("UIRoot/Screens/InfoDialog/Panel/Close");
    ui.Frames(3);
    EXPECT_FALSE(manager->IsShown("InfoDialog"));
    // This tap is itself the check: it would throw, as above, if something still covered the row.
    ui.Tap(ui.Get(rows.Child(0), "Buy"));
}

TEST_F(SampleScreenTest, DrawnWithItsDialogOpen) {
    RenderSdl::SdlApplicationHost host(RenderSdl::Testing::TestOptions(1080, 1920), nullptr);
    UiTestDriver ui(host.App(), 0.1);
    Load(host.App());
    ui.Tap("Info");
    ui.Frames(3);
    auto file = std::filesystem::temp_directory_path() / "brindlemoor-sample-screen.png";
    // The capture is only requested here; the next frame draws and writes it, so the error and the
    // file are checked after that frame.
    host.Renderer().CaptureAfterNextFrame(file);
    ui.Frame();
    EXPECT_FALSE(host.Renderer().CaptureError().has_value());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(SampleScreenTest, AnAmountsDigitsStandApartInTheirCells) {
    RenderSdl::SdlApplicationHost host(RenderSdl::Testing::TestOptions(1080, 1920), nullptr);
    UiTestDriver ui(host.App(), 0.1);
    Load(host.App());
    model->Generators.At(0).Amount->Set(888);
    ui.Frames(2);
    auto& amount = ui.Get(ui.Get("UIRoot/Screens/ProductionScreen/List/Content").Child(0), "Amount");
    // Casting to a reference makes the test fail with an exception if the node's graphic is not a
    // Text.
    const auto& label = dynamic_cast<const Text&>(*amount.GetGraphic());
    ASSERT_EQ(label.String(), "<mspace=0.7em>888</mspace>");
    // Every digit of both UI fonts fits its cell.
    const float cell = label.Lines().Lines.at(0).Runs.at(0).Cell;
    for (const char* font : {"DejaVuSans", "DejaVuSans-Bold"})
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_LE(host.Renderer().MeasureText(std::string(1, digit), font, label.FontSize()).Width, cell) << font << digit;

    // Drawn: three runs of ink columns with the row's colour between them (at 0.5 em they touched).
    auto file = std::filesystem::temp_directory_path() / "brindlemoor-shots" / "sample-amounts.png";
    std::filesystem::create_directories(file.parent_path());
    host.Renderer().CaptureAfterNextFrame(file);
    ui.Frame();
    ASSERT_FALSE(host.Renderer().CaptureError().has_value());
    RenderSdl::Testing::Picture picture(file);
    const Rect rect = amount.WorldRect();  // UI units are window pixels at the reference size
    const Uint32 row = RenderSdl::Testing::Rgb(Styles::RowColor);
    int runs = 0;
    bool inInk = false;
    for (int x = static_cast<int>(rect.X); x < static_cast<int>(rect.X + rect.Width); ++x) {
        bool ink = false;
        // UI y grows upwards and picture y downwards, so the rectangle is flipped in the 1920-high
        // window: a label with Y 1575 and height 50 is scanned from row 295 up to, not including,
        // 345. The scan of a column stops at its first ink pixel.
        for (int y = static_cast<int>(1920 - rect.Y - rect.Height); y < static_cast<int>(1920 - rect.Y) && !ink; ++y)
            ink = !RenderSdl::Testing::Near(picture.At(x, y), row, 40);
        // Adds one only where ink begins after a column without it: ink, ink, gap, ink counts as
        // two runs.
        runs += ink && !inInk;
        inInk = ink;
    }
    // An 8 has ink in every column it spans, so each digit gives one run; digits that touched
    // would merge and give fewer than three.
    EXPECT_EQ(runs, 3) << file;
}

}  // namespace
}  // namespace SampleScreen
