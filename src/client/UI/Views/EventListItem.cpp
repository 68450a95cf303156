/*
 * Builds an event list row and binds it to its data. Build creates the child objects and passes
 * them as Parts to the component, which refers to them weakly. Init then sets the icon once and
 * binds the four texts and two visibility flags reactively, collecting the subscriptions in
 * _disposableList so that they can be released together before the row takes other data.
 */
#include "UI/Views/EventListItem.h"

#include "Util/ObservableExtension.h"
#include "errors/NotNull.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Util::ObservableExtension;

namespace {

// The row has three columns: 140 for the header, 260 for the reward and the remaining 1000 - 140 -
// 260 = 600 for the two text lines. Build computes its insets from these numbers, so changing a
// width here moves the neighbouring columns too.
struct RowStyle {
    static constexpr Platform::Ui::Vector2 Size{1000.0f, 130.0f};
    static constexpr Color Back = Color::Rgba(0x2A2F3AFF);
    static constexpr Color Dark = Color::Rgba(0x000000A0);
    static constexpr float HeaderWidth = 140.0f;
    static constexpr float RewardWidth = 260.0f;
    static constexpr Platform::Ui::Vector2 RewardIcon{80.0f, 80.0f};
    inline static const Platform::Ui::LabelStyle Header{52.0f, Color::Rgba(0xFFD54FFF),
                                                        Platform::Ui::Alignment::MiddleCenter, false,
                                                        Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Name{42.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Ellipsis};
    inline static const Platform::Ui::LabelStyle Tokens{32.0f, Color::Rgba(0xB8BECAFF),
                                                        Platform::Ui::Alignment::MiddleLeft, false,
                                                        Platform::Ui::TextOverflow::Ellipsis};
    inline static const Platform::Ui::LabelStyle Reward{38.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft,
                                                        false, Platform::Ui::TextOverflow::Shrink};
};

}  // namespace

EventListItem::EventListItem(Parts parts)
    : _header(&parts.Header),
      _rankName(&parts.RankName),
      _tokens(&parts.Tokens),
      _rewardIcon(&parts.RewardIcon),
      _rewardText(&parts.RewardText),
      _darken(&parts.Darken) {}

void EventListItem::Init(std::shared_ptr<IEventListItemData> data) {
    // Earlier bindings must go before new ones are added, or the former data would keep writing to
    // the same labels.
    Dispose();
    auto& row = *Platform::NotNull(data, "data");
    if (auto* icon = _rewardIcon.Get()) {
        // No icon draws nothing rather than a blank square.
        icon->SetSprite(row.RewardIcon().value_or(""));
        // The icon is read once here, unlike the texts: a later change of icon needs another Init.
        icon->Owner().SetActive(row.RewardIcon().has_value());
    }
    if (auto* label = _rankName.Get()) _disposableList.Add(ObservableExtension::BindText(row.RankName(), *label));
    if (auto* label = _tokens.Get()) _disposableList.Add(ObservableExtension::BindText(row.RankSubText(), *label));
    if (auto* label = _rewardText.Get()) _disposableList.Add(ObservableExtension::BindText(row.RewardText(), *label));
    if (auto* label = _header.Get()) _disposableList.Add(ObservableExtension::BindText(row.Header(), *label));
    _disposableList.Add(row.IsActive().Subscribe([this](const bool& active) {
        // The cover is the inverse of the flag: it lies over the row while the data is inactive.
        if (auto* cover = _darken.Get()) cover->SetActive(!active);
    }));
    _disposableList.Add(row.ShowSubText().Subscribe([this](const bool& show) {
        // Toggles the label's object only; its text binding is separate and remains in place while
        // it is hidden.
        if (auto* label = _tokens.Get()) label->Owner().SetActive(show);
    }));
}

EventListItem& EventListItem::Build(RectTransform& root) {
    using namespace Platform::Ui;
    using S = RowStyle;
    root.SetSizeDelta(S::Size);
    root.Add<Image>().SetColor(S::Back).SetRaycastTarget(false);

    auto& header = Label("Header", root, S::Header);
    // The insets are distances from the edges: 0 on the left and 1000 - 140 = 860 on the right
    // leave a strip 140 wide.
    header.Node().Stretch(Padding{0.0f, S::Size.X - S::HeaderWidth, 0.0f, 0.0f});
    auto& name = Label("RankName", root, S::Name);
    name.Node().Stretch(Padding{S::HeaderWidth, S::RewardWidth, 14.0f, 62.0f});
    auto& tokens = Label("Tokens", root, S::Tokens);
    // The name's insets of 14 and 62 leave 130 - 76 = 54 units of height, and these leave 130 - 82
    // = 48. The lines meet at 68 = 14 + 54 without overlapping.
    tokens.Node().Stretch(Padding{S::HeaderWidth, S::RewardWidth, 68.0f, 14.0f});

    auto& icon = Icon("RewardIcon", root, "");
    // Offset from the middle of the right edge by 260 - 80 = 180, which is x = 820 in a row 1000
    // wide.
    icon.Node().Pin({1.0f, 0.5f}, {-(S::RewardWidth - S::RewardIcon.X), 0.0f}, S::RewardIcon);
    icon.SetRaycastTarget(false);
    auto& reward = Label("RewardText", root, S::Reward);
    // The left inset is 1000 - 260 + 80 + 16 = 836, a gap of 16 after the icon's 820; with 16 on
    // the right, 148 units remain for the text, which shrinks to fit.
    reward.Node().Stretch(Padding{S::Size.X - S::RewardWidth + S::RewardIcon.X + 16.0f, 16.0f, 0.0f, 0.0f});

    // Created after the other children so that it draws over them. It starts inactive, so a row
    // not yet bound is not darkened.
    auto& darken = Child("Darken", root).Stretch();
    darken.Add<Image>().SetColor(S::Dark).SetRaycastTarget(false);
    darken.Owner().SetActive(false);

    // The values must follow the field order of Parts, as labels swapped here would show each
    // other's text.
    return root.Owner().AddComponent<EventListItem>(Parts{header, name, tokens, icon, reward, darken.Owner()});
}

}  // namespace UI::Views
