#pragma once

// The kingdom screen's test data: trades and a kingdom whose values the tests set.

#include <memory>
#include <vector>

#include "Logic/Models/Game/Kingdom/IKingdomData.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace KingdomTests {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// A trade of `item` paying "crowns"; Collect pays the target: the bonus doubles, the target
// triples, the trade can no longer be made.
class FakeTrade final : public Logic::Models::Game::Kingdom::ITradeItemData {
public:
    // In the initialisers the inner names are the parameters, not the members, so each member is
    // set from its argument.
    explicit FakeTrade(const char* item, double target = 100.0) : item(item), target(BigDouble(target)) {}
    const TypedEntities::ItemId& IndustryItemId() const override { return item; }
    const TypedEntities::ItemId& PrimaryResourceId() const override { return primary; }
    const ReadOnly<bool>& CanCollect() const override { return canCollect; }
    const ReadOnly<BigDouble>& CurrentBonus() const override { return bonus; }
    const ReadOnly<BigDouble>& Target() const override { return target; }
    const ReadOnly<float>& Progress() const override { return progress; }
    void Collect() override {
        // Counted before the check, so a second call from a doubled listener still shows, although
        // the first call has already cleared canCollect.
        ++collects;
        if (!canCollect.Value()) return;
        bonus.Set(bonus.Value() * BigDouble(2.0));
        target.Set(target.Value() * BigDouble(3.0));
        // Set after the bonus and the target, so an observer of this flag already finds the new
        // values: 5 and 100 have become 10 and 300.
        canCollect.Set(false);
        progress.Set(0.0f);
    }
    void Dispose() override {}

    TypedEntities::ItemId item;
    TypedEntities::ItemId primary{"crowns"};
    Platform::Rx::ReactiveProperty<bool> canCollect{false};
    Platform::Rx::ReactiveProperty<BigDouble> bonus{BigDouble(5.0)};
    Platform::Rx::ReactiveProperty<BigDouble> target;
    Platform::Rx::ReactiveProperty<float> progress{0.4f};
    int collects = 0;
};

class FakeKingdom final : public Logic::Models::Game::Kingdom::IKingdomData {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& PrimaryProduction() const override { return production; }
    const TypedEntities::ItemId& PrimaryItemId() const override { return primary; }
    const TradeItemList& TradeItems() const override { return trades; }
    void OnShop() override { ++shops; }

    // Adds `count` trades "trade0".."trade<count-1>" and returns them.
    std::vector<std::shared_ptr<FakeTrade>> AddTrades(int count) {
        // Keeps the concrete type so that tests can set the trades' values; the kingdom's list
        // shares the same objects through their interface.
        std::vector<std::shared_ptr<FakeTrade>> added;
        for (int i = 0; i < count; ++i) {
            // Numbered by the size of the list, so later calls continue: AddTrades(2) after
            // AddTrades(3) makes "trade3" and "trade4".
            added.push_back(std::make_shared<FakeTrade>(("trade" + std::to_string(trades.Count())).c_str()));
            // Trades are added one by one, so a bound screen sees the list change once per trade.
            trades.Add(added.back());
        }
        return added;
    }

    Platform::Rx::ReactiveProperty<BigDouble> production{BigDouble(12.0)};
    TypedEntities::ItemId primary{"crowns"};
    Platform::Rx::ReactiveCollection<std::shared_ptr<Logic::Models::Game::Kingdom::ITradeItemData>> trades;
    int shops = 0;
};

}  // namespace KingdomTests
