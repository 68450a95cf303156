/*
 * Shows the details of one manager beside its card, with the upgrade button, its price and the
 * current and next stat. Init takes shared ownership of the data, binds the nested ManagerCardView
 * to the card inside it, and creates the localized texts, which go into the same list as the
 * subscriptions. Values that can change reach the widgets through those subscriptions, while
 * on/off visuals are chosen by index in state views. Those indexes have to match the order in
 * which Build lists the states. Build comes before Init, and Init starts with Dispose, so the view
 * can be bound again.
 */
#include "UI/Views/ManagerInfoView.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/CardBar.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "errors/NotNull.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Util::ObservableExtension;

namespace {

// The column starts at 360, which is the card's left 30, its width of 300 and a gap of 30. It ends
// at 360 + 570 = 930, leaving 30 of the 960 free on the right.
struct InfoStyle {
    static constexpr Platform::Ui::Vector2 Size{960.0f, 520.0f};
    static constexpr Color Back = Color::Rgba(0x232733FF);
    static constexpr float CardX = 30.0f;
    static constexpr float ColumnX = 360.0f;  // the texts' column, right of the card
    static constexpr float ColumnWidth = 570.0f;
    static constexpr Platform::Ui::Vector2 RowIcon{56.0f, 56.0f};
    static constexpr Platform::Ui::Vector2 ButtonSize{380.0f, 110.0f};
    static constexpr Color ButtonOff = Color::Rgba(0x6B6F7AFF);
    static constexpr Color ButtonOn = Color::Rgba(0x4CAF50FF);
    inline static const Platform::Ui::LabelStyle Name{48.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Ellipsis};
    inline static const Platform::Ui::LabelStyle Line{34.0f, Color::Rgba(0xC9CED8FF),
                                                      Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Ellipsis};
    inline static const Platform::Ui::LabelStyle Stat{38.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Level{36.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Cost{44.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Shrink};
};

// One icon and its label side by side, `y` units below the column's top.
struct IconLine {
    Platform::Ui::Image& Icon;
    Platform::Ui::Text& Label;
};
// The line is pinned to the root's top left corner, so a row further down has a more negative y:
// -110 lies above -190. Without a sprite the icon waits for Init to set one.
IconLine MakeIconLine(const char* name, RectTransform& root, float x, float y, float width,
                      const Platform::Ui::LabelStyle& style, const char* sprite = "") {
    using namespace Platform::Ui;
    auto& line = Child(name, root).Pin({0.0f, 1.0f}, {x, y}, {width, InfoStyle::RowIcon.Y});
    auto& icon = Icon("Icon", line, sprite);
    icon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, InfoStyle::RowIcon);
    icon.SetRaycastTarget(false);
    auto& label = Label("Label", line, style);
    // The label starts after the icon and a gap: 56 + 14 = 70 units from the line's left edge.
    label.Node().Stretch(Padding::Left(InfoStyle::RowIcon.X + 14.0f));
    return {icon, label};
}

}  // namespace

ManagerInfoView::ManagerInfoView(Parts parts)
    : _lblName(&parts.LblName),
      _generatorIcon(&parts.GeneratorIcon),
      _lblManagesLabel(&parts.LblManagesLabel),
      _managerCardView(&parts.CardView),
      _btnUpgrade(&parts.BtnUpgrade),
      _btnBakState(&parts.BtnBakState),
      _cardsEnoughState(&parts.CardsEnoughState),
      _upgradableState(&parts.UpgradableState),
      _managerOwnedState(&parts.ManagerOwnedState),
      _lblCardsProgress(&parts.LblCardsProgress),
      _lblUpgradeCost(&parts.LblUpgradeCost),
      _upgradeIcon(&parts.UpgradeIcon),
      _lblCurrentStat(&parts.LblCurrentStat),
      _lblNextStat(&parts.LblNextStat),
      _lblLevel(&parts.LblLevel) {
    // The stat icons are kept as a list because Init gives them all the same sprite.
    for (auto* icon : parts.StatIcons) _statIcons.emplace_back(icon);
}

void ManagerInfoView::Init(std::shared_ptr<Models::Managers::IManagerInfoData> data) {
    using Game::Assets::IconsManager;
    Dispose();
    // The reference is taken before the pointer is moved into _data. It stays valid because the
    // object is the same one, now owned by the view.
    auto& info = *Platform::NotNull(data, "data");
    if (auto* icon = _generatorIcon.Get()) icon->SetSprite(IconsManager::GetItemIcon(info.GeneratorId()).value_or(""));

    _data = std::move(data);
    if (auto* button = _btnUpgrade.Get()) {
        // Clears the listeners that others added too, so after Init a tap on this button calls
        // only the handler below.
        button->Clicked().Clear();
        // The data is held by this view until Dispose, which clears the button first.
        _upgradeClick = button->Clicked().Subscribe([this] {
            if (_data) _data->Upgrade();
        });
    }

    if (auto* card = _managerCardView.Get()) {
        card->Init(Platform::NotNull(info.ManagerCard(), "ManagerCard"));
        // The nested card has bindings of its own, so an entry in the list ends them along with
        // this view's. The weak reference covers a card that was destroyed earlier.
        _disposableList.Add(Platform::Rx::Subscription([view = _managerCardView] {
            if (auto* live = view.Get()) live->Dispose();
        }));
    }

    // The sentence and the resource name put into its "id" parameter are both live texts, so both
    // are kept in the list and disposed with the binding.
    auto& manages = KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::ManagesLabel));
    manages.BindLocaleParam(
        "id", KeepLocale(_disposableList, Localization::LocalizationFacade::Resources().GetResourceName(info.GeneratorId())));
    if (auto* label = _lblManagesLabel.Get()) _disposableList.Add(ObservableExtension::BindText(manages, *label));

    auto& name = KeepLocale(_disposableList, Localization::LocalizationFacade::Researchers().GetManagerName(info.SelfId()));
    if (auto* label = _lblName.Get()) _disposableList.Add(ObservableExtension::BindText(name, *label));

    // Looked up once by mode type, for any item, and shared by the current and next stat.
    const auto statIcon = IconsManager::GetModIcon(info.ModeType(), TypedEntities::ItemId::Any()).value_or("");
    for (const auto& icon : _statIcons)
        if (auto* image = icon.Get()) image->SetSprite(statIcon);

    // The handlers ignore the value they receive, because the label needs both numbers;
    // ShowCardsProgress reads the pair from the data whichever one changed.
    _disposableList.Add(info.CurrentCards().Subscribe([this](const auto&) { ShowCardsProgress(); }));
    _disposableList.Add(info.CardsToUpgrade().Subscribe([this](const auto&) { ShowCardsProgress(); }));

    // The amount and its resource come in one value, so the number and the currency icon change
    // together.
    _disposableList.Add(info.UpgradePrice().Subscribe([this](const Balance::ItemQuantity& price) {
        if (auto* label = _lblUpgradeCost.Get()) label->SetString(price.Qty().ToString());
        if (auto* icon = _upgradeIcon.Get()) icon->SetSprite(IconsManager::GetItemIcon(price.Resource()).value_or(""));
    }));
    // Index 0 is the grey ButtonOff colour and 1 the green ButtonOn. Init does not disable the
    // button, so a tap reaches Upgrade in either state.
    _disposableList.Add(info.CanUpgrade().Subscribe([this](const bool& can) {
        if (auto* state = _btnBakState.Get()) state->SetState(can ? 1 : 0);
    }));
    // The index is reversed here: owned selects 0, which shows nothing, and not owned selects 1,
    // which shows the lock beside the name.
    _disposableList.Add(_data->ManagerCard()->IsOwned().Subscribe([this](const bool& owned) {
        if (auto* state = _managerOwnedState.Get()) state->SetState(owned ? 0 : 1);
    }));
    _disposableList.Add(info.CanUpgrade().Subscribe([this](const bool& can) {
        // The arrow on the button and the mark beside the card count both follow CanUpgrade; the
        // two counts are not compared here.
        if (auto* state = _upgradableState.Get()) state->SetState(can ? 1 : 0);
        if (auto* state = _cardsEnoughState.Get()) state->SetState(can ? 1 : 0);
    }));

    // Each call gets its own format text, because parameter "0" is bound to a single property and
    // the two labels show different ones. Capturing by reference is fine as the lambda is used
    // only within Init.
    const auto bindStat = [&](const Platform::Rx::IReadOnlyReactiveProperty<Models::Managers::IManagerInfoData::BigDouble>& value,
                              const Ref<Platform::Ui::Text>& target) {
        auto& format = KeepLocale(_disposableList, Localization::LocalizationFacade::Researchers().GetStatFormat(info.ModeType()));
        format.BindReactiveParam("0", value);
        if (auto* label = target.Get()) _disposableList.Add(ObservableExtension::BindText(format, *label));
    };
    bindStat(info.NextUpgrade(), _lblNextStat);
    bindStat(info.CurrentUpgrade(), _lblCurrentStat);

    // The level comes from the data and is not created here, so only its binding to the label goes
    // into the list.
    if (auto* label = _lblLevel.Get()) _disposableList.Add(ObservableExtension::BindText(info.Level(), *label));
}

void ManagerInfoView::Dispose() {
    _data.reset();
    // Removes every listener of the upgrade button, not just the one Init attached.
    if (auto* button = _btnUpgrade.Get()) button->Clicked().Clear();
    _upgradeClick.Dispose();
    _disposableList.Dispose();
}

void ManagerInfoView::ShowCardsProgress() {
    // _data is empty before the first Init and after Dispose, and then the label keeps its last
    // text.
    if (!_data) return;
    if (auto* label = _lblCardsProgress.Get())
        label->SetString(CardBar::Label(_data->CurrentCards().Value(), _data->CardsToUpgrade().Value()));
}

ManagerInfoView& ManagerInfoView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    using S = InfoStyle;
    root.SetSizeDelta(S::Size);
    root.Add<Image>().SetColor(S::Back).SetRaycastTarget(true);

    auto& cardRoot = Child("Card", root);
    auto& card = ManagerCardView::Build(cardRoot);
    // Pinned after the card is built, because the size passed on is the one read back from the
    // finished root.
    cardRoot.Pin({0.0f, 0.5f}, {S::CardX, 0.0f}, cardRoot.SizeDelta());

    auto& name = Label("Name", root, S::Name);
    name.Node().Pin({0.0f, 1.0f}, {S::ColumnX, -30.0f}, {S::ColumnWidth - 150.0f, 64.0f});
    // The level in a round badge at the column's top right.
    auto& badge = Icon("LevelBadge", root, "card_frame");
    // The left edge is at 360 + 570 - 110 = 820, so the 110 wide badge ends at 930 with the
    // column.
    badge.Node().Pin({0.0f, 1.0f}, {S::ColumnX + S::ColumnWidth - 110.0f, -24.0f}, {110.0f, 76.0f});
    badge.SetColor(Color::Rgba(0x3D8BD9FF)).SetRaycastTarget(false);
    auto& level = Label("Level", badge.Node(), S::Level);
    level.Node().Stretch(Padding::All(6.0f));
    // Shown while the card is not owned, beside the name.
    auto& notOwned = Icon("NotOwned", root, "card_locked");
    // Starts at 360 + 570 - 170 = 760 and is 56 wide, so it ends at 816, just short of the badge
    // at 820.
    notOwned.Node().Pin({0.0f, 1.0f}, {S::ColumnX + S::ColumnWidth - 170.0f, -34.0f}, S::RowIcon);
    notOwned.SetRaycastTarget(false);
    // An empty list stands for a state that shows nothing. The order is what counts: Init selects
    // 0 for owned and 1 for not owned.
    auto& ownedState = root.Owner().AddComponent<Elements::StateObjectView>(
        std::vector<Elements::ObjectState>{{"Owned", {}}, {"NotOwned", {&notOwned.Owner()}}});

    auto manages = MakeIconLine("Manages", root, S::ColumnX, -110.0f, S::ColumnWidth, S::Line);
    // The stat row fills the column from left to right: current from 360 to 610, the arrow from
    // 620 to 670 and next from 680 to 930.
    auto current = MakeIconLine("CurrentStat", root, S::ColumnX, -190.0f, 250.0f, S::Stat);
    auto& arrow = Label("StatArrow", root, S::Stat, "\u2192");
    arrow.Node().Pin({0.0f, 1.0f}, {S::ColumnX + 260.0f, -190.0f}, {50.0f, S::RowIcon.Y});
    auto next = MakeIconLine("NextStat", root, S::ColumnX + 320.0f, -190.0f, 250.0f, S::Stat);
    next.Label.SetColor(Color::Rgba(0x8BE08FFF));

    // This icon is the same for every manager, so its sprite is set here and Init leaves it alone.
    auto cards = MakeIconLine("Cards", root, S::ColumnX, -270.0f, 260.0f, S::Stat, "icon-cards");
    auto& enough = Icon("Enough", root, "card_ready");
    // The mark is 48 high beside a 56 high row, so it sits (56 - 48) / 2 = 4 units lower, at -274
    // instead of -270.
    enough.Node().Pin({0.0f, 1.0f}, {S::ColumnX + 270.0f, -274.0f}, {48.0f, 48.0f});
    enough.SetRaycastTarget(false);
    auto& enoughState = root.Owner().AddComponent<Elements::StateObjectView>(
        std::vector<Elements::ObjectState>{{"Short", {}}, {"Enough", {&enough.Owner()}}});

    auto& buttonImage = Child("Upgrade", root).Pin({1.0f, 0.0f}, {-30.0f, 30.0f}, S::ButtonSize).Add<Image>("card_frame");
    // Starts in the off colour, the same as state 0 of the view below, so the button looks
    // unavailable until Init binds it.
    buttonImage.SetColor(S::ButtonOff);
    auto& button = buttonImage.Node().Add<Button>();
    auto& buttonState = buttonImage.Owner().AddComponent<Elements::StateColorView>(
        buttonImage, std::vector<Color>{S::ButtonOff, S::ButtonOn});
    auto& currency = Icon("Icon", buttonImage.Node(), "");
    // Inside the button the arrow takes 8 to 60, the currency icon 70 to 134, and the cost text
    // starts at 150.
    currency.Node().Pin({0.0f, 0.5f}, {70.0f, 0.0f}, {64.0f, 64.0f});
    currency.SetRaycastTarget(false);
    auto& cost = Label("Cost", buttonImage.Node(), S::Cost);
    cost.Node().Stretch(Padding{150.0f, 20.0f, 10.0f, 10.0f});
    auto& upArrow = Icon("Arrow", buttonImage.Node(), "card_upgrade_arrow");
    upArrow.Node().Pin({0.0f, 0.5f}, {8.0f, 0.0f}, {52.0f, 52.0f});
    upArrow.SetRaycastTarget(false);
    auto& upgradableState = buttonImage.Owner().AddComponent<Elements::StateObjectView>(
        std::vector<Elements::ObjectState>{{"Short", {}}, {"Upgradable", {&upArrow.Owner()}}});

    // Filled by position: enoughState, upgradableState and ownedState share a type, so a wrong
    // order would compile and switch the wrong marks.
    return root.Owner().AddComponent<ManagerInfoView>(
        Parts{name, manages.Icon, manages.Label, card, button, buttonState, enoughState, upgradableState, ownedState,
              cards.Label, cost, currency, {&current.Icon, &next.Icon}, current.Label, next.Label, level});
}

void ManagerInfoView::Register(Platform::Ui::TemplateRegistry& registry) {
    // Registered in the same template set as the manager card, under this view's own name.
    registry.Register(ManagerCardView::TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Views
