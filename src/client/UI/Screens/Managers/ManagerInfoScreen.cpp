/*
 * Fills the researcher dialog from its model and builds the template that the dialog runs on.
 * Binding first releases what was bound before, then writes the fixed parts once (rarity, icons)
 * and subscribes to the parts that change (texts, card counts, whether an upgrade is possible).
 * Subscriptions to data and listeners of buttons sit in two separate lists, since they are cleared
 * at different points. The builder at the end creates the widgets and passes them to the screen,
 * which holds them weakly and checks each one before use.
 */
#include "UI/Screens/Managers/ManagerInfoScreen.h"

#include <utility>

#include "Localization/LText.h"
#include "Localization/ReservedLocales.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/DialogCloseButton.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/CardBar.h"
#include "UI/Views/CardFace.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Managers {

using Platform::Ui::RectTransform;
using Style = ManagerInfoStyle;

// The parts are references to widgets owned by the template's tree; only weak references are kept,
// so a widget that has been destroyed is skipped when the screen binds or refreshes.
ManagerInfoScreen::ManagerInfoScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _lblHeader(&parts.LblHeader),
      _lblLevel(&parts.LblLevel),
      _managerCard(&parts.ManagerCard),
      _lblDesc(&parts.LblDesc),
      _iconTarget(&parts.IconTarget),
      _lblShortDesc(&parts.LblShortDesc),
      _rareTape(&parts.RareTape),
      _automate(&parts.Automate),
      _statUpgradeState(&parts.StatUpgradeState),
      _lblStatCurrent(&parts.LblStatCurrent),
      _lblStatNext(&parts.LblStatNext),
      _btnUpgrade(&parts.BtnUpgrade),
      _upgradeCurrency(&parts.UpgradeCurrency),
      _lblUpgradePrice(&parts.LblUpgradePrice),
      _btnNoCards(&parts.BtnNoCards),
      _lblCardsProgress(&parts.LblCardsProgress),
      _btnToShop(&parts.BtnToShop) {
    for (auto* icon : parts.BufIcons) _bufIcons.emplace_back(icon);
}

void ManagerInfoScreen::OnBind(const std::shared_ptr<Model>& model) {
    // Releasing comes before the new data is stored because Dispose also resets _data; the other
    // way round it would throw the new data away.
    Dispose();
    _data = model ? model->Data() : nullptr;
    // Without a model or data the dialog stays unbound: texts and sprites keep their last content.
    if (!_data) return;
    using Util::ObservableExtension;
    // The card may be null. The tape, the card view and the card counts are then left alone, while
    // the rest of the dialog still binds.
    const auto& card = _data->Card();
    if (auto* tape = _rareTape.Get(); tape && card) Views::CardFace::ShowRarity(*tape, *card);
    if (auto* header = _lblHeader.Get()) _disposableList += ObservableExtension::BindText(_data->Title(), *header);
    if (auto* level = _lblLevel.Get()) {
        // GetLocale returns a temporary shared pointer, so the locale goes through KeepLocale with
        // the binding list before the reference to it is used. The level is bound as parameter "0"
        // before the label starts following the text.
        auto& locale = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::LevelLocale));
        locale.BindReactiveParam("0", _data->Level());
        _disposableList += ObservableExtension::BindText(locale, *level);
    }
    if (auto* view = _managerCard.Get(); view && card) view->Init(card);
    if (auto* desc = _lblDesc.Get()) _disposableList += ObservableExtension::BindText(_data->Description(), *desc);
    if (auto* quote = _lblShortDesc.Get()) _disposableList += ObservableExtension::BindText(_data->ShortDesc(), *quote);
    if (auto* target = _iconTarget.Get()) target->SetSprite(_data->Target().value_or(""));
    // Both stat icons, the one for now and the one for the next level, show the same bonus icon;
    // only the numbers beside them differ.
    for (auto& icon : _bufIcons)
        if (auto* image = icon.Get()) image->SetSprite(_data->BonusIcon().value_or(""));
    _disposableList += _data->IsAutomate().Subscribe([this](bool automate) {
        if (auto* object = _automate.Get()) object->SetActive(automate);
    });
    if (auto* current = _lblStatCurrent.Get()) _disposableList += ObservableExtension::BindText(_data->CurrentBonus(), *current);
    if (auto* next = _lblStatNext.Get()) _disposableList += ObservableExtension::BindText(_data->NextBonus(), *next);

    // Dispose leaves this list alone, so it is emptied here; otherwise a second binding would add
    // a second listener and one tap would call Upgrade twice. Each listener holds its own shared
    // pointer to the data, which therefore stays alive during the call even if the handler leads
    // to _data being reset.
    _buttonListeners.Dispose();
    if (auto* button = _btnToShop.Get()) _buttonListeners += button->Clicked().Subscribe([data = _data] { data->ToShop(); });
    if (auto* button = _btnNoCards.Get()) _buttonListeners += button->Clicked().Subscribe([data = _data] { data->ToNoCards(); });
    if (auto* button = _btnUpgrade.Get()) _buttonListeners += button->Clicked().Subscribe([data = _data] { data->Upgrade(); });

    // The label shows both numbers, so a change of either one redraws it. The handlers ignore the
    // value they are given and read both again, which keeps the pair in step.
    if (card) {
        _disposableList += card->CardsCount().Subscribe([this](const auto&) { RefreshCardsProgress(); });
        _disposableList += card->CardsToUpgrade().Subscribe([this](const auto&) { RefreshCardsProgress(); });
    }
    if (auto* currency = _upgradeCurrency.Get()) currency->SetSprite(_data->UpgradeCurrency().value_or(""));
    if (auto* price = _lblUpgradePrice.Get()) _disposableList += ObservableExtension::BindText(_data->UpgradePrice(), *price);
    // One flag drives the stat row's colour and both buttons. Upgrade and NoCards occupy the same
    // place in the panel, so their active states must stay opposite; setting just one of them
    // would show two buttons on top of each other or none.
    _disposableList += _data->CanUpgrade().Subscribe([this](bool canUpgrade) {
        if (auto* state = _statUpgradeState.Get()) state->SetState(canUpgrade ? 1 : 0);
        if (auto* button = _btnUpgrade.Get()) button->Owner().SetActive(canUpgrade);
        if (auto* button = _btnNoCards.Get()) button->Owner().SetActive(!canUpgrade);
    });
}

void ManagerInfoScreen::RefreshCardsProgress() {
    auto* label = _lblCardsProgress.Get();
    // The conditional makes a temporary, which the const reference keeps alive to the end of the
    // method. With no data or no card the label keeps its text.
    const auto& card = _data ? _data->Card() : nullptr;
    if (label && card) label->SetString(Views::CardBar::Label(card->CardsCount().Value(), card->CardsToUpgrade().Value()));
}

// Button listeners last until the hiding has finished, and are removed together with the data
// bindings.
void ManagerInfoScreen::OnHideDone() {
    _buttonListeners.Dispose();
    Dispose();
}

// Runs on each binding, when hiding is done and on destruction. The data is let go last, after the
// subscriptions to its properties have ended. Those handlers capture this, so they must not
// outlive the screen.
void ManagerInfoScreen::Dispose() {
    if (auto* view = _managerCard.Get()) view->Dispose();
    _disposableList.Dispose();
    _data.reset();
}

void ManagerInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using Views::Elements::StateColorView;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        // The usable width between the side margins is 1000 - 2 * 30 = 940.
        const float inner = Style::PanelSize.X - 2 * Style::Margin;
        const LabelStyle shrink{Style::LevelFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};

        // Header: the researcher's name and the close button, the rarity tape beneath.
        auto& header = Label("Header", panel, {Style::HeaderFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        // The name stops one margin short of the close button: 940 - 100 - 30 = 810 wide.
        header.Node().Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin},
                          {inner - Style::CloseSize.X - Style::Margin, Style::HeaderHeight});
        auto& close = Views::DialogCloseButton(panel, Style::Close, Style::CloseSize, Style::HeaderFont, Style::Margin);
        // The tape starts 110 + 30 + 6 = 146 below the panel's top and is 16 high, so it ends at
        // 162, clear of the card at 185.
        auto& tapeNode = Child("RareTape", panel).Pin({0.5f, 1.0f}, {0.0f, -(Style::HeaderHeight + Style::Margin + 6.0f)},
                                                       {inner, Style::TapeHeight});
        auto& tape = tapeNode.Owner().AddComponent<StateColorView>(tapeNode.Add<Image>(), Views::CardFace::FrameColors());

        // The card, with the level, the quote, the target and the automation mark beside it.
        auto& cardRoot = Child("Card", panel);
        auto& card = Views::ManagerCardView::Build(cardRoot);
        cardRoot.Pin({0.0f, 1.0f}, {Style::Margin, -Style::CardTop}, Views::CardFace::Size);
        // The column beside the card is 1000 - 360 - 30 = 610 wide. Downwards from the panel's top
        // it holds the level from 185, the quote from 275 to 445 and the target from 465 to 575,
        // all above the description at 620.
        const float sideWidth = Style::PanelSize.X - Style::SideX - Style::Margin;
        auto& level = Label("Level", panel, shrink);
        level.Node().Pin({0.0f, 1.0f}, {Style::SideX, -Style::CardTop}, {sideWidth, 70.0f});
        auto& quote = Label("ShortDesc", panel, {Style::QuoteFont, Style::QuoteColor, Alignment::UpperLeft, true, TextOverflow::Shrink});
        quote.Node().Pin({0.0f, 1.0f}, {Style::SideX, -(Style::CardTop + 90.0f)}, {sideWidth, 170.0f});
        auto& target = Icon("Target", panel, "");
        target.Node().Pin({0.0f, 1.0f}, {Style::SideX, -(Style::CardTop + 280.0f)}, Style::TargetIcon);
        target.SetRaycastTarget(false);
        // The mark starts 20 to the right of the target icon, at 360 + 110 + 20 = 490, and is 610
        // - 110 - 20 = 480 wide, which ends it at the right margin, 970.
        auto& automate = Child("Automate", panel).Pin({0.0f, 1.0f}, {Style::SideX + Style::TargetIcon.X + 20.0f, -(Style::CardTop + 280.0f)},
                                                      {sideWidth - Style::TargetIcon.X - 20.0f, Style::TargetIcon.Y});
        Label("Label", automate, {Style::AutomateFont, Style::AutomateColor, Alignment::MiddleLeft, true, TextOverflow::Shrink})
            .Node()
            .Stretch()
            .Owner()
            .AddComponent<Localization::LText>("managerinfo.automate");

        auto& desc = Label("Description", panel, {Style::DescriptionFont, Style::QuoteColor, Alignment::UpperLeft, true, TextOverflow::Shrink});
        desc.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::DescriptionTop}, {inner, Style::DescriptionHeight});

        // The stat now and at the next level.
        auto& stat = Child("Stat", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::StatTop}, {inner, Style::StatHeight});
        auto& statBack = stat.Add<Image>();
        statBack.SetColor(Style::Section);
        // Its background lights up while the next level can be bought.
        auto& statState = stat.Owner().AddComponent<StateColorView>(statBack, std::vector<Color>{Style::Section, Style::StatUp});
        // Each half of the row is 470 wide. The current text runs from 120 to 400, the arrow from
        // 440 to 500, the next icon from 520 to 600 and the next text from 620 to 920, which
        // leaves 20 at the right edge.
        const float half = inner / 2;
        auto& currentIcon = Icon("CurrentIcon", stat, "");
        currentIcon.Node().Pin({0.0f, 0.5f}, {20.0f, 0.0f}, Style::StatIcon);
        auto& current = Label("Current", stat, {Style::StatFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        current.Node().Pin({0.0f, 0.5f}, {40.0f + Style::StatIcon.X, 0.0f}, {half - 110.0f - Style::StatIcon.X, Style::StatIcon.Y});
        Label("Arrow", stat, {Style::StatFont, Color::White(), Alignment::MiddleCenter}, "\u25B6").Node().Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
        auto& nextIcon = Icon("NextIcon", stat, "");
        nextIcon.Node().Pin({0.0f, 0.5f}, {half + 50.0f, 0.0f}, Style::StatIcon);
        auto& next = Label("Next", stat, {Style::StatFont, Style::StatNext, Alignment::MiddleLeft, false, TextOverflow::Shrink});
        next.Node().Pin({0.0f, 0.5f}, {half + 70.0f + Style::StatIcon.X, 0.0f}, {half - 90.0f - Style::StatIcon.X, Style::StatIcon.Y});
        for (auto* icon : {&currentIcon, &nextIcon}) icon->SetRaycastTarget(false);

        // Cards held, then the buttons.
        auto& cards = Label("CardsProgress", panel, {Style::CardsFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
        cards.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::CardsTop}, {inner, 80.0f});
        const ButtonStyle upgradeStyle{"card_frame", Style::Upgrade,
                                       {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                       Padding::All(12.0f)};
        auto& upgrade = TextButton("Upgrade", panel, upgradeStyle, "");
        upgrade.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ButtonBottom}, Style::ButtonSize);
        // TextButton is expected to make a child named "Label" that carries a Text; the result is
        // used without a null check, so a change of that name or structure breaks the template
        // here.
        auto& upgradeLabel = *upgrade.Node().Find("Label")->Owner().GetComponent<Platform::Ui::Text>();
        // The price text is inset by 80 + 50 = 130, because the currency icon covers 30 to 110 of
        // the button; 20 stays between them.
        upgradeLabel.Node().Stretch(Padding{Style::PriceIcon.X + 50.0f, 30.0f, 12.0f, 12.0f});
        auto& currency = Icon("Currency", upgrade.Node(), "");
        currency.Node().Pin({0.0f, 0.5f}, {30.0f, 0.0f}, Style::PriceIcon);
        // The icon lies over the button and must not catch the taps meant for it.
        currency.SetRaycastTarget(false);
        auto& noCards = TextButton("NoCards", panel, {"card_frame", Style::NoCards, upgradeStyle.Label, Padding::All(12.0f)}, "");
        noCards.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ButtonBottom}, Style::ButtonSize);
        noCards.Node().Find("Label")->Owner().AddComponent<Localization::LText>("managerinfo.nocards");
        auto& toShop = TextButton("ToShop", panel, upgradeStyle, "");
        toShop.Node().Pin({1.0f, 0.0f}, {-Style::Margin, Style::ButtonBottom}, {220.0f, Style::ButtonSize.Y});
        toShop.Node().Find("Label")->Owner().AddComponent<Localization::LText>("managerinfo.toshop");
        toShop.Node().Owner().SetActive(false);  // nothing to open yet

        // Parts is filled by position, so this order must match the struct's. Several neighbours
        // share a type, such as the current and next stat labels, and swapping them would still
        // compile but bind the wrong text.
        root.Add<ManagerInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, header, level, card, desc, target, quote,
                                          tape, automate.Owner(), statState, {&currentIcon, &nextIcon}, current, next, upgrade,
                                          currency, upgradeLabel, noCards, cards, toShop});
    });
}

}  // namespace UI::Screens::Managers
