/*
 * Lays out a reward dialog and fills it from its model. Register stores one builder per template;
 * both run Build, which makes the widgets and then adds the screen component with references to
 * them. OnBind later writes the model's values into those widgets. The rank widgets exist in one
 * template only, so the constructor records whether it was given them and OnBind skips the ones it
 * lacks. Bindings collect in one disposable list, which is emptied at the start of a bind and on
 * destroy.
 */
#include "UI/Screens/Rewards/SimpleRewardScreen.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Rewards {

using Platform::Ui::RectTransform;
using Style = SimpleRewardStyle;

SimpleRewardScreen::SimpleRewardScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _icon(&parts.Icon),
      _labelRewardValue(&parts.LabelRewardValue),
      _lblRank(parts.LblRank),
      _timeHeader(&parts.TimeHeader),
      _rankAvatar(parts.RankAvatar),
      _hasRankLabel(parts.LblRank != nullptr),
      _hasRankAvatar(parts.RankAvatar != nullptr) {}

std::optional<std::string> SimpleRewardScreen::Avatar(const Model& model) {
    using Game::Assets::IconsManager;
    // The time skip is tested before the event, so a skip used in an event world shows the skip's
    // icon and not the king.
    if (const auto& skip = model.TimeSkip()) return IconsManager::GetItemIcon(TypedEntities::ItemId(skip->ToString()));
    if (model.IsEvent()) return IconsManager::GetSprite("king");
    return IconsManager::GetRankAvatar(model.Rank());
}

void SimpleRewardScreen::OnBind(const std::shared_ptr<Model>& model) {
    // Released before the null check, so binding a null model still ends the old bindings; the
    // sprites and texts already shown are left as they are.
    _disposableList.Dispose();
    if (!model) return;
    const auto& data = model->Data();
    if (auto* header = _timeHeader.Get()) header->SetString(Text::Formatter::Format(data.DeltaTime()));
    if (auto* icon = _icon.Get()) icon->SetSprite(data.ResourceIcon().value_or(""));
    if (_hasRankAvatar)
        if (auto* avatar = _rankAvatar.Get()) avatar->SetSprite(Avatar(*model).value_or(""));
    if (_hasRankLabel)
        if (auto* label = _lblRank.Get()) {
            // The list owns the rank text and the binding made from it, so both end together at
            // the next bind or on destroy. The rank goes in as parameter "0" before the label is
            // bound.
            auto& rank = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey("rank.x")));
            rank.BindStaticParam("0", model->Rank());
            _disposableList += Util::ObservableExtension::BindText(rank, *label);
        }
    if (auto* label = _labelRewardValue.Get()) _disposableList += Util::ObservableExtension::BindText(data.RewardValueLabel(), *label);
}

namespace {

// One of the two templates: the title, the rank parts when asked for, the span, the reward and the
// collect button.
void Build(RectTransform& root, const char* titleKey, bool withRank) {
    using namespace Platform::Ui;
    root.Stretch();
    auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
    panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
    const float inner = Style::PanelSize.X - 2 * Style::Margin;
    auto& title = Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
    title.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, {inner, Style::TitleHeight});
    title.Owner().AddComponent<Localization::LText>(titleKey);

    Image* avatar = nullptr;
    Platform::Ui::Text* rank = nullptr;
    // Running offset from the panel's top edge. With the rank parts the avatar sits at 150, the
    // rank label at 150 + 180 + 10 = 340, and the time moves to 150 + 180 + 100 = 430; without
    // them the time takes 150. The icon and the amount follow at fixed distances below the time,
    // so they shift with it.
    float top = Style::RankTop;
    if (withRank) {
        avatar = &Icon("RankAvatar", panel, "");
        avatar->Node().Pin({0.5f, 1.0f}, {0.0f, -top}, Style::RankAvatar);
        avatar->SetRaycastTarget(false);
        rank = &Label("Rank", panel, {Style::RankFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
        rank->Node().Pin({0.5f, 1.0f}, {0.0f, -(top + Style::RankAvatar.Y + 10.0f)}, {inner, 70.0f});
        top += Style::RankAvatar.Y + 100.0f;
    }
    auto& time = Label("Time", panel, {Style::TimeFont, Style::TimeColor, Alignment::MiddleCenter, false, TextOverflow::Shrink});
    time.Node().Pin({0.5f, 1.0f}, {0.0f, -top}, {inner, 70.0f});
    auto& icon = Icon("Icon", panel, "");
    icon.Node().Pin({0.5f, 1.0f}, {0.0f, -(top + 100.0f)}, Style::RewardIcon);
    icon.SetRaycastTarget(false);
    auto& amount = Label("Amount", panel, {Style::AmountFont, Style::Amount, Alignment::MiddleCenter, false, TextOverflow::Shrink});
    amount.Node().Pin({0.5f, 1.0f}, {0.0f, -(top + 320.0f)}, {inner, 110.0f});

    auto& collect = TextButton("Collect", panel,
                               {"card_frame", Style::Button,
                                {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                Padding::All(12.0f)},
                               "");
    collect.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ButtonBottom}, Style::ButtonSize);
    // The button is made with an empty text because the localized key fills it. This relies on
    // TextButton naming its text node "Label".
    collect.Node().Find("Label")->Owner().AddComponent<Localization::LText>("reward.collect");

    // Parts is filled by position, so the order must match its fields: amount and time are both
    // Text references, and swapping them would still compile. Rank and avatar are null in the
    // template without the rank.
    root.Add<SimpleRewardScreen>(
        SimpleRewardScreen::Parts{Core::DialogParts{panel, {&collect}, Style::Dim}, icon, amount, rank, time, avatar});
}

}  // namespace

void SimpleRewardScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, OfflineTemplate,
                      [](RectTransform& root) { Build(root, "offlinereward.title", true); });
    registry.Register(Core::UIManager::ScreenSet, TimeSkipTemplate,
                      [](RectTransform& root) { Build(root, "timeskipreward.title", false); });
}

}  // namespace UI::Screens::Rewards
