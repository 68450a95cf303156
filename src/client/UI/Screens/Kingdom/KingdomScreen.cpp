/*
 * Shows the kingdom panel, which slides between an open and a minimized place, with the production
 * label, the shop button and a pool of trade rows. Awake records the open place, and every later
 * move goes through Slide, which changes the shown flag only on arrival. BindData connects the
 * header to the data and calls BindTradedItems, which runs again whenever a trade is added or
 * removed. The registered builder makes all the parts, including the fixed number of rows, so
 * binding creates no nodes.
 */
#include "UI/Screens/Kingdom/KingdomScreen.h"

#include "UI/Screens/PlacedParts.h"
#include "Game/Assets/IconsManager.h"
#include "Sound/SfxId.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/Kingdom/KingdomStyle.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::Kingdom {

using Platform::Ui::Image;
using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Platform::Ui::Vector2;
using Style = KingdomStyle;

KingdomScreen::KingdomScreen(const Parts& parts)
    : _lblCurrent(&parts.LblCurrent),
      _btnShop(&parts.BtnShop),
      _btnShowHide(&parts.BtnShowHide),
      _minimizePoint(&parts.MinimizePoint),
      _screenMoveParent(&parts.ScreenMoveParent),
      _minMaxState(&parts.MinMaxState) {
    for (auto* icon : parts.SoftIcons) _softIcons.emplace_back(icon);
    for (auto* row : parts.TradeItems) _tradeItems.emplace_back(row);
}

void KingdomScreen::Awake() {
    // The panel's place at this moment becomes the target of every Maximize, so this must run
    // before the first slide moves it.
    if (auto* panel = _screenMoveParent.Get()) _openPoint = panel->AnchoredPosition();
    if (auto* button = _btnShowHide.Get()) _showHide = button->Clicked().Subscribe([this] { OnShowHide(); });
    _isShown = true;
}

void KingdomScreen::OnEnable() {
    // A screen that was left minimized first shows the minimized state, then slides open by
    // itself; the state changes to open when that slide completes.
    if (auto* state = _minMaxState.Get()) state->SetState(_isShown ? OpenState : MinimizedState);
    if (!_isShown) Maximize();
}

void KingdomScreen::OnDestroy() {
    // The slide's completion handler captures this screen, so the slide is stopped before anything
    // it uses is released.
    _slide.Kill();
    _showHide.Dispose();
    _shop.Dispose();
    _disposableList.Dispose();
    if (_currentLocale) _currentLocale->Dispose();
    for (auto& row : _tradeItems)
        if (auto* live = row.Get()) live->Dispose();
}

void KingdomScreen::OnShowHide() {
    if (_isShown)
        Minimize();
    else
        Maximize();
}

void KingdomScreen::Minimize() {
    if (auto* point = _minimizePoint.Get()) Slide(point->AnchoredPosition(), false);
}

void KingdomScreen::Maximize() { Slide(_openPoint, true); }

// _isShown keeps its old value until the slide completes. A tap halfway through minimizing
// therefore still finds true and starts another slide to the minimized place, from where the panel
// is, with the full MoveTime.
void KingdomScreen::Slide(Vector2 to, bool open) {
    auto* panel = _screenMoveParent.Get();
    if (!panel) return;
    // A slide already running stops where it is; the new one starts from there.
    _slide.Kill();
    _slide = Platform::Ui::Tween::AnchoredPosition(*panel, to, MoveTime).OnComplete([this, open] {
        _isShown = open;
        if (auto* state = _minMaxState.Get()) state->SetState(open ? OpenState : MinimizedState);
    });
}

void KingdomScreen::Bind(std::shared_ptr<KingdomModel> model) {
    _model = std::move(model);
    if (_model) BindData(_model->Data());
}

// The click and trade handlers keep a plain reference to the data, so it must outlive these
// subscriptions.
void KingdomScreen::BindData(IKingdomData& data) {
    // The label's text binding is released before the locale it reads from.
    _disposableList.Dispose();
    if (_currentLocale) _currentLocale->Dispose();
    const auto icon = Game::Assets::IconsManager::GetIcon(data.PrimaryItemId()).value_or("");
    for (auto& image : _softIcons)
        if (auto* live = image.Get()) live->SetSprite(icon);
    _currentLocale = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ProductionKey));
    // The parameter is bound to the production property itself, not to a value read once.
    _currentLocale->BindReactiveParam("amount", data.PrimaryProduction());
    if (auto* label = _lblCurrent.Get()) _disposableList += Util::ObservableExtension::BindText(*_currentLocale, *label);
    // One listener per screen: binding again replaces it.
    if (auto* button = _btnShop.Get()) _shop = button->Clicked().Subscribe([&data] { data.OnShop(); });
    // Shows the trades already present; the two subscriptions below only report later changes.
    BindTradedItems(data);
    _disposableList += data.TradeItems().ObserveAdd().Subscribe([this, &data](const auto&) { BindTradedItems(data); });
    _disposableList += data.TradeItems().ObserveRemove().Subscribe([this, &data](const auto&) { BindTradedItems(data); });
}

// Rebuilds every row by index, because removing one trade shifts those after it. With two trades,
// rows 0 and 1 are filled and the rest stay hidden; once the first trade is removed, the second
// moves to row 0 and row 1 is hidden. Trades past the end of the pool get no row.
void KingdomScreen::BindTradedItems(IKingdomData& data) {
    const auto& trades = data.TradeItems();
    for (std::size_t i = 0; i < _tradeItems.size(); ++i) {
        auto* row = _tradeItems[i].Get();
        if (!row) continue;
        // Each row lets go of its old trade before it takes a new one, and it is shown only after
        // Init has filled it.
        row->Dispose();
        row->Owner().SetActive(false);
        if (i < trades.Count()) {
            row->Init(trades.At(i));
            row->Owner().SetActive(true);
        }
    }
}

namespace {

using BattlePass::BattlePassScreenParts;

// A button of the sprite "button" in the first colour, coloured by its state view.
Platform::Ui::Button& StateButton(const char* name, RectTransform& parent, const char* key, std::vector<Platform::Ui::Color> colors,
                                  Views::Elements::StateColorView*& state, Sound::SfxId sfx) {
    auto& node = Platform::Ui::Child(name, parent);
    auto& image = node.Add<Image>("button");
    // The button starts in the last colour of the list: green for grey and green. The list must
    // not be empty, and this must come before the list is moved into the state view.
    image.SetColor(colors.back());
    auto& button = node.Add<Platform::Ui::Button>();
    BattlePassScreenParts::Clicky(node, sfx);
    // A null key makes no label; the show/hide button uses this to add two labels of its own.
    if (key) BattlePassScreenParts::KeyLabel("Label", node, Style::Button, key).Node().Stretch(Padding::All(10.0f));
    state = &node.Owner().AddComponent<Views::Elements::StateColorView>(image, std::move(colors));
    return button;
}

TradeItem& BuildTrade(RectTransform& container) {
    auto& row = Platform::Ui::Child("Trade", container);
    row.SetSizeDelta(Style::Row);
    auto& layout = row.Add<Platform::Ui::LayoutElement>();
    layout.SetPreferredWidth(Style::Row.X);
    layout.SetPreferredHeight(Style::Row.Y);
    auto& background = row.Add<Image>("dialog_panel");
    background.SetColor(Style::Panel);
    // Index 0 is the locked colour and 1 the normal one, which the background already has.
    auto& lockState = row.Owner().AddComponent<Views::Elements::StateColorView>(background, std::vector<Platform::Ui::Color>{Style::LockedRow, Style::Panel});

    auto& industry = Picture("Icon", row, {0.0f, 0.5f}, {20.0f, 0.0f}, Style::TradeIcon);
    auto& soft = Picture("SoftIcon", row, {0.0f, 1.0f}, {130.0f, -8.0f}, Style::SmallIcon);
    auto& bonus = Platform::Ui::Label("Bonus", row, Style::Bonus);
    bonus.Node().Pin({0.0f, 1.0f}, {190.0f, -4.0f}, {270.0f, 56.0f});
    auto& target = Platform::Ui::Label("Target", row, Style::Target);
    target.Node().Pin({0.0f, 0.0f}, {130.0f, 6.0f}, {330.0f, 52.0f});
    auto& fill = Platform::Ui::ProgressBar("Bar", row, {"bar_back", Style::Background, "bar_fill", Style::Gold});
    // ProgressBar returns the fill image, so the whole bar is reached through the fill's parent;
    // the placement and the progress view belong on that parent.
    auto& bar = *RectTransform::Of(*fill.Owner().Parent());
    bar.Pin({0.0f, 0.5f}, {480.0f, 0.0f}, Style::Bar);
    auto& progress = bar.Owner().AddComponent<Views::Elements::ProgressBarView>(fill);
    Views::Elements::StateColorView* questState = nullptr;
    // StateButton sets questState through its reference parameter, so it must run before the
    // pointer is dereferenced for the row's parts.
    auto& take = StateButton("Take", row, "kingdom.trade", {Style::Grey, Style::Green}, questState, Sound::SfxId::Trade);
    take.Node().Pin({1.0f, 0.5f}, {-20.0f, 0.0f}, Style::TakeButton);
    return row.Owner().AddComponent<TradeItem>(TradeItem::Parts{{&industry}, soft, bonus, lockState, *questState, progress, target, take});
}

}  // namespace

void KingdomScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();

        // The sliding panel, above the tab bar; minimised, only its header shows.
        auto& panel = Placed("Panel", root, {0.5f, 0.0f}, {0.0f, Style::BottomInset}, Style::PanelSize);
        panel.Add<Image>("dialog_panel").SetColor(Style::Background);
        // An empty marker with the same parent and anchor as the panel, so its position can serve
        // directly as a slide target. It lies lower by the panel's height less the header's: a
        // panel 1000 high with a header of 150 would go down by 850.
        auto& minimizePoint =
            Placed("MinimizePoint", root, {0.5f, 0.0f}, {0.0f, Style::BottomInset - (Style::PanelSize.Y - Style::HeaderHeight)}, {0.0f, 0.0f});

        auto& header = Placed("Header", panel, {0.5f, 1.0f}, {0.0f, 0.0f}, {Style::PanelSize.X, Style::HeaderHeight});
        auto& softIcon = Picture("SoftIcon", header, {0.0f, 0.5f}, {30.0f, 0.0f}, Style::SoftIcon);
        auto& current = Label("Current", header, Style::Current);
        current.Node().Pin({0.0f, 0.5f}, {140.0f, 0.0f}, {480.0f, 90.0f});
        Views::Elements::StateColorView* shopState = nullptr;
        auto& shop = StateButton("Shop", header, "kingdom.shop", {Style::Gold}, shopState, Sound::SfxId::ButtonDefault);
        // Finds the label by the name StateButton gives it, which exists only because a key was
        // passed above.
        shop.Owner().FindChild("Label")->GetComponent<Platform::Ui::Text>()->SetColor(Style::DarkText);
        shop.Node().Pin({1.0f, 0.5f}, {-200.0f, 0.0f}, Style::ShopButton);
        Views::Elements::StateColorView* showHideColor = nullptr;
        auto& showHide = StateButton("ShowHide", header, nullptr, {Style::Cell}, showHideColor, Sound::SfxId::ButtonDefault);
        showHide.Node().Pin({1.0f, 0.5f}, {-20.0f, 0.0f}, Style::ShowHideButton);
        auto& hide = BattlePassScreenParts::KeyLabel("Hide", showHide.Node(), Style::Button, "kingdom.minimize");
        hide.Node().Stretch(Padding::All(10.0f));
        auto& open = BattlePassScreenParts::KeyLabel("Open", showHide.Node(), Style::Button, "kingdom.open");
        open.Node().Stretch(Padding::All(10.0f));
        // The panel starts open, so the button starts with the label for minimizing.
        open.Owner().SetActive(false);
        // The label names what a tap will do: "Open" shows while minimized and "Hide" while open.
        // MinimizedState and OpenState must select these entries.
        auto& minMax = showHide.Owner().AddComponent<Views::Elements::StateObjectView>(
            std::vector<Views::Elements::ObjectState>{{"Minimized", {&open.Owner()}}, {"Open", {&hide.Owner()}}});

        // The top padding keeps the rows clear of the header, which lies in the same panel.
        auto& trades = Child("Trades", panel).Stretch(Padding::Top(Style::HeaderHeight) + Padding::Horizontal(20.0f));
        auto& column = trades.Add<VerticalLayoutGroup>();
        column.SetSpacing(Style::RowSpacing);
        column.SetChildAlignment(Alignment::UpperCenter);
        std::vector<TradeItem*> rows;
        for (int i = 0; i < Style::Rows; ++i) {
            rows.push_back(&BuildTrade(trades));
            // Rows stay hidden until BindTradedItems finds a trade for them.
            rows.back()->Owner().SetActive(false);
        }

        // Added last, when every part exists and the panel stands at the open place that Awake
        // records.
        root.Add<KingdomScreen>(Parts{{&softIcon}, current, shop, showHide, std::move(rows), minimizePoint, panel, minMax});
    });
}

}  // namespace UI::Screens::Kingdom
