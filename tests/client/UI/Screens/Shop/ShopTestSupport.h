/*
 * Lets tests drive the shop by writing to reactive fields: the fakes hand out read-only views of
 * their own public properties, so a Set on a field reaches whatever subscribed through the
 * interface. Deal builds its item on Record and Gems, and FakeStoreModule wraps the deal generator
 * in a real researcher category. ShopWorld::MakeModel then joins such fakes with services resolved
 * from the world. A fake has to be passed in when the model or store is made; afterwards the test
 * keeps its own pointer and changes the fields.
 */
#pragma once

// What the shop's tests share: a free-chest generator and a card-shop deal generator driven by
// hand, a store whose researcher category follows that deal generator (other categories as given),
// deals, and ShopWorld: the shipped main world (ScreenTestWorld's shop option) with the shop model
// over it, a fake screen manager recording the dialogs, and an optional battle-pass module.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Store/ResearcherStoreItem.h"
#include "GameLogic/Modules/Store/ShopResearcherCategory.h"
#include "GameLogic/Modules/Store/ShopStaticCategory.h"
#include "GameLogic/Modules/Store/ShopTimeWrapCategory.h"
#include "GameLogic/Modules/Store/StaticStoreItem.h"
#include "GameLogic/Modules/Store/TimeWrapStoreItem.h"
#include "Modules/Offers/OfferPurchase.h"
#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "engine/GameObject.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace ShopTests {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TimeLeft = std::optional<TypedEntities::TimeStamp>;

// The getters return references to the fields below, so subscribers and the test share the same
// properties for the life of the fake. The fields are independent: setting available to 0 does not
// turn canTake off, and a test that needs both must set both.
class FakeFreeGachaGenerator final : public GameLogic::Modules::Store::IFreeGachaGenerator {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Price>& Price() const override { return price; }
    const Platform::Rx::IReadOnlyReactiveProperty<TimeLeft>& TimeToNext() const override { return timeToNext; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>& Current() const override { return current; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& AvailableCount() const override { return available; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTake() const override { return canTake; }
    // The comma operator counts the call first and then yields true, so taken goes from 0 to 1 on
    // the first call. Success is reported whatever canTake and available hold, and neither is
    // changed.
    bool Take() override { return ++taken, true; }
    void ReplaceGachaToScript() override {}

    Platform::Rx::ReactiveProperty<TypedEntities::Price> price{TypedEntities::Price()};
    Platform::Rx::ReactiveProperty<TimeLeft> timeToNext;
    Platform::Rx::ReactiveProperty<TypedEntities::ItemId> current{TypedEntities::ItemId("oak_chest")};
    Platform::Rx::ReactiveProperty<int> available{1};
    Platform::Rx::ReactiveProperty<bool> canTake{true};
    int taken = 0;
};

// Deals travel through items alone: a test replaces the whole list with one Set, which subscribers
// see as a single refresh.
class FakeResearcherGenerator final : public GameLogic::Modules::Store::IResearcherGenerator {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<ItemList>& Items() const override { return items; }
    // Returns a collection that nothing here fills, so code that reads deals this way sees none,
    // even after items has been set.
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem>>&
    ResearcherStoreItems() const override {
        return none;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TimeLeft>& NextTime() const override { return nextTime; }
    // Shares nextTime with NextTime, so one Set changes both and the two can't be given different
    // values.
    const Platform::Rx::IReadOnlyReactiveProperty<TimeLeft>& TimeToNext() const override { return nextTime; }

    Platform::Rx::ReactiveProperty<ItemList> items;
    Platform::Rx::ReactiveCollection<std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem>> none;
    // Starts with a value so that a category built over this fake has a time to show from the
    // beginning; the category tests expect these 3600 back from its timer.
    Platform::Rx::ReactiveProperty<TimeLeft> nextTime{TimeLeft(TypedEntities::TimeStamp(3600))};
};

// Sets just the four fields the shop tests depend on and leaves the rest of the record at its
// defaults. Price and rewards are taken by value and moved in, so the caller's copies stay
// untouched.
inline Balance::Store::StoreData Record(const std::string& id, Balance::Store::StoreItemType type, TypedEntities::Price price,
                                        std::vector<Balance::Rewards::RewardData> rewards) {
    Balance::Store::StoreData record;
    record.InternalId = TypedEntities::StoreItemId(id);
    record.ItemClass = type;
    record.Price = std::move(price);
    record.Rewards = std::move(rewards);
    return record;
}

// Fills the item-quantity part of the price and leaves the other two empty; Gems(10) is a price of
// 10 "hardcurrency".
inline TypedEntities::Price Gems(double amount) {
    return TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"), BigDouble(amount)), std::nullopt,
                                std::nullopt);
}

// A card-shop deal of `count` cards of `researcher`, without an internal id (as the card shop makes them).
inline std::shared_ptr<GameLogic::Modules::Store::IResearcherStoreItem> Deal(const std::string& researcher, double count,
                                                                            TypedEntities::Price price = Gems(10)) {
    // Each call allocates a new record and a new item, so two deals with the same researcher and
    // count are still different pointers. Tests rely on that when they compare an item with the
    // deal it came from.
    return std::make_shared<GameLogic::Modules::Store::ResearcherStoreItem>(std::make_shared<Balance::Store::StoreData>(
        Record("", Balance::Store::StoreItemType::Researcher, std::move(price),
               {{Balance::Rewards::RewardType::Researcher, researcher, BigDouble(count)}})));
}

// A store of the given categories whose deals follow `deals`; ApplyReward counts its calls.
class FakeStoreModule final : public GameLogic::Modules::Store::IStoreModule {
public:
    using StaticItems = std::vector<std::shared_ptr<GameLogic::Modules::Store::IStaticStoreItem>>;
    using TimeWrapItems = std::vector<std::shared_ptr<GameLogic::Modules::Store::ITimeWrapStoreItem>>;

    // The categories are built once and kept. A later change to the generator's items shows
    // through the researcher category, while the static and time-wrap lists are fixed from here
    // on.
    explicit FakeStoreModule(std::shared_ptr<FakeResearcherGenerator> deals, StaticItems statics = {}, TimeWrapItems skips = {})
        : _researchers(std::make_shared<GameLogic::Modules::Store::ShopResearcherCategory>(std::move(deals))),
          _statics(std::make_shared<GameLogic::Modules::Store::ShopStaticCategory>(statics)),
          _timeWrap(std::make_shared<GameLogic::Modules::Store::ShopTimeWrapCategory>(skips)) {}

    // Crystal, mana and gacha getters all return the one static category, so items passed as
    // statics appear in all three.
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticCrystalCategory() const override { return _statics; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticManaCategory() const override { return _statics; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const override { return _timeWrap; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticGachaCategory() const override { return _statics; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory>& ShopResearcherCategory() const override {
        return _researchers;
    }
    // There is no offer category in this store; a caller has to cope with null.
    std::shared_ptr<GameLogic::Modules::Store::IShopOfferCategory> ShopOfferCategory() const override { return nullptr; }
    const std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>>& BattlePassItem() const override { return _pass; }
    // Finds nothing for any id, even for items that were passed to the constructor; GetStoresItem
    // likewise returns an empty list for every type.
    std::shared_ptr<GameLogic::Modules::Store::IStoreItem> GetStoreItem(const TypedEntities::StoreItemId&) const override {
        return nullptr;
    }
    std::vector<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> GetStoresItem(Balance::Store::StoreItemType) const override {
        return {};
    }
    // Grants nothing and only notes the id. Both overloads append to the same list, so applied
    // keeps the order of calls across them.
    void ApplyReward(const GameLogic::Modules::Store::IStoreItem& item) override { applied.push_back(item.InternalId().ToString()); }
    void ApplyReward(const TypedEntities::StoreItemId& id) override { applied.push_back(id.ToString()); }

    std::vector<std::string> applied;

private:
    std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory> _researchers;
    std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory> _statics;
    std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> _timeWrap;
    // Never assigned, so BattlePassItem always returns an empty optional.
    std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> _pass;
};

// The shipped main world with the shop model bound to a fake screen manager. The model is made
// by MakeModel (with or without a battle pass, over the world's free chest and store or the given
// ones); ui records the dialogs it opens.
struct ShopWorld {
    using Kind = Support::ScreenTestWorld::Kind;

    // Both parameters go straight to the world: texts supplies the locale entries, templates
    // registers the view templates a test needs.
    explicit ShopWorld(Support::ScreenTestWorld::Locales texts = {}, const Support::ScreenTestWorld::Templates& templates = {})
        : world(Kind::Shop, texts, templates) {}

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return world.Resolve<T>();
    }

    // A null store or free chest is replaced by the world's own, but a null bpModule is passed on
    // as null and gives a shop without a battle pass. Each call makes a separate model, and the
    // caller owns it.
    std::shared_ptr<UI::Screens::Shop::ShopScreenModel> MakeModel(
        std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule = nullptr,
        std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGacha = nullptr,
        std::shared_ptr<GameLogic::Modules::Store::IStoreModule> store = nullptr) {
        namespace M = GameLogic::Modules;
        // Arguments may be evaluated in any order. That does no harm here, because each moved
        // parameter is tested and moved within a single argument.
        auto model = std::make_shared<UI::Screens::Shop::ShopScreenModel>(
            store ? std::move(store) : Resolve<M::Store::IStoreModule>(), Resolve<UI::Models::Managers::ICardDataFactory>(),
            Resolve<M::Researchers::IResearchersModule>(), Resolve<M::ITimeSkipModule>(),
            Resolve<UI::Models::Factories::DynamicModelsFactory>(), Resolve<Modules::Scenarios::IScenarioFactory>(),
            Resolve<M::Offers::IOfferModule>(), Resolve<UI::Screens::Offers::IOfferDataFactory>(),
            Resolve<Modules::Offers::OfferPurchase>(), std::move(bpModule),
            freeGacha ? std::move(freeGacha) : Resolve<M::Store::IFreeGachaGenerator>(),
            Resolve<NewLogic::Analytics::AnalyticsService>(), Resolve<Modules::Rewards::IRewardViewService>(),
            Resolve<::Utils::MessageBus::IMessageBus>());
        // Dialogs opened by the model go to the recording manager from here on. A test that wants
        // them really shown calls SetManager again with the world's manager.
        model->SetManager(ui->Self());
        return model;
    }

    Support::ScreenTestWorld world;
    // Initialized after world, as members follow their declaration order, so the object is created
    // once the world stands. The pointer does not own the component.
    Support::FakeUIManager* ui = &Platform::Engine::GameObject::Create("ShopDialogs").AddComponent<Support::FakeUIManager>();
};

}  // namespace ShopTests
