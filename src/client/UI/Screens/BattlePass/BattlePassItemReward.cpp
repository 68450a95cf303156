/*
 * Shows one reward of the track in a reusable cell and forwards taps to it. Build creates the
 * nodes and hands them to the component as Parts, Awake hooks the button once, and Init points the
 * cell at a reward and binds its texts and covers. The bindings live in _disposableList and end at
 * the next Init or Dispose, while the click subscription stays and looks up the current reward at
 * the tap.
 */
#include "UI/Screens/BattlePass/BattlePassItemReward.h"

#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;

namespace {

// A dim over the cell with a mark at its right, hidden until its state comes.
Platform::Engine::GameObject& Cover(RectTransform& root, const char* name, const char* sprite) {
    auto& cover = Platform::Ui::Child(name, root).Stretch();
    // Not a raycast target, so the full-size dim does not catch taps meant for the button under
    // it.
    cover.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Cover).SetRaycastTarget(false);
    auto& mark = Platform::Ui::Icon("Mark", cover, sprite);
    mark.Node().Pin({1.0f, 0.5f}, {-24.0f, 0.0f}, Style::MarkSize);
    mark.SetRaycastTarget(false);
    cover.Owner().SetActive(false);
    return cover.Owner();
}

}  // namespace

BattlePassItemReward::BattlePassItemReward(const Parts& parts)
    : _icon(&parts.Icon), _amountText(&parts.AmountText), _nameText(&parts.NameText), _locked(&parts.Locked),
      _taken(&parts.Taken), _btnTake(&parts.BtnTake) {}

void BattlePassItemReward::Awake() {
    if (auto* button = _btnTake.Get()) _click = button->Clicked().Subscribe([this] { Take(); });
}

void BattlePassItemReward::Init(IBattlePassRewardItemData& data) {
    // Ends the previous reward's bindings first; otherwise a reused cell would follow two rewards
    // at once.
    Dispose();
    _data = &data;
    if (auto* label = _amountText.Get()) {
        auto& amount = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(AmountKey)));
        amount.BindReactiveParam("0", data.RewardAmount());
        _disposableList += Util::ObservableExtension::BindText(amount, *label);
    }
    if (auto* icon = _icon.Get()) {
        // The data has logged a reward it cannot draw; the cell shows it without an icon.
        icon->Owner().SetActive(data.RewardIcon().has_value());
        if (data.RewardIcon()) icon->SetSprite(*data.RewardIcon());
    }
    if (auto* label = _nameText.Get()) _disposableList += Util::ObservableExtension::BindText(data.RewardName(), *label);
    _disposableList += data.IsUnlocked().Subscribe([this](bool unlocked) {
        if (auto* locked = _locked.Get()) locked->SetActive(!unlocked);
    });
    _disposableList += data.IsTaken().Subscribe([this](bool isTaken) {
        if (auto* taken = _taken.Get()) taken->SetActive(isTaken);
    });
}

void BattlePassItemReward::Take() {
    // _data is null before Init and after Dispose, when the button can still be tapped.
    if (!_data || !_data->IsUnlocked().Value() || _data->IsTaken().Value()) return;
    _data->Take();
}

void BattlePassItemReward::Dispose() {
    _disposableList.Dispose();
    _data = nullptr;
}

BattlePassItemReward& BattlePassItemReward::Build(RectTransform& root, Platform::Ui::Color color) {
    root.Add<Platform::Ui::Image>("dialog_panel").SetColor(color);
    auto& button = root.Add<Platform::Ui::Button>();
    BattlePassScreenParts::Clicky(root);
    auto& icon = Platform::Ui::Icon("Icon", root, "");
    icon.Node().Pin({0.0f, 0.5f}, {20.0f, 10.0f}, {Style::RewardIcon, Style::RewardIcon});
    icon.SetRaycastTarget(false);
    // The icon starts 20 from the left edge, so the text begins 20 past its right edge and ends 20
    // before the cell's: for a 100 wide icon in a 500 wide cell, textX is 140 and textWidth 340.
    const float textX = 40.0f + Style::RewardIcon;
    const float textWidth = Style::CellWidth - textX - 20.0f;
    auto& amount = Platform::Ui::Label("Amount", root, Style::Amount);
    amount.Node().Pin({0.0f, 0.5f}, {textX, 30.0f}, {textWidth, 70.0f});
    auto& name = Platform::Ui::Label("Name", root, {32.0f, Style::TextColor, Platform::Ui::Alignment::MiddleLeft, false,
                                                    Platform::Ui::TextOverflow::Ellipsis});
    name.Node().Pin({0.0f, 0.5f}, {textX, -40.0f}, {textWidth, 56.0f});
    auto& locked = Cover(root, "Locked", "card_locked");
    auto& taken = Cover(root, "Taken", "card_ready");
    // Parts is filled by position: amount and name share a type, as do locked and taken, so a
    // swapped pair would still compile.
    return root.Owner().AddComponent<BattlePassItemReward>(Parts{icon, amount, name, locked, taken, button});
}

}  // namespace UI::Screens::BattlePass
