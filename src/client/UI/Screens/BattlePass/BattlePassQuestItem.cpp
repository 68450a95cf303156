/*
 * Draws a quest slot in one of three states: an active quest, a quest waiting for its time, or a
 * locked slot when there is no quest data. Build lays out all three as overlapping children and
 * passes their controls to the component as Parts; Init picks the state, binds the texts, timer
 * and bar to the quest's properties and connects the buttons. Clicks go to the quest held in
 * _data, except for the premium button, which uses the callback given to Init. Dispose undoes the
 * bindings, and Init calls it first so that a slot can be reused.
 */
#include "UI/Screens/BattlePass/BattlePassQuestItem.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Text/Formatter.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;
using Shared = BattlePassScreenParts;

namespace {

// A missing sprite hides the whole icon node, so a reused slot does not keep showing the previous
// quest's picture.
void ShowIcon(Platform::Ui::Image* image, const std::optional<std::string>& sprite) {
    if (!image) return;
    image->Owner().SetActive(sprite.has_value());
    if (sprite) image->SetSprite(*sprite);
}

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

Platform::Ui::Image& SmallIcon(const char* name, RectTransform& parent, Platform::Ui::Vector2 anchor, Platform::Ui::Vector2 position) {
    auto& icon = Platform::Ui::Icon(name, parent, "");
    icon.Node().Pin(anchor, position, {Style::SlotIcon, Style::SlotIcon});
    // Icons let taps through; the one on the unlock button would otherwise cover part of it.
    icon.SetRaycastTarget(false);
    return icon;
}

}  // namespace

BattlePassQuestItem::BattlePassQuestItem(const Parts& parts)
    : _lockedState(&parts.LockedState), _unlockedState(&parts.UnlockedState), _completeLabel(&parts.CompleteLabel),
      _bpSlotLocked(&parts.BpSlotLocked), _lockTimer(&parts.LockTimer), _lblDesc(&parts.LblDesc),
      _lblProgress(&parts.LblProgress), _unlockItemIcon(&parts.UnlockItemIcon), _lblUnlockCost(&parts.LblUnlockCost),
      _progressBar(&parts.ProgressBar), _rewardIcon(&parts.RewardIcon), _rewardLabel(&parts.RewardLabel),
      _pointsIcon(&parts.PointsIcon), _pointsLabel(&parts.PointsLabel), _btnPickUp(&parts.BtnPickUp),
      _btnReplace(&parts.BtnReplace), _btnUnlockNow(&parts.BtnUnlockNow), _btnPremium(&parts.BtnPremium) {}

void BattlePassQuestItem::Init(std::shared_ptr<IBattlePassQuestData> data, std::function<void()> onPremium) {
    Dispose();
    // Connected before the check for data, since the premium button belongs to the empty slot,
    // where Init returns early.
    if (auto* button = _btnPremium.Get())
        _listeners += button->Clicked().Subscribe([onPremium = std::move(onPremium)] {
            if (onPremium) onPremium();
        });
    _data = std::move(data);
    SetActive(_bpSlotLocked.Get(), !_data);
    if (!_data) {
        // Both quest states are switched off, as a slot that showed a quest before would keep it
        // visible.
        SetActive(_unlockedState.Get(), false);
        SetActive(_lockedState.Get(), false);
        return;
    }
    auto& quest = *_data;
    if (auto* label = _lblDesc.Get()) _disposableList += Util::ObservableExtension::BindText(quest.Desc(), *label);
    if (auto* label = _lblProgress.Get()) _disposableList += Util::ObservableExtension::BindText(quest.ProgressText(), *label);
    // The bar and the timer hold their own bindings outside _disposableList, so Dispose has to end
    // them separately.
    if (auto* bar = _progressBar.Get()) bar->Init(quest.Progress());
    if (auto* timer = _lockTimer.Get()) timer->Init(&quest.UnlockTime());
    _disposableList += quest.IsLocked().Subscribe([this](bool locked) {
        SetActive(_lockedState.Get(), locked);
        SetActive(_unlockedState.Get(), !locked);
    });
    // Completion swaps the bar for the label and brings up the collect button. These nodes sit
    // inside the unlocked state, so they stay out of sight while the quest is locked.
    _disposableList += quest.IsCompleted().Subscribe([this](bool completed) {
        SetActive(_completeLabel.Get(), completed);
        if (auto* button = _btnPickUp.Get()) button->Owner().SetActive(completed);
        if (auto* bar = _progressBar.Get()) bar->Owner().SetActive(!completed);
    });
    ShowIcon(_rewardIcon.Get(), quest.RewardIcon());
    if (auto* label = _rewardLabel.Get()) label->SetString(Text::Formatter::Format(quest.RewardAmount()));
    ShowIcon(_pointsIcon.Get(), quest.TokenIcon());
    if (auto* label = _pointsLabel.Get()) label->SetString(Text::Formatter::Format(quest.TokensAmount()));

    // Takes a member function pointer so that the three quest buttons share one handler. The
    // action is called on the _data held at the click, and nothing happens if it is null.
    const auto listen = [this](Platform::Ui::Button* button, void (IBattlePassQuestData::*action)()) {
        if (!button) return;
        _listeners += button->Clicked().Subscribe([this, action] {
            if (_data) ((*_data).*action)();
        });
    };
    listen(_btnPickUp.Get(), &IBattlePassQuestData::Collect);
    listen(_btnReplace.Get(), &IBattlePassQuestData::Replace);
    listen(_btnUnlockNow.Get(), &IBattlePassQuestData::UnlockNow);

    // The unlock price: its item's icon and its amount, both following the price. A price without
    // an item (no unlock cost yet) shows no icon.
    _disposableList += quest.UnlockPrice().Subscribe([this](const Balance::ItemQuantity& price) {
        const auto& item = price.Resource();
        ShowIcon(_unlockItemIcon.Get(), item.IsEmpty() ? std::nullopt : Game::Assets::IconsManager::GetItemIcon(item));
        if (auto* label = _lblUnlockCost.Get()) label->SetString(Text::Formatter::Format(price));
    });
}

void BattlePassQuestItem::Dispose() {
    _listeners.Dispose();
    if (auto* timer = _lockTimer.Get()) timer->Dispose();
    if (auto* bar = _progressBar.Get()) bar->Dispose();
    _disposableList.Dispose();
    // Released last: the timer, bar and subscriptions refer to properties inside the quest, which
    // may be destroyed here if this was the last owner. The quest's own Dispose is not called, so
    // another holder can go on using it.
    _data.reset();
}

BattlePassQuestItem& BattlePassQuestItem::Build(RectTransform& root) {
    using Platform::Ui::Padding;
    root.Add<Platform::Ui::LayoutElement>().SetPreferredHeight(Style::SlotHeight);
    root.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Cell);

    // An unlocked quest.
    auto& unlocked = Platform::Ui::Child("Unlocked", root).Stretch();
    auto& desc = Platform::Ui::Label("Desc", unlocked, Style::Body);
    desc.Node().Pin({0.0f, 1.0f}, {30.0f, -12.0f}, {580.0f, 80.0f});
    auto& progressFill = Platform::Ui::ProgressBar("Progress", unlocked, {"bar_back", Style::Background, "bar_fill", Style::Green});
    // The builder returns the fill image, so its parent is the bar's own node. Size, view
    // component and progress text go on that node, which lets Init hide them together.
    auto& progressNode = *RectTransform::Of(*progressFill.Owner().Parent());
    progressNode.Pin({0.0f, 0.0f}, {30.0f, 24.0f}, {560.0f, 52.0f});
    auto& progress = progressNode.Owner().AddComponent<Views::Elements::ProgressBarView>(progressFill);
    auto& progressText = Platform::Ui::Label("Text", progressNode, Style::Small);
    progressText.Node().Stretch();
    auto& complete = Shared::KeyLabel("Complete", unlocked, {48.0f, Style::Gold, Platform::Ui::Alignment::MiddleLeft, false,
                                                     Platform::Ui::TextOverflow::Shrink}, "bp.quest.complete");
    // The same rectangle as the progress bar, because only one of the two is shown at a time.
    complete.Node().Pin({0.0f, 0.0f}, {30.0f, 24.0f}, {560.0f, 52.0f});
    complete.Owner().SetActive(false);
    // Icons and amounts share a row: the reward's amount runs from 704 to 830, the points icon
    // starts at 840 and its amount ends at 1020.
    auto& rewardIcon = SmallIcon("RewardIcon", unlocked, {0.0f, 1.0f}, {640.0f, -16.0f});
    auto& rewardLabel = Platform::Ui::Label("Reward", unlocked, Style::Amount);
    rewardLabel.Node().Pin({0.0f, 1.0f}, {704.0f, -16.0f}, {126.0f, Style::SlotIcon});
    auto& pointsIcon = SmallIcon("PointsIcon", unlocked, {0.0f, 1.0f}, {840.0f, -16.0f});
    auto& pointsLabel = Platform::Ui::Label("Points", unlocked, Style::Amount);
    pointsLabel.Node().Pin({0.0f, 1.0f}, {904.0f, -16.0f}, {116.0f, Style::SlotIcon});
    auto& replace = Shared::KeyButton("Replace", unlocked, Style::Grey, "bp.quest.replace");
    replace.Node().Pin({1.0f, 0.0f}, {-250.0f, 16.0f}, {170.0f, Style::SlotButtonSize.Y});
    auto& pickUp = Shared::KeyButton("PickUp", unlocked, Style::Green, "bp.quest.collect");
    // Reaches from 20 to 230 left of the right edge, which leaves a gap of 20 to the replace
    // button at 250.
    pickUp.Node().Pin({1.0f, 0.0f}, {-20.0f, 16.0f}, {210.0f, Style::SlotButtonSize.Y});
    pickUp.Owner().SetActive(false);
    unlocked.Owner().SetActive(false);

    // A quest waiting for its time: the timer and the price of unlocking it now.
    auto& locked = Platform::Ui::Child("Locked", root).Stretch();
    auto& caption = Shared::KeyLabel("Caption", locked, Style::Body, "bp.quest.waiting");
    caption.Node().Pin({0.0f, 1.0f}, {30.0f, -16.0f}, {580.0f, 64.0f});
    auto& timerLabel = Platform::Ui::Label("Timer", locked, {56.0f, Style::Gold, Platform::Ui::Alignment::MiddleLeft, false,
                                                              Platform::Ui::TextOverflow::Shrink});
    timerLabel.Node().Pin({0.0f, 0.0f}, {30.0f, 20.0f}, {580.0f, 80.0f});
    auto& lockTimer = timerLabel.Owner().AddComponent<Views::Elements::TimerView>(&timerLabel);
    auto& unlockNode = Platform::Ui::Child("UnlockNow", locked).Pin({1.0f, 0.5f}, {-20.0f, 0.0f}, {300.0f, 100.0f});
    unlockNode.Add<Platform::Ui::Image>("button").SetColor(Style::Green);
    auto& unlockNow = unlockNode.Add<Platform::Ui::Button>();
    Shared::Clicky(unlockNode);
    auto& unlockIcon = SmallIcon("Icon", unlockNode, {0.0f, 0.5f}, {24.0f, 0.0f});
    auto& unlockCost = Platform::Ui::Label("Cost", unlockNode, Style::Centered);
    // The left padding ends where the icon does: the icon starts at 24 and is SlotIcon wide, so
    // the centred price is kept clear of it.
    unlockCost.Node().Stretch(Padding::Left(24.0f + Style::SlotIcon) + Padding::Right(16.0f));
    locked.Owner().SetActive(false);

    // No quest: the premium pass's extra slot.
    auto& slotLocked = Platform::Ui::Child("SlotLocked", root).Stretch();
    // Unlike the other two states, this one is not switched off here; Init sets it from whether
    // there is data.
    slotLocked.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Cover);
    auto& slotCaption = Shared::KeyLabel("Label", slotLocked, Style::Body, "bp.quest.premiumslot");
    slotCaption.Node().Pin({0.0f, 0.5f}, {30.0f, 0.0f}, {580.0f, 100.0f});
    auto& premium = Shared::KeyButton("Premium", slotLocked, Style::Gold, "bp.replace.premium");
    premium.Node().Pin({1.0f, 0.5f}, {-20.0f, 0.0f}, {300.0f, 100.0f});

    // Filled by position, so the order has to match the fields of Parts. Neighbours often share a
    // type, such as the locked and unlocked nodes or the buttons at the end, and swapping them
    // would still compile.
    return root.Owner().AddComponent<BattlePassQuestItem>(
        Parts{locked.Owner(), unlocked.Owner(), complete.Owner(), slotLocked.Owner(), lockTimer, desc, progressText, unlockIcon,
              unlockCost, progress, rewardIcon, rewardLabel, pointsIcon, pointsLabel, pickUp, replace, unlockNow, premium});
}

void BattlePassQuestItem::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(BattlePassTemplates::PartSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::BattlePass
