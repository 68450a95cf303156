/*
 * Works out how many units a tap on the buy button buys and hands that count to a callback. The
 * constructor subscribes to the inputs of the count, and a change in one of them runs Recalculate,
 * which calls ComputeBuyAmount and stores the result in two reactive properties. Purchase reads
 * the stored count and computes nothing itself.
 */
#include "UI/Screens/ProductionScreen/GeneratorProgressData.h"

#include <vector>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

namespace {

bool IsFinite(const BigDouble& value) { return !BigDouble::IsNaN(value) && !BigDouble::IsInfinity(value); }

}  // namespace

GeneratorProgressData::BuyAmount GeneratorProgressData::ComputeBuyAmount(
    Cost cost, const GameLogic::Modules::Resource::IResourceModule& resources, double multiplier) {
    // An empty list would pass the one-unit loop below and count as payable, so it is refused
    // first.
    if (cost.empty()) return {BigDouble(1.0), false};
    const BigDouble share(multiplier);
    std::optional<BigDouble> amount;
    bool affordable = false;
    for (const auto* entry : cost) {
        const auto& price = entry->Value();
        // Skipping a zero price also keeps it out of the division below.
        if (!IsFinite(price.Qty()) || !(price.Qty() > BigDouble::Zero)) continue;
        const BigDouble held = resources.GetFlatAmount(price.Resource());
        // With 57 held, a price of 5 and a multiplier of 0.5, 11 whole units can be paid, half is
        // 5.5, and k is 5.
        const BigDouble k = BigDouble::Floor(BigDouble::Floor(held / price.Qty()) * share);
        if (!IsFinite(k)) continue;
        if (!amount || *amount > k) {
            amount = k;
            affordable = k > BigDouble::Zero;
        }
    }
    // A winning count of 0 or 1, or no bounding entry, goes on to the one-unit check: 7 payable
    // units at 0.1 give 0, yet one unit can still be bought.
    if (amount && *amount > BigDouble::One) return {*amount, affordable};
    // One unit: whether its price can be paid in every item.
    for (const auto* entry : cost)
        if (!resources.CanSpend(entry->Value())) return {BigDouble(1.0), false};
    return {BigDouble(1.0), true};
}

GeneratorProgressData::GeneratorProgressData(std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                                             std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                                             const ReadOnly<double>& purchaseMultiplier, PurchaseCallback purchase,
                                             std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _generator(Platform::NotNull(std::move(generator), "generator")),
      _resourceModule(Platform::NotNull(std::move(resourceModule), "resourceModule")),
      _purchase(std::move(purchase)),
      _messageBus(Platform::NotNull(std::move(messageBus), "messageBus")),
      _priceTooltip(_generator, _resourceModule) {
    // The callbacks capture this, which is why the class cannot be copied and its destructor calls
    // Dispose.
    _disposableList += purchaseMultiplier.Subscribe([this](double multiplier) {
        _multiplier = multiplier;
        Recalculate();
    });
    _disposableList += _messageBus->Subscribe<GameLogic::Modules::Generators::GeneratorAmountChange>(
        [this](const GameLogic::Modules::Generators::GeneratorAmountChange& change) {
            if (change.Amount.Resource() != SelfId()) return;
            _amountChanged.Raise(change.Amount.Qty(), change.IsCrit, change.IsProduction);
        });
    for (const auto* entry : _generator->Cost()) {
        _disposableList += _resourceModule->GetResource(entry->Value().Resource()).Subscribe([this](const BigDouble&) {
            Recalculate();
        });
        // The price itself can change, so the entry is followed as well as the held amount;
        // Recalculate reads all inputs afresh, so repeated runs do no harm.
        _disposableList += entry->Subscribe([this](const Balance::ItemQuantity&) { Recalculate(); });
    }
}

void GeneratorProgressData::Recalculate() {
    const auto amount = ComputeBuyAmount(_generator->Cost(), *_resourceModule, _multiplier);
    _canPurchase.Set(amount.CanPurchase);
    _maxAmount.Set(amount.Count);
}

void GeneratorProgressData::Purchase() {
    // Calling an empty std::function would throw, so without a callback the tap does nothing.
    if (!_purchase) return;
    const BigDouble count = _maxAmount.Value();
    if (!IsFinite(count) || !(count >= BigDouble::One)) {
        Platform::EngineLog::Error("The buy button of " + SelfId().ToString() + " cannot buy " + count.ToString() +
                                   " units; nothing is bought");
        return;
    }
    _purchase(SelfId(), count);
}

}  // namespace UI::Screens::ProductionScreen
