#pragma once

// LockedData: what a locked generator row shows: the generator, the item whose amount unlocks it
// and that amount (the unlock condition's target, read once), and whether it is unlocked yet.

#include <memory>
#include <optional>

#include "GameLogic/Modules/Generators/Generator.h"
#include "rx/ReactiveProperty.h"

namespace UI::Screens::ProductionScreen {

class IGeneratorLockedData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IGeneratorLockedData() = default;
    virtual const TypedEntities::ItemId& SelfResource() const = 0;
    // Absent when the balance gives the generator no unlock item.
    virtual const std::optional<TypedEntities::ItemId>& RequiredResource() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const BigDouble& RequireAmount() const = 0;
};

class LockedData final : public IGeneratorLockedData {
public:
    // Throws ArgumentNullError for an empty generator; the generator must outlive it.
    explicit LockedData(std::shared_ptr<const GameLogic::Modules::Generators::Generator> generator);

    const TypedEntities::ItemId& SelfResource() const override { return _generator->Id(); }
    const std::optional<TypedEntities::ItemId>& RequiredResource() const override {
        return _generator->Status().UnlockResource();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override {
        return _generator->Status().IsUnlocked();
    }
    const BigDouble& RequireAmount() const override { return _requireAmount; }

private:
    std::shared_ptr<const GameLogic::Modules::Generators::Generator> _generator;
    BigDouble _requireAmount;
};

}  // namespace UI::Screens::ProductionScreen
