#pragma once

// The categories of the earlier shop data model, each over one section of IShopModule's items:
//   ChestsCategoryData (Chests): sorted by the currency amount, smallest first; an item's purchase
//   buys one through the shop module.
//   CrystalsCategoryData (Crystals), TimeWrapCategoryData (TimeWrap): in store order, made again
//   when the shop module raises ShopItemsChanged.
//   ManaCategoryData (ManaOrEfir): in store order.
//   ManagersCategoryData (Managers): no items; its update (at construction and on
//   ManagersChanged) only raises ContentUpdated; its timer is the module's ManagersUpdateTime.
// A missing section fails the construction: "No crystals data", "No mana data", "No time wrap
// data" (InvalidOperationError). A missing chests section gives no chests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/GameState.h"
#include "UI/Models/ShopScreen/Data/ShopItemData.h"
#include "rx/Event.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Models::ShopScreen::Data {

using TimerProperty = Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>;

template <typename T>
class IShopCategoryData {
public:
    virtual ~IShopCategoryData() = default;
    virtual Platform::Rx::Event<>& ContentUpdated() = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Header() const = 0;
    virtual const std::vector<std::shared_ptr<T>>& Items() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& BottomText() const = 0;
    virtual const TimerProperty& Timer() const = 0;
};

// What the categories share: the texts (never set up), the timer and the items.
template <typename T>
class ShopCategoryDataBase : public IShopCategoryData<T> {
public:
    Platform::Rx::Event<>& ContentUpdated() override { return _contentUpdated; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Header() const override { return _header; }
    const std::vector<std::shared_ptr<T>>& Items() const override { return _items; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& BottomText() const override { return _bottomText; }
    const TimerProperty& Timer() const override { return _timer; }

protected:
    ShopCategoryDataBase(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule);
    // The section's items; InvalidOperationError with `missing` when the module has no such section.
    const std::vector<const ShopItem*>& Section(IShopModule::ShopCategory category, const char* missing) const;

    std::shared_ptr<Logic::Game::GameState> _gameState;
    std::shared_ptr<IShopModule> _shopModule;
    std::vector<std::shared_ptr<T>> _items;
    Platform::Rx::Event<> _contentUpdated{"ContentUpdated"};
    Platform::Rx::ReactiveProperty<std::string> _header{std::string()};
    Platform::Rx::ReactiveProperty<std::string> _bottomText{std::string()};
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _timer{std::nullopt};
    Platform::Rx::DisposableList _disposableList;
};

class ChestsCategoryData final : public ShopCategoryDataBase<ChestItemData> {
public:
    using ChestInfo = std::function<void(const ShopItem&)>;
    ChestsCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule, ChestInfo onChestInfo);

private:
    ChestInfo _onChestInfo;
};

class CrystalsCategoryData final : public ShopCategoryDataBase<CrystalItemData> {
public:
    static constexpr const char* MissingError = "No crystals data";
    CrystalsCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule);

private:
    void Rebuild();
};

class ManaCategoryData final : public ShopCategoryDataBase<ManaItemData> {
public:
    static constexpr const char* MissingError = "No mana data";
    ManaCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule);
};

class ManagersCategoryData final : public ShopCategoryDataBase<ManagerItemData> {
public:
    ManagersCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule,
                         ManagerItemData::ManagerInfo onManagerInfo);
    const TimerProperty& Timer() const override { return _shopModule->ManagersUpdateTime(); }

private:
    void Update() { _contentUpdated.Raise(); }
    ManagerItemData::ManagerInfo _onManagerInfo;
};

class TimeWrapCategoryData final : public ShopCategoryDataBase<TimeWrapData> {
public:
    static constexpr const char* MissingError = "No time wrap data";
    TimeWrapCategoryData(std::shared_ptr<Logic::Game::GameState> gameState, std::shared_ptr<IShopModule> shopModule);

private:
    void Rebuild();
};

}  // namespace UI::Models::ShopScreen::Data
