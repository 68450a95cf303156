#pragma once

// One world of the old state (the main world or an event world): a unit owning the world's rank,
// science and trade managers, its industries, an event world's trophy storage, and the world's
// shop, caravan, doubling-boost and offer records.

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Logic/Game/GameStateUnit.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/StateRecords.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Logic/Player/ShopState.h"
#include "Logic/Game/ProducingIndustry.h"
#include "rx/Event.h"
#include "time/DateTime.h"

namespace Logic::Game {

class WorldState final : public GameStateUnit {
public:
    // The readers' constructor: new shop and offer records, not registered.
    WorldState();
    // Registered without parent at the state's clock, then Initialize.
    // InvalidOperationError for no world config.
    static std::shared_ptr<WorldState> Create(Logic::Game::GameState& gameState, const Models::Game::WorldModel* config);

    // Creates each missing member in order: rank manager (main or event kind), science manager,
    // trade manager, an event world's trophy storage, the doubling-boost record. Also the after-read hook.
    void Initialize();

    // The load: industries made when the save has none, the unit list and storage lookup built
    // anew, then the offline catch-up with the seconds since the last update (negative when the
    // clock went back) and the industries' production. KeyNotFoundError "Duplicate storage for
    // <name>" for a second storage of one item.
    using GameStateUnit::StateLoaded;
    void StateLoaded();
    // The storage of the item, or null (logged "Cannot find storage for {0}").
    std::shared_ptr<Industries::IItemStorage> GetStorage(const Models::Game::Items::Item* item) const;
    // The storage's own stored amount; without storage (logged) a new amount of 0.
    ItemAmountPtr GetItemsCount(const Models::Game::Items::Item* item) const;
    // The stored amount of the first stored item of that name, else 0.
    Scripts::Utils::MathUtils::BigDouble GetItemsCount(std::string_view itemId) const;
    // No availability check: spends each cost entry that has a storage, then adds the purchase
    // and raises ProducerPurchased when the purchased item has a storage.
    void PurchaseIndustryItem(const std::vector<ItemAmountPtr>& cost, const ItemAmountPtr& purchase);
    // The first producer (industries and producers in order) making an item of that name.
    std::shared_ptr<ProducingIndustry> GetProductionByTarget(const Models::Game::Items::Item* demandItem) const;
    // The industry before this one; null for the first and for one not in the world.
    std::shared_ptr<Industries::IndustryManager> GetPreviousIndustryManager(const Industries::IndustryManager& manager) const;

    // The game state's gold storage, shared by every world.
    std::shared_ptr<Industries::GoldStorage> GoldStorage() const;
    // Config is the very model the game's config names as its main world.
    bool IsMain() const;
    const std::optional<std::vector<std::shared_ptr<Industries::IndustryManager>>>& IndustryManagers() const { return _industryManagers; }
    // True when every entry's item has a storage holding at least its amount (an empty list is
    // available). After the first failing entry the rest are not tested, but all are walked.
    bool IsItemsAvailable(const std::vector<ItemAmountPtr>& items) const;
    const Models::Game::WorldModel* RarityProvider() const { return Config; }
    const Models::Game::WorldModel* BoosterProvider() const { return Config; }

    // Saved members.
    const Models::Game::WorldModel* Config = nullptr;
    ::Platform::DateTime _lastUpdate;
    std::shared_ptr<Rank::RankManager> RankManager;
    std::shared_ptr<Science::ScienceManager> ScienceManager;
    std::shared_ptr<Trades::TradeManager> TradeManager;
    std::optional<std::vector<std::shared_ptr<Industries::IndustryManager>>> _industryManagers;
    std::shared_ptr<Industries::TrophyStorage> TrophyStorage;
    std::shared_ptr<Player::ShopState> ShopState;
    std::shared_ptr<Caravan::CaravanState> Karavan;
    std::shared_ptr<X2BoosterState> X2Booster;
    std::shared_ptr<OffersState> Offers;

    // In memory only.
    std::unordered_map<const Models::Game::Items::Item*, std::shared_ptr<Industries::IItemStorage>> _storageLookup;
    std::vector<std::shared_ptr<IGameStateUnit>> _units;
    ::Platform::Rx::Event<> ProducerPurchased{"ProducerPurchased"};

protected:
    // Every unit of the list, then the clock; a failing unit leaves the clock unchanged.
    void HandleUpdateState(double time) override;
    // The rank and science managers go with the world.
    void HandleDestroy() override;
};

}  // namespace Logic::Game
