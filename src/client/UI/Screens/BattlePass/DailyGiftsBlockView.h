#pragma once

// DailyGiftsBlockView: the daily gifts row of the battle-pass screen: a timer to the row's next
// change and a fixed number of gift slots. Each new gift list re-initialises the slots in order;
// slots beyond the list are hidden and gifts beyond the slots are not shown.

#include <vector>

#include "UI/Screens/BattlePass/BattlePassDailyGiftView.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::BattlePass {

class DailyGiftsBlockView final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateName = "DailyGiftsBlock";
    static constexpr int SlotCount = 3;

    DailyGiftsBlockView(std::vector<BattlePassDailyGiftView*> gifts, Views::Elements::TimerView& timerView);

    // The data must outlive the binding (until Dispose or the view's end).
    void Init(const IDailyGiftsBlockData& data);
    // Releases the timer, the list subscription and the slots' gifts.
    void Dispose();

    // The block under `root`: the timer above a row of SlotCount slots.
    static DailyGiftsBlockView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void ShowGifts(const IDailyGiftsBlockData::GiftList& list);

    std::vector<Platform::Engine::WeakRef<BattlePassDailyGiftView>> _gifts;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerView;
    Platform::Rx::Subscription _giftsSubscription;
};

}  // namespace UI::Screens::BattlePass
