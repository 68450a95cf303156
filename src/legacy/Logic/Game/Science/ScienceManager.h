#pragma once

// The storage unit of a world's science, owning one researcher per card of its config.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"

namespace Logic::Game::Science {

// What CardReceived carries.
struct CardReceivedArgs {
    Science::Researcher* Researcher = nullptr;
    Scripts::Utils::MathUtils::BigDouble Amount;
};

class ScienceManager final : public Industries::IndustryUnit {
public:
    ScienceManager() = default;  // readers
    // Registered without parent, storing the config's item at 0, then Initialize.
    static std::shared_ptr<ScienceManager> Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config);

    // One researcher per card of the config, in order, when the save has none. The after-read hook.
    void Initialize();
    // `_config` as a science manager config (InvalidCastError for another model).
    const Models::Game::Science::ScienceManagerConfig* Config() const;
    const std::optional<std::vector<std::shared_ptr<Researcher>>>& Researchers() const { return _researchers; }

    // The first researcher of that card, of that card name, or for that booster and the unit's
    // stored item (no unit: cards that boost everything); null when none.
    std::shared_ptr<Researcher> GetResearcher(const Models::Game::Science::CardItem* cardItem) const;
    std::shared_ptr<Researcher> GetResearcher(std::string_view id) const;
    std::shared_ptr<Researcher> GetResearcher(const Models::Game::Items::Item* booster, const Industries::IndustryUnit* unit) const;
    // The summed values of the researchers for that booster and the unit's stored item.
    BigDouble GetBoosterValue(const Models::Game::Items::Item* booster, const Industries::IndustryUnit* unit) const;
    // The summed values of the "OfflineBoost" cards; 1 when they add up to 0.
    BigDouble GetOfflineBoost() const;

    void ResearcherCardReceived(Researcher* researcher, BigDouble amount) { CardReceived.OnNext({researcher, amount}); }
    void ResearcherReadyToPromote(Researcher* researcher) { ManagerReadyToPromote.OnNext(researcher); }
    // ManagerPromoted, then ScienceSpent with the science of the cost entry just paid.
    void ResearcherLevelUp(Researcher* researcher);

    // Saved members.
    std::optional<std::vector<std::shared_ptr<Researcher>>> _researchers;

    // In memory only; raised plainly.
    ::Platform::Rx::Subject<Researcher*> ManagerPromoted;
    ::Platform::Rx::Subject<Researcher*> ManagerReadyToPromote;
    ::Platform::Rx::Subject<CardReceivedArgs> CardReceived;
    ::Platform::Rx::Subject<BigDouble> ScienceSpent;

protected:
    // The storage checks, then collected science of every producer of the world lands here.
    void HandleStateLoaded(double elapsedTime) override;

private:
    std::vector<::Platform::Rx::Subscription> _collectedSubscriptions;
};

}  // namespace Logic::Game::Science
