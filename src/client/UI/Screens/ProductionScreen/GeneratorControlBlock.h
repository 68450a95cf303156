#pragma once

// GeneratorControlBlock: the produce and science controls of one generator row. State is Science
// while a science reward waits (even during a running cycle), else Produce while a cycle runs,
// else Normal. ProductionTime is the balance's cycle time before speed buffs, the time the row
// hides its produce button after a tap. The generator and the collector must outlive it; Dispose
// (also in the destructor) releases its subscriptions.

#include <memory>
#include <optional>

#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Science/IGeneratorScienceCollector.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

enum class ControlState { Normal = 0, Produce = 1, Science = 2 };

class IGeneratorControlBlockData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

    virtual const TypedEntities::ItemId& ProducerId() const = 0;
    // The soft currency: the science button's icon.
    virtual const TypedEntities::ItemId& SoftItem() const = 0;
    virtual const ReadOnly<ControlState>& State() const = 0;
    virtual const ReadOnly<TypedEntities::TimeStamp>& ProductionTime() const = 0;
    virtual const ReadOnly<float>& ScienceProgress() const = 0;
    // The number owned.
    virtual const ReadOnly<BigDouble>& ResourceAmount() const = 0;
    // The science reward waiting; absent while none waits.
    virtual const ReadOnly<std::optional<BigDouble>>& ScienceToCollect() const = 0;
    virtual void StartProduce() = 0;
    virtual void CollectScience() = 0;
};

class GeneratorControlBlock final : public IGeneratorControlBlockData {
public:
    // Throws ArgumentNullError for an empty generator.
    GeneratorControlBlock(TypedEntities::ItemId softItem, std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                          GameLogic::Modules::Science::IGeneratorScienceCollector& collector);
    GeneratorControlBlock(const GeneratorControlBlock&) = delete;
    GeneratorControlBlock& operator=(const GeneratorControlBlock&) = delete;
    ~GeneratorControlBlock() override { Dispose(); }

    const TypedEntities::ItemId& ProducerId() const override { return _generator->Id(); }
    const TypedEntities::ItemId& SoftItem() const override { return _softItem; }
    const ReadOnly<ControlState>& State() const override { return _state; }
    const ReadOnly<TypedEntities::TimeStamp>& ProductionTime() const override { return _productionTime; }
    const ReadOnly<float>& ScienceProgress() const override { return _collector->ProgressToNextReward(); }
    const ReadOnly<BigDouble>& ResourceAmount() const override { return _generator->Amount(); }
    const ReadOnly<std::optional<BigDouble>>& ScienceToCollect() const override { return _scienceToCollect; }
    // Starts a cycle of a generator that is not automated; an automated one is left alone.
    void StartProduce() override;
    void CollectScience() override { _collector->Collect(); }
    void Dispose() override { _disposableList.Dispose(); }

private:
    void RefreshState();

    TypedEntities::ItemId _softItem;
    std::shared_ptr<GameLogic::Modules::Generators::Generator> _generator;
    GameLogic::Modules::Science::IGeneratorScienceCollector* _collector;
    Platform::Rx::ReactiveProperty<ControlState> _state{ControlState::Normal};
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _productionTime;
    Platform::Rx::ReactiveProperty<std::optional<BigDouble>> _scienceToCollect;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
