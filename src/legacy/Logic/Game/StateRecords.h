#pragma once

// The plain records of the old state that are not units: caravan, offers, the doubling boost,
// pending purchases and tutorials. Times are read through the current local clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Protobuf/ProtoObject.h"
#include "time/DateTime.h"

namespace Logic::Models::Game::Offers {
class BaseOfferModel;
}
namespace Logic::Models::Game::Shop {
class ShopItem;
}

namespace Logic::Game::Caravan {

class CaravanState final : public Protobuf::ProtoObject {
public:
    bool HaveAdRewards() const { return AdRewardsLeft && !AdRewardsLeft->empty(); }

    ::Platform::DateTime NextResetTime;
    ::Platform::DateTime NextShowTime;
    std::optional<std::vector<std::string>> AdRewardsLeft = std::vector<std::string>{};
    std::optional<std::string> NextReward;
};

}  // namespace Logic::Game::Caravan

namespace Logic::Game {

class PlannedOffer final : public Protobuf::ProtoObject {
public:
    // No start time, or the start time has come.
    bool CanStart() const;
    // An end time that has come.
    bool CanEnd() const;

    std::optional<std::string> Id;
    std::optional<::Platform::DateTime> StartTime;
    std::optional<::Platform::DateTime> EndTime;
    const Models::Game::Offers::BaseOfferModel* Model = nullptr;
};

class OffersState final : public Protobuf::ProtoObject {
public:
    std::optional<std::vector<std::shared_ptr<PlannedOffer>>> ActiveOffers = std::vector<std::shared_ptr<PlannedOffer>>{};
    std::optional<std::vector<std::shared_ptr<PlannedOffer>>> PlannedOffers = std::vector<std::shared_ptr<PlannedOffer>>{};
    std::int32_t WeekNumber = 1;
};

// A purchase started and not yet delivered.
class PendingPurchaseInfo final : public Protobuf::ProtoObject {
public:
    std::optional<std::string> Iap;
    const Models::Game::Shop::ShopItem* Item = nullptr;
    const Models::Game::Offers::BaseOfferModel* Offer = nullptr;
};

class GameState;

class X2BoosterState final : public Protobuf::ProtoObject {
public:
    X2BoosterState() = default;  // readers: no end time
    // A world made while another is current inherits that world's boost end.
    explicit X2BoosterState(const GameState& gameState);

    // The end time is later than the current local time (no end time: never).
    bool IsActive() const;

    std::optional<::Platform::DateTime> EndTime;
};

class TutorialState final : public Protobuf::ProtoObject {
public:
    // Appends the id unless it is listed.
    void ReportScenarioComplete(std::string_view scenarioId);
    bool IsCompleted(std::string_view scenarioId) const;
    bool IsAnyCompleted() const { return CompletedCount() != 0; }
    std::int32_t CompletedCount() const { return _completedTutorials ? static_cast<std::int32_t>(_completedTutorials->size()) : 0; }

    bool _allCompleted = false;
    std::optional<std::vector<std::string>> _completedTutorials = std::vector<std::string>{};
};

}  // namespace Logic::Game
