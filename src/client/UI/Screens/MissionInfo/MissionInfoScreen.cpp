/*
 * Shows the data held by a MissionInfoModel and passes claim clicks back to it. Register builds
 * the widgets, including an inactive card label that marks the row for the real ones. OnBind first
 * drops what the previous data left behind, then binds the texts and the icon, rebuilds the card
 * labels and connects the claim button. _data, _locales and _disposableList belong to one bind and
 * have to be renewed together.
 */
#include "UI/Screens/MissionInfo/MissionInfoScreen.h"

#include <string>

#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/MissionInfo/MissionInfoStyle.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::MissionInfo {

using Platform::Ui::RectTransform;
using Style = MissionInfoStyle;

namespace {
using OptionalText = IMissionInfoData::OptionalText;

// Empties the label before anything else, so a null locale leaves it blank instead of showing the
// previous data's text.
void BindLocale(Platform::Rx::DisposableList& list, std::vector<std::shared_ptr<Text::ILocale>>& keep,
                std::shared_ptr<Text::ILocale> locale, Platform::Ui::Text* label) {
    if (!label) return;
    label->SetString("");
    if (!locale) return;
    list += Util::ObservableExtension::BindText(*locale, *label);
    // BindText gets only a reference, so keep holds the locale alive for as long as the binding
    // needs it. The move comes after BindText because it empties the local pointer; the locale
    // object itself stays where it is.
    keep.push_back(std::move(locale));
}

// A missing property and a property holding no text both show as empty. The callback keeps a bare
// label pointer, so the subscription in list must be dropped before the label goes away.
void BindOptional(Platform::Rx::DisposableList& list, const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* text,
                  Platform::Ui::Text* label) {
    if (!label) return;
    label->SetString("");
    if (text) list += text->Subscribe([label](const OptionalText& value) { label->SetString(value.value_or("")); });
}
}  // namespace

MissionInfoScreen::MissionInfoScreen(const Parts& parts)
    : AbstractDialog(parts.Dialog),
      _lblHeader(&parts.LblHeader),
      _lblRewardName(&parts.LblRewardName),
      _progressIcon(&parts.ProgressIcon),
      _lblProgressLabel(&parts.LblProgressLabel),
      _lblProgressValue(&parts.LblProgressValue),
      _cardLabelTemplate(&parts.CardLabelTemplate),
      _btnClaim(&parts.BtnClaim) {}

void MissionInfoScreen::Start() {
    AbstractDialog::Start();
    // Register already passes the template inactive; this also covers Parts that come with an
    // active one.
    if (auto* label = _cardLabelTemplate.Get()) label->Owner().SetActive(false);
}

void MissionInfoScreen::OnBind(const std::shared_ptr<MissionInfoModel>& model) {
    // The bindings go before the locales they read from; clearing _locales first could destroy a
    // locale that is still bound.
    _disposableList.Dispose();
    _locales.clear();
    // Takes the model's Data as it is now, so setting another one later has no effect until the
    // next bind. Sharing ownership also keeps the data alive behind the bare property pointers it
    // returns.
    _data = model ? model->Data : nullptr;
    BindLocale(_disposableList, _locales, _data ? _data->LabelHeader() : nullptr, _lblHeader.Get());
    BindLocale(_disposableList, _locales, _data ? _data->LabelRewardName() : nullptr, _lblRewardName.Get());
    BindOptional(_disposableList, _data ? _data->LabelProgressLabel() : nullptr, _lblProgressLabel.Get());
    BindOptional(_disposableList, _data ? _data->LabelProgressValue() : nullptr, _lblProgressValue.Get());
    if (auto* icon = _progressIcon.Get()) {
        // Clears the old icon first, since data without a ProgressIcon would otherwise leave it in
        // place.
        icon->SetSprite("");
        if (const auto* sprite = _data ? _data->ProgressIcon() : nullptr)
            _disposableList += sprite->Subscribe([icon](const OptionalText& value) { icon->SetSprite(value.value_or("")); });
    }
    MakeCardLabels();
    // Each bind replaces the click subscription, so one click does not run the claim several
    // times.
    _claim.Dispose();
    if (auto* button = _btnClaim.Get()) _claim = button->Clicked().Subscribe([this] {
        // _data is read at the time of the click, and a click with no data does nothing.
        if (_data) _data->OnClaimClick();
    });
}

void MissionInfoScreen::MakeCardLabels() {
    // Destroys the labels of the previous bind. The template is not in _cardLabels, so it survives
    // and can be used again.
    for (auto& label : _cardLabels)
        if (auto* live = label.Get()) live->Owner().Destroy();
    _cardLabels.clear();
    auto* cardTemplate = _cardLabelTemplate.Get();
    if (!_data || !cardTemplate) return;
    // New labels become siblings of the template, which puts them in the same layout row.
    auto* parent = cardTemplate->Node().Parent();
    if (!parent) return;
    // The map is ordered by the rarity's index.
    for (const auto& [rarity, count] : _data->CardsReward()) {
        // Rarities with nothing granted get no label, so "x0" is never shown.
        if (count < 1) continue;
        auto& label = CardLabel(*parent);
        const auto index = static_cast<std::size_t>(rarity);
        // The cast to an unsigned type turns a negative value into a huge one, so this single test
        // sends indexes on either side of the table to white.
        label.SetColor(index < std::size(Style::RarityColors) ? Style::RarityColors[index] : Style::Color::White());
        // Appended, not "x" + text: GCC 12's -Wrestrict misreads that insert at -O3.
        std::string text = "x";
        text += std::to_string(count);
        label.SetString(text);
        label.Owner().SetActive(true);
        _cardLabels.emplace_back(&label);
    }
}

// Used for both the template and the real labels, which keeps their style and size the same.
Platform::Ui::Text& MissionInfoScreen::CardLabel(RectTransform& parent) {
    auto& label = Platform::Ui::Label("Card", parent, Style::CardLabel);
    label.Node().SetSizeDelta(Style::CardLabelSize);
    return label;
}

void MissionInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        auto& close = TextButton("Close", panel, {"card_frame", Style::Grey, Style::Close, Padding::All(4.0f)}, "\u00D7");
        // Negative offsets move the button inward from the panel's top right corner, by half a
        // margin each way.
        close.Node().Pin({1.0f, 1.0f}, {-Style::Margin / 2, -Style::Margin / 2}, Style::CloseSize);

        auto& header = Label("Header", panel, Style::Header);
        header.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::HeaderY}, Style::LineSize);
        auto& rewardName = Label("RewardName", panel, Style::Line);
        rewardName.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::RewardNameY}, Style::LineSize);

        // A row of its own, so the icon, label and value are placed against its left, middle and
        // right and move with it.
        auto& progress = Child("Progress", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::ProgressY}, Style::LineSize);
        auto& progressIcon = Icon("Icon", progress, "");
        progressIcon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::ProgressIcon);
        auto& progressLabel = Label("Label", progress, Style::Line);
        progressLabel.Node().Pin({0.5f, 0.5f}, {-60.0f, 0.0f}, Style::ProgressTextSize);
        auto& progressValue = Label("Value", progress, Style::Line);
        progressValue.Node().Pin({1.0f, 0.5f}, {0.0f, 0.0f}, Style::ProgressTextSize);

        auto& cards = Child("Cards", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::CardsY}, Style::CardsSize);
        auto& row = cards.Add<HorizontalLayoutGroup>();
        row.SetSpacing(Style::CardSpacing);
        row.SetChildAlignment(Alignment::MiddleCenter);
        auto& cardTemplate = CardLabel(cards);
        cardTemplate.Owner().SetActive(false);

        auto& claim = Child("Claim", panel).Pin({0.5f, 0.0f}, {0.0f, Style::ClaimBottom}, Style::ClaimSize);
        claim.Add<Image>("button").SetColor(Style::Green);
        auto& claimButton = claim.Add<Button>();
        BattlePass::BattlePassScreenParts::KeyLabel("Label", claim, Style::ClaimLabel, ClaimKey).Node().Stretch(Padding::All(14.0f));

        // Only the close button goes into the dialog's own list. Claim is passed separately
        // because OnBind connects it to the data's action.
        root.Add<MissionInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, header, rewardName, progressIcon,
                                          progressLabel, progressValue, cardTemplate, claimButton});
    });
}

}  // namespace UI::Screens::MissionInfo
