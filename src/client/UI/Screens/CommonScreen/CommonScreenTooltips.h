#pragma once

// CommonScreenTooltips: the holder of the top bar's hint objects (a free chest, an event that
// starts soon or now, ends soon or has a reward, a battle-pass mission, a trade). Its refresh
// routines do nothing, so the hints keep the state the template gives them (hidden).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace UI::Screens::CommonScreen {

class CommonScreenTooltips final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject& FreeChest;
        Platform::Engine::GameObject& EventStartSoon;
        Platform::Engine::GameObject& EventStartNow;
        Platform::Engine::GameObject& EventEndSoon;
        Platform::Engine::GameObject& EventClaimReward;
        Platform::Engine::GameObject& BpMission;
        Platform::Engine::GameObject& TradeTooltip;
    };

    explicit CommonScreenTooltips(const Parts& parts)
        : _freeChest(&parts.FreeChest),
          _eventStartSoon(&parts.EventStartSoon),
          _eventStartNow(&parts.EventStartNow),
          _eventEndSoon(&parts.EventEndSoon),
          _eventClaimReward(&parts.EventClaimReward),
          _bpMission(&parts.BpMission),
          _tradeTooltip(&parts.TradeTooltip) {}

    void UpdateShopTooltips() {}
    void UpdateEventTooltips() {}
    void UpdateBpTooltips() {}
    void UpdateTradeTooltips() {}

private:
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _freeChest;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _eventStartSoon;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _eventStartNow;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _eventEndSoon;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _eventClaimReward;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _bpMission;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _tradeTooltip;
};

}  // namespace UI::Screens::CommonScreen
