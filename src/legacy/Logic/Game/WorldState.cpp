/*
 * Builds a world's managers, loads them and keeps them running, and moves items between its
 * storages. Initialize fills in missing members; StateLoaded then makes the unit list and the
 * storage lookup, which updates, purchases and item queries depend on, so those find nothing
 * before it has run. Both are rebuilt from the saved members at each load. _lastUpdate links
 * sessions: updates move it forward, and the next load takes the offline gap from it.
 */
#include "Logic/Game/WorldState.h"

#include "Logic/Game/ConfigFactories.h"
#include "log/Log.h"

namespace Logic::Game {

WorldState::WorldState() : ShopState(std::make_shared<Player::ShopState>()), Offers(std::make_shared<OffersState>()) {}

std::shared_ptr<WorldState> WorldState::Create(Logic::Game::GameState& gameState, const Models::Game::WorldModel* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create a world: its world config is missing");
    auto world = std::make_shared<WorldState>();
    // Attach goes before Initialize, which returns without creating anything while the world has
    // no game state.
    Attach(world, gameState);
    world->Config = config;
    // Starts the clock at creation, so the first load counts only the time since then as offline.
    world->_lastUpdate = gameState.CurrentTime;
    world->Initialize();
    return world;
}

void WorldState::Initialize() {
    if (!GameState() || !Config) return;
    Logic::Game::GameState& state = *GameState();
    // Each member is made only when missing, so saved ones survive and a second call changes
    // nothing.
    if (!RankManager) RankManager = Models::Game::Ranks::RankManagerConfigExtension::CreateRankManager(Config->RankConfig, *this);
    if (!ScienceManager) ScienceManager = Science::ScienceManager::Create(state, Config->ScienceConfig);
    if (!TradeManager) TradeManager = Trades::TradeManager::Create(state, Config->TradeConfig);
    if (!IsMain() && !TrophyStorage) TrophyStorage = Industries::TrophyStorage::Create(state, Config->TrophyItem);
    if (!X2Booster) X2Booster = std::make_shared<X2BoosterState>(state);
}

std::shared_ptr<Industries::GoldStorage> WorldState::GoldStorage() const { return GameState() ? GameState()->GoldStorage : nullptr; }

bool WorldState::IsItemsAvailable(const std::vector<ItemAmountPtr>& items) const {
    bool available = true;
    for (const auto& entry : items) {
        if (!available) continue;
        if (!entry || !entry->Amount) {
            available = false;
            continue;
        }
        auto storage = _storageLookup.find(entry->Item);
        // Holding exactly the amount is enough: 100 stored meets a need of 100.
        available = storage != _storageLookup.end() && storage->second && storage->second->StoreItem() &&
                    storage->second->StoreItem()->Amount && storage->second->StoreItem()->Amount->Value() >= entry->Amount->Value();
    }
    return available;
}

void WorldState::StateLoaded() {
    auto* state = GameState();
    if (!state) throw ::Platform::InvalidOperationError("World " + ToString() + " has no game state");
    // Only an absent list is filled from the config; a saved empty list stays empty. It must be
    // ready before the units load, as the trade manager makes its trades from it.
    if (!_industryManagers) {
        _industryManagers.emplace();
        if (Config && Config->IndustryConfigs())
            for (const auto* industry : *Config->IndustryConfigs())
                _industryManagers->push_back(Models::Game::IndustryModelExtension::CreateRankManager(industry, *this));
    }
    // The order of the add calls is also the order in which units load and update: gold, trades,
    // rank, science, researchers, industries, producers, trophies.
    _units.clear();
    auto add = [this](const std::shared_ptr<IGameStateUnit>& unit) {
        if (unit) _units.push_back(unit);
    };
    add(GoldStorage());
    add(TradeManager);
    add(RankManager);
    add(ScienceManager);
    if (ScienceManager && ScienceManager->Researchers())
        for (const auto& researcher : *ScienceManager->Researchers()) add(researcher);
    for (const auto& manager : *_industryManagers) add(manager);
    for (const auto& manager : *_industryManagers)
        if (manager && manager->ProducingIndustries())
            for (const auto& producer : *manager->ProducingIndustries()) add(producer);
    add(TrophyStorage);

    _storageLookup.clear();
    for (const auto& unit : _units) {
        auto storage = std::dynamic_pointer_cast<Industries::IItemStorage>(unit);
        if (!storage || !storage->StoreItem()) continue;
        const auto* item = storage->StoreItem()->Item;
        // Items are keyed by address, and emplace never replaces an entry, so a second storage of
        // one item shows up as false. The throw comes before any unit has loaded, so no offline
        // time has been paid by then.
        if (!_storageLookup.emplace(item, storage).second)
            throw ::Platform::KeyNotFoundError("Duplicate storage for " + (item && item->Name ? *item->Name : std::string()));
    }

    // Measured once, so every unit gets the same gap: last update at 12:00:00 and clock at
    // 12:05:00 give 300 seconds to each.
    const double elapsed = (state->CurrentTime - _lastUpdate).TotalSeconds();
    for (const auto& unit : _units) unit->StateLoaded(elapsed);
    // A second pass, so that production starts only after all units, storages among them, have
    // loaded.
    for (const auto& manager : *_industryManagers)
        if (manager) manager->StartProduction(elapsed);
    // Moved last: if a unit throws, the old time stays and the gap is not lost.
    _lastUpdate = state->CurrentTime;
}

void WorldState::HandleUpdateState(double time) {
    for (const auto& unit : _units) unit->UpdateState(time);
    // Without this step the next load would count time already played as offline time and pay for
    // it again.
    if (GameState()) _lastUpdate = GameState()->CurrentTime;
}

void WorldState::HandleDestroy() {
    if (RankManager) RankManager->Destroy();
    if (ScienceManager) ScienceManager->Destroy();
}

std::shared_ptr<Industries::IItemStorage> WorldState::GetStorage(const Models::Game::Items::Item* item) const {
    auto found = _storageLookup.find(item);
    if (found != _storageLookup.end()) return found->second;
    ::Platform::Log::Error("Cannot find storage for " + (item ? item->ToString() : std::string("null")));
    return nullptr;
}

ItemAmountPtr WorldState::GetItemsCount(const Models::Game::Items::Item* item) const {
    if (auto storage = GetStorage(item)) return storage->StoreItem();
    // This amount belongs to no storage, so changing it alters no stock, while the one returned
    // above is the storage's own.
    return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(0));
}

Scripts::Utils::MathUtils::BigDouble WorldState::GetItemsCount(std::string_view itemId) const {
    // A full walk, since the lookup is keyed by item address and not by name. Its order is
    // unspecified, so names should be unique among stored items. An unknown name gives 0 without a
    // log entry.
    for (const auto& [item, storage] : _storageLookup)
        if (item && item->Name && *item->Name == itemId && storage && storage->StoreItem() && storage->StoreItem()->Amount)
            return storage->StoreItem()->Amount->Value();
    return Scripts::Utils::MathUtils::BigDouble::Zero;
}

void WorldState::PurchaseIndustryItem(const std::vector<ItemAmountPtr>& cost, const ItemAmountPtr& purchase) {
    for (const auto& entry : cost) {
        if (!entry || !entry->Amount) continue;
        // Looks the storage up directly, so a cost entry without one is skipped with no error
        // logged, unlike in GetStorage.
        auto found = _storageLookup.find(entry->Item);
        if (found != _storageLookup.end() && found->second) found->second->DecreaseStoredItem(entry->Amount->Value());
    }
    // The cost has been spent by now, whatever becomes of the purchase; callers that need a check
    // ask IsItemsAvailable beforehand.
    if (!purchase || !purchase->Amount) return;
    auto found = _storageLookup.find(purchase->Item);
    if (found == _storageLookup.end() || !found->second) return;
    found->second->IncreaseStoredItem(purchase->Amount->Value());
    ProducerPurchased.Raise();
}

std::shared_ptr<ProducingIndustry> WorldState::GetProductionByTarget(const Models::Game::Items::Item* demandItem) const {
    if (!_industryManagers || !demandItem) return nullptr;
    for (const auto& manager : *_industryManagers) {
        if (!manager || !manager->ProducingIndustries()) continue;
        for (const auto& producer : *manager->ProducingIndustries()) {
            const auto* config = producer ? producer->Config : nullptr;
            const auto* made = config && config->Production ? config->Production->Item : nullptr;
            if (made && made->Name == demandItem->Name) return producer;
        }
    }
    return nullptr;
}

std::shared_ptr<Industries::IndustryManager> WorldState::GetPreviousIndustryManager(const Industries::IndustryManager& manager) const {
    if (!_industryManagers) return nullptr;
    for (std::size_t i = 0; i < _industryManagers->size(); ++i)
        if ((*_industryManagers)[i].get() == &manager) return i == 0 ? nullptr : (*_industryManagers)[i - 1];
    return nullptr;
}

bool WorldState::IsMain() const {
    const auto* state = GameState();
    // The null check on Config matters: with no main world configured either, two nulls would
    // compare equal and a world without config would pass as the main one.
    return Config && state && state->Config && Config == state->Config->MainWorldConfig;
}

}  // namespace Logic::Game
