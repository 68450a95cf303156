#pragma once

// The storage unit of one industry's product, owning the industry's chain of producing
// industries; a main-world and an event-world kind.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/WorldModels.h"

namespace Logic::Game {
class ProducingIndustry;
}

namespace Logic::Game::Industries {

class IndustryManager : public IndustryUnit {
public:
    // `Config` from `_config` (InvalidCastError for another model); one producing industry per
    // entry of the model's industry items when the save has none. Also the after-read hook.
    void Initialize();
    const std::optional<std::vector<std::shared_ptr<ProducingIndustry>>>& ProducingIndustries() const { return _producingIndustries; }

    // Shown once visible, while the Industries feature is unlocked or the industry has no unlock
    // requirements.
    bool IsVisible() const override;
    // The player's confirmation: with a previous industry, its product must hold the first unlock
    // requirement's amount (IndexOutOfRangeError when there is none). Nothing is spent.
    void ConfirmUnlock();
    // The industry's base value of a booster kind (by identity with the world's boosters); 1 for
    // any other item. The lucky booster gains 15 while the battle pass is premium.
    BigDouble GetBoosterDefaultValue(const Models::Game::Items::Item* booster) const;
    // Seconds since the named producer's last manual start, -1 when no producer has the name.
    float GetTimeSinceLastProduce(std::string_view industryName) const;

    // What producer `index` yields in `elapsedTime` seconds while the automated, unlocked
    // producers behind it keep adding units to it (zero when it is manual or locked).
    BigDouble GetProducedAmount(std::size_t index, double elapsedTime) const;
    // Every producer's yield first, then each added to the storage it makes.
    void CalculateProduction(double elapsedTime);
    // The offline yield, then the chain's wiring: each producer's payouts go to the storage it makes.
    void StartProduction(double elapsedTime);

    // Saved members.
    std::optional<std::vector<std::shared_ptr<ProducingIndustry>>> _producingIndustries;

    // In memory only.
    const Models::Game::IndustryModel* Config = nullptr;
    std::weak_ptr<IndustryManager> PreviousIndustry;
    bool _isSpecialUnlock = false;

protected:
    IndustryManager() = default;
    // The previous industry of the world, then the storage checks.
    void HandleStateLoaded(double elapsedTime) override;
    // No previous industry, or the player confirmed the unlock.
    bool CheckSpecialUnlock() override;

    // The creating constructor's steps: storage unit, the first industry item's product at 0, Initialize.
    template <typename T>
    static std::shared_ptr<T> Build(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
        auto unit = CreateStorage<T>(gameState, config, ProductOf(config), 0, "the industry's product");
        unit->Initialize();
        return unit;
    }

private:
    std::vector<::Platform::Rx::Subscription> _chainSubscriptions;
    // The first industry item's product; InvalidOperationError for no model or no industry item.
    static const Models::Game::Items::Item* ProductOf(const Models::Game::IndustryModel* config);
};

class MainIndustryManager final : public IndustryManager {
public:
    MainIndustryManager() = default;  // readers
    static std::shared_ptr<MainIndustryManager> Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config);

    // A rank-up: every producer reset, the product at zero, the industry's trade reset; the
    // industry stays visible and unlocked. NullReferenceError when the industry has no trade.
    void HandleRankUp(BigDouble notUsed);
    void HandlePreviousBecomeUnlocked() { CheckVisibility(); }

protected:
    // Then listens to the world's rank-ups.
    void HandleStateLoaded(double elapsedTime) override;
    // Shown only once the previous industry is unlocked; waits for its BecomeUnlocked until then.
    bool CheckSpecialVisibility() override;

private:
    ::Platform::Rx::Subscription _previousUnlocked;
    ::Platform::Rx::Subscription _rankUp;
};

class EventIndustryManager final : public IndustryManager {
public:
    EventIndustryManager() = default;  // readers
    static std::shared_ptr<EventIndustryManager> Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config);
};

}  // namespace Logic::Game::Industries
