/*
 * Holds a researcher's state in plain reactive properties. The getters hand out read-only
 * references to the same properties that a test writes through the public fields, so a change is
 * seen without any further call. Nothing is computed from anything else: cards, needed cards,
 * level and lock move independently. The upgrade flag, cost, buff and targets are private and keep
 * their initial values.
 */
#pragma once

// FakeResearcher: a researcher whose cards, level, cards needed and lock a test sets directly.

#include <string>
#include <vector>

#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "rx/ReactiveProperty.h"

namespace Support {

class FakeResearcher final : public GameLogic::Modules::Researchers::IResearcher {
public:
    // With the defaults a test that only needs an identity passes just the id; rarity and mode
    // type are fixed from here on.
    explicit FakeResearcher(std::string id, Balance::Rarity rarity = Balance::Rarity::CommonCard,
                            Balance::ResearcherModeType modType = Balance::ResearcherModeType::GeneratorCritChance)
        : _id(id), _rarity(rarity), _modType(modType) {}

    const TypedEntities::ItemId& Id() const override { return _id; }
    const std::vector<TypedEntities::ItemId>& Targets() const override { return _targets; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override { return LevelValue; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return Locked; }
    // Stays false even when Cards reaches Needed, for example 10 of 10, since no method here
    // writes it.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return _canUpgrade; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const override { return Cards; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ToNextLevel() const override { return Needed; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradeCost() const override { return _cost; }
    Balance::ResearcherModeType ModType() const override { return _modType; }
    const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff>& Buff() const override {
        return _buff;
    }
    Balance::Rarity Rarity() const override { return _rarity; }
    // Shares the list behind Targets, which is never filled, so both come back empty.
    const std::vector<TypedEntities::ItemId>& ModItems() const override { return _targets; }
    // Reports failure and changes nothing; a test that wants a higher level sets LevelValue
    // itself.
    bool Upgrade() override { return false; }
    // The level is ignored: every level gives the same value-initialised buff.
    GameLogic::Modules::Researchers::ResearcherBuff GetBuffForLevel(TypedEntities::Level) const override { return {}; }

    // Declared with the writable type, whereas Level() exposes the read-only interface, so only
    // code that knows the fake can set it.
    Platform::Rx::ReactiveProperty<TypedEntities::Level> LevelValue{TypedEntities::Level(0)};
    Platform::Rx::ReactiveProperty<bool> Locked{false};
    Platform::Rx::ReactiveProperty<BigDouble> Cards{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<BigDouble> Needed{BigDouble(10.0)};

private:
    TypedEntities::ItemId _id;
    Balance::Rarity _rarity;
    Balance::ResearcherModeType _modType;
    std::vector<TypedEntities::ItemId> _targets;
    Platform::Rx::ReactiveProperty<bool> _canUpgrade{false};
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _cost{Balance::ItemQuantity()};
    Platform::Rx::ReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff> _buff{
        GameLogic::Modules::Researchers::ResearcherBuff()};
};

}  // namespace Support
