/*
 * Lays out the daily gifts row and binds it to its data. Build creates the timer and the slots
 * once, and Init then connects them to a data object, after which every published list goes
 * through ShowGifts. The slots are reused from list to list and never created or destroyed by a
 * binding. All parts are held weakly, so each use first checks that the part still exists.
 */
#include "UI/Screens/BattlePass/DailyGiftsBlockView.h"

#include <string>

#include "UI/Screens/BattlePass/BattlePassDialogParts.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "ui/Builders.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;

namespace {

// The row fits the width: three slots of 300 and two gaps of 40 take 980 of 1000. Slot and timer
// heights, 400 and 70, take 470 of 480.
constexpr Platform::Ui::Vector2 BlockSize{1000.0f, 480.0f};
constexpr Platform::Ui::Vector2 TimerSize{600.0f, 70.0f};
constexpr Platform::Ui::Vector2 SlotSize{300.0f, 400.0f};
constexpr float SlotGap = 40.0f;

}  // namespace

DailyGiftsBlockView::DailyGiftsBlockView(std::vector<BattlePassDailyGiftView*> gifts, Views::Elements::TimerView& timerView)
    : _timerView(&timerView) {
    for (auto* gift : gifts) _gifts.emplace_back(gift);
}

void DailyGiftsBlockView::Init(const IDailyGiftsBlockData& data) {
    // Drops the earlier binding first, so a second Init does not leave the slots following two
    // lists.
    Dispose();
    if (auto* timer = _timerView.Get()) timer->Init(&data.TimeToNextGift());
    _giftsSubscription = data.Gifts().Subscribe([this](const IDailyGiftsBlockData::GiftList& list) { ShowGifts(list); });
}

void DailyGiftsBlockView::ShowGifts(const IDailyGiftsBlockData::GiftList& list) {
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        auto* slot = _gifts[i].Get();
        if (!slot) continue;
        // Released before the choice below, so a slot that ends up hidden keeps no gift. With two
        // gifts, slots 0 and 1 are initialised again and slot 2 is only released and hidden.
        slot->Dispose();
        const bool shown = i < list.size();
        slot->Owner().SetActive(shown);
        if (shown) slot->Init(list[i]);
    }
}

void DailyGiftsBlockView::Dispose() {
    _giftsSubscription.Dispose();
    if (auto* timer = _timerView.Get()) timer->Dispose();
    for (auto& gift : _gifts)
        if (auto* slot = gift.Get()) slot->Dispose();
}

DailyGiftsBlockView& DailyGiftsBlockView::Build(RectTransform& root) {
    root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, BlockSize);
    auto& timerNode = Platform::Ui::Child("Timer", root).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, TimerSize);
    auto& timerLabel = Platform::Ui::Label("Label", timerNode, BattlePassDialogStyle::Title);
    timerLabel.Node().Stretch();
    auto& timer = timerNode.Add<Views::Elements::TimerView>(&timerLabel);

    std::vector<BattlePassDailyGiftView*> gifts;
    // Slots are centred on the middle index: with three slots and a step of 340, their x offsets
    // are -340, 0 and 340.
    const float step = SlotSize.X + SlotGap;
    for (int i = 0; i < SlotCount; ++i) {
        auto& slot = Platform::Ui::Child("Gift" + std::to_string(i), root)
                         .Pin({0.5f, 0.0f}, {(static_cast<float>(i) - (SlotCount - 1) / 2.0f) * step, 0.0f}, SlotSize);
        gifts.push_back(&BattlePassDailyGiftView::Build(slot));
    }
    return root.Owner().AddComponent<DailyGiftsBlockView>(std::move(gifts), timer);
}

void DailyGiftsBlockView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(BattlePassTemplates::PartSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::BattlePass
