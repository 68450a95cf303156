#pragma once

// GeneratorProgressData: the production values of one generator row and its buy button. It
// follows the generator's own reactive values, announces every change of this generator's count
// (AmountChanged: amount, isCrit, isProduction) from the world's GeneratorAmountChange messages,
// and keeps the buy amount (MaxAmount, CanPurchase) up to date with the buy-amount multiplier,
// the held amount of every cost item and every cost entry.
//
// Buy amount (ComputeBuyAmount): for each cost entry the whole number of units the held amount
// pays, times the multiplier, rounded down; the smallest such count wins. An entry bounds the
// count only when its price is finite and above 0 and its count finite, so a free cost item or an
// infinite held amount never makes the count infinite. A winning count above 1 is bought as it is;
// otherwise a tap buys one unit when one unit can be paid in every item. An empty cost list buys
// nothing. MaxAmount is never infinite and never below 1.
//
// The generator, the resource module, the multiplier and the bus must outlive it; Dispose (also
// in the destructor) releases every subscription.

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Screens/ProductionScreen/GeneratorPriceTooltipData.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IGenerationProgressData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using TimeStamp = TypedEntities::TimeStamp;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;
    // amount (negative when the generator was spent as a cost), isCrit, isProduction.
    using AmountChangedEvent = Platform::Rx::Event<BigDouble, bool, bool>;

    virtual const TypedEntities::ItemId& SelfId() const = 0;
    virtual const TypedEntities::ItemId& GeneratedResource() const = 0;
    virtual AmountChangedEvent& AmountChanged() = 0;
    virtual const ReadOnly<TimeStamp>& ProducingTime() const = 0;
    virtual const ReadOnly<TimeStamp>& LeftTime() const = 0;
    virtual const ReadOnly<bool>& IsProduction() const = 0;
    virtual const ReadOnly<double>& Progress() const = 0;
    virtual const ReadOnly<BigDouble>& MaxAmount() const = 0;
    virtual const ReadOnly<Balance::ItemQuantity>& ProduceAmount() const = 0;
    virtual const ReadOnly<Balance::ItemQuantity>& ProductionPerSecond() const = 0;
    virtual const ReadOnly<bool>& CanPurchase() const = 0;
    virtual const ReadOnly<bool>& IsFast() const = 0;
    virtual const GeneratorPriceTooltipData& PriceTooltip() const = 0;
    virtual void Purchase() = 0;
};

class GeneratorProgressData final : public IGenerationProgressData {
public:
    using PurchaseCallback = std::function<void(const TypedEntities::ItemId&, BigDouble)>;
    using Cost = std::span<const ReadOnly<Balance::ItemQuantity>* const>;

    struct BuyAmount {
        BigDouble Count;
        bool CanPurchase = false;
    };
    // The buy amount of `cost` at `multiplier` (0 one unit, 0.1, 0.5, 1 all that can be paid).
    static BuyAmount ComputeBuyAmount(Cost cost, const GameLogic::Modules::Resource::IResourceModule& resources,
                                      double multiplier);

    // Throws ArgumentNullError for an empty generator, resource module or bus; an unknown cost
    // item fails as IResourceModule::GetResource does.
    GeneratorProgressData(std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                          std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                          const ReadOnly<double>& purchaseMultiplier, PurchaseCallback purchase,
                          std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    GeneratorProgressData(const GeneratorProgressData&) = delete;
    GeneratorProgressData& operator=(const GeneratorProgressData&) = delete;
    ~GeneratorProgressData() override { Dispose(); }

    const TypedEntities::ItemId& SelfId() const override { return _generator->Id(); }
    const TypedEntities::ItemId& GeneratedResource() const override { return _generator->ProducingResourceId(); }
    AmountChangedEvent& AmountChanged() override { return _amountChanged; }
    const ReadOnly<TimeStamp>& ProducingTime() const override { return _generator->ProducingTime(); }
    const ReadOnly<TimeStamp>& LeftTime() const override { return _generator->LeftTime(); }
    // Never given a value; kept for the views that may show a cycle's clock times.
    const ReadOnly<std::optional<TimeStamp>>& StartTime() const { return _startTime; }
    const ReadOnly<std::optional<TimeStamp>>& EndTime() const { return _endTime; }
    const ReadOnly<bool>& IsProduction() const override { return _generator->IsProduction(); }
    const ReadOnly<double>& Progress() const override { return _generator->Progress(); }
    const ReadOnly<BigDouble>& MaxAmount() const override { return _maxAmount; }
    const ReadOnly<Balance::ItemQuantity>& ProduceAmount() const override { return _generator->ProductionAmount(); }
    const ReadOnly<Balance::ItemQuantity>& ProductionPerSecond() const override {
        return _generator->ProductionPerSecond();
    }
    const ReadOnly<bool>& CanPurchase() const override { return _canPurchase; }
    const ReadOnly<bool>& IsFast() const override { return _generator->IsFast(); }
    const GeneratorPriceTooltipData& PriceTooltip() const override { return _priceTooltip; }

    // Hands (SelfId, MaxAmount) to the purchase callback. It does not look at CanPurchase (the row
    // does); a count that is not a finite number of at least 1 is logged and not handed on.
    void Purchase() override;
    void Dispose() override { _disposableList.Dispose(); }

private:
    void Recalculate();

    std::shared_ptr<GameLogic::Modules::Generators::Generator> _generator;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    PurchaseCallback _purchase;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    double _multiplier = 0.0;
    AmountChangedEvent _amountChanged{"AmountChanged"};
    Platform::Rx::ReactiveProperty<std::optional<TimeStamp>> _startTime;
    Platform::Rx::ReactiveProperty<std::optional<TimeStamp>> _endTime;
    Platform::Rx::ReactiveProperty<BigDouble> _maxAmount{BigDouble(1.0)};
    Platform::Rx::ReactiveProperty<bool> _canPurchase{false};
    GeneratorPriceTooltipData _priceTooltip;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
