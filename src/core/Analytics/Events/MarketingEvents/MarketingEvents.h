#pragma once

// Marketing funnel events without parameters: taps and shows of tabs, dialogs and offers.

#include <string>

#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::MarketingEvents {

// Premium pass button on the battle-pass screen.
class BpActivatePremiumTap final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_activate_tap"; }
};

// Premium pass offer shown.
class BpPremiumShow final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_activate_show"; }
};

// Premium pass offer closed.
class BpPremiumCloseTap final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_activate_close_tap"; }
};

// Premium pass purchase started.
class BpPremiumPurchase final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_activate_purchase_tap"; }
};

// Premium pass bought.
class BpPremiumPurchaseSuccess final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_activate_purchase_success"; }
};

// Tab bar: battle pass.
class BpTab final : public StatEvent {
public:
    std::string Name() const override { return "m_battlepass_tap"; }
};

// Tab bar: events.
class EventTab final : public StatEvent {
public:
    std::string Name() const override { return "m_event_tap"; }
};

// Tab bar: managers.
class HelpersTab final : public StatEvent {
public:
    std::string Name() const override { return "m_helpers_tap"; }
};

// Tab bar: kingdom.
class KingdomTab final : public StatEvent {
public:
    std::string Name() const override { return "m_kingdom_tap"; }
};

// Tab bar: production.
class ProductionTab final : public StatEvent {
public:
    std::string Name() const override { return "m_production_tap"; }
};

// Tab bar: store.
class StoreTab final : public StatEvent {
public:
    std::string Name() const override { return "m_store_tap"; }
};

// The kingdom's shop button.
class KingdomMoreTab final : public StatEvent {
public:
    std::string Name() const override { return "m_kingdom_store_tap"; }
};

// Air-drop dialog shown.
class CaravanTap final : public StatEvent {
public:
    std::string Name() const override { return "m_caravan_tap"; }
};

// Take pressed on an air drop priced with an ad.
class CaravanWatchAdTap final : public StatEvent {
public:
    std::string Name() const override { return "m_caravan_watchad_tap"; }
};

// An ad-priced air drop's reward taken.
class CaravanWatchAdSuccess final : public StatEvent {
public:
    std::string Name() const override { return "m_caravan_watchad_success"; }
};

// Air-drop dialog closed.
class CaravanCloseTap final : public StatEvent {
public:
    std::string Name() const override { return "m_caravan_close_tap"; }
};

// Boost offer shown.
class BoosterTap final : public StatEvent {
public:
    std::string Name() const override { return "m_powerupbooster_tap"; }
};

// Boost ad button.
class BoosterWatchAdTap final : public StatEvent {
public:
    std::string Name() const override { return "m_powerupbooster_watchad_tap"; }
};

// Boost ad watched.
class BoosterWatchAdSuccess final : public StatEvent {
public:
    std::string Name() const override { return "m_powerupbooster_watchad_success"; }
};

// Boost offer's battle-pass button.
class BoosterBattlePassTap final : public StatEvent {
public:
    std::string Name() const override { return "m_powerupbooster_battlepass_tap"; }
};

// Boost offer closed.
class BoosterCloseTap final : public StatEvent {
public:
    std::string Name() const override { return "m_powerupbooster_close_tap"; }
};

}  // namespace NewLogic::Analytics::Events::MarketingEvents
