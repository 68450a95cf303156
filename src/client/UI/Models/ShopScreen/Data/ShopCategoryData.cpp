/*
 * Turns the shop module's raw item lists into lists of item data, one list per shop section. Each
 * constructor passes the game state and the module to the shared base, which refuses a null
 * module, and then fills _items from the section it needs. The crystal and time-skip categories
 * also subscribe to the module, so a later change refills the same vector and then raises
 * ContentUpdated. Those handlers capture this, and their subscriptions are kept in the base's
 * _disposableList.
 */
#include "UI/Models/ShopScreen/Data/ShopCategoryData.h"

#include <algorithm>

#include "UI/Core/UpdateProvider.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace UI::Models::ShopScreen::Data {

using Category = IShopModule::ShopCategory;

template <typename T>
ShopCategoryDataBase<T>::ShopCategoryDataBase(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule)
    : _gameState(std::move(gameState)), _shopModule(Platform::NotNull(std::move(shopModule), "shopModule")) {}

// Returns a reference into the module's own map, not a copy. A section that exists but holds no
// items is no error: it comes back as an empty list.
template <typename T>
const std::vector<const ShopItem*>& ShopCategoryDataBase<T>::Section(Category category, const char* missing) const {
    const auto& items = _shopModule->Items();
    const auto found = items.find(category);
    if (found == items.end()) throw Platform::InvalidOperationError(missing);
    return found->second;
}

// The template's constructor and Section are defined in this source file, so other files can link
// only to the instantiations listed here. A category over a new item type needs its own line.
template class ShopCategoryDataBase<ChestItemData>;
template class ShopCategoryDataBase<CrystalItemData>;
template class ShopCategoryDataBase<ManaItemData>;
template class ShopCategoryDataBase<ManagerItemData>;
template class ShopCategoryDataBase<TimeWrapData>;

namespace {

// A pack without a currency or an amount counts as 0, so amounts of 300, none and 80 sort as none,
// 80, 300.
double CurrencyAmount(const ShopItem& item) {
    return item.Currency && item.Currency->Amount ? item.Currency->Amount->Value().ToDouble() : 0.0;
}

}  // namespace

// The list is made once; this category does not subscribe to ShopItemsChanged.
ChestsCategoryData::ChestsCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule,
                                       ChestInfo onChestInfo)
    : ShopCategoryDataBase(std::move(gameState), std::move(shopModule)), _onChestInfo(std::move(onChestInfo)) {
    const auto& items = _shopModule->Items();
    const auto found = items.find(Category::Chests);
    if (found == items.end()) return;
    // Sorts a copy, because the module's list is const and keeps its store order.
    auto sorted = found->second;
    // The stable sort leaves packs of equal amount in store order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ShopItem* a, const ShopItem* b) { return CurrencyAmount(*a) < CurrencyAmount(*b); });
    for (const auto* item : sorted) {
        if (!item) continue;
        // The purchase action holds the module weakly, so it does not keep it alive; once the
        // module is gone, the action does nothing.
        std::weak_ptr<IShopModule> module = _shopModule;
        _items.push_back(std::make_shared<ChestItemData>(*item, *_shopModule, [module, item] {
            if (auto live = module.lock()) live->Purchase(*item, 1);
        }));
    }
}

CrystalsCategoryData::CrystalsCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule)
    : ShopCategoryDataBase(std::move(gameState), std::move(shopModule)) {
    // Runs before the subscription, so a missing section throws before any handler is registered.
    Rebuild();
    _disposableList += _shopModule->ShopItemsChanged().Subscribe([this] { Rebuild(); });
}

void CrystalsCategoryData::Rebuild() {
    // Fetched before the clear: if the section is missing, the throw leaves the old items in
    // place.
    const auto& section = Section(Category::Crystals, MissingError);
    _items.clear();
    for (const auto* item : section)
        if (item) _items.push_back(std::make_shared<CrystalItemData>(*item));
    // Raised only once the list is complete, so a listener that reads Items gets the new content.
    _contentUpdated.Raise();
}

ManaCategoryData::ManaCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule)
    : ShopCategoryDataBase(std::move(gameState), std::move(shopModule)) {
    for (const auto* item : Section(Category::ManaOrEfir, MissingError))
        if (item) _items.push_back(std::make_shared<ManaItemData>(*item));
}

ManagersCategoryData::ManagersCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule,
                                           ManagerItemData::ManagerInfo onManagerInfo)
    : ShopCategoryDataBase(std::move(gameState), std::move(shopModule)), _onManagerInfo(std::move(onManagerInfo)) {
    Update();
    _disposableList += _shopModule->ManagersChanged().Subscribe([this] { Update(); });
}

TimeWrapCategoryData::TimeWrapCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule)
    : ShopCategoryDataBase(std::move(gameState), std::move(shopModule)) {
    Rebuild();
    _disposableList += _shopModule->ShopItemsChanged().Subscribe([this] { Rebuild(); });
    // The earlier data walked its items on every logic update and did nothing with them.
    if (auto* provider = Core::UpdateProvider::Instance())
        _disposableList += provider->LogicUpdate().Subscribe([this] {
            for (const auto& item : _items) (void)item;
        });
}

void TimeWrapCategoryData::Rebuild() {
    const auto& section = Section(Category::TimeWrap, MissingError);
    _items.clear();
    for (const auto* item : section)
        if (item) _items.push_back(std::make_shared<TimeWrapData>(*item));
    _contentUpdated.Raise();
}

}  // namespace UI::Models::ShopScreen::Data
