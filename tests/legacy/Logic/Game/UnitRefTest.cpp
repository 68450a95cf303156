/*
 * Checks the reference one unit keeps to another: an id with the state to look it up in, resolved
 * on use and remembered only weakly. Comparing, hashing and saving use the id alone, while
 * resolving depends on the state and on the requested type. The tests take a reference through its
 * life, from empty over unresolved and resolved to outliving its unit or its state.
 */
#include "Logic/Game/UnitRef.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "Logic/Game/ProtoUnitRefConverter.h"
#include "ProbeUnit.h"

namespace {

using LegacyTests::OtherUnit;
using LegacyTests::ProbeUnit;
using Logic::Game::GameState;
using Logic::Game::UnitRef;

TEST(UnitRefTest, AnEmptyReferenceIsInvalid) {
    UnitRef<ProbeUnit> none;
    // A reference made from a null pointer has to behave just like a default one: both carry id 0,
    // as the error text shows.
    UnitRef<ProbeUnit> fromNull{std::shared_ptr<ProbeUnit>()};
    for (const auto& ref : {none, fromNull}) {
        EXPECT_FALSE(ref.IsValid());
        EXPECT_EQ(ref.ToString(), "Invalid");
        EXPECT_EQ(ref.UnitOrDefault(), nullptr);
        try {
            // Unit() throws where UnitOrDefault() returns null, so it suits only places where the
            // unit must exist.
            ref.Unit();
            FAIL();
        } catch (const Platform::InvalidOperationError& e) {
            EXPECT_EQ(e.Message(), "Failed to get unit: 0");
        }
    }
}

TEST(UnitRefTest, EqualityAndHashAreTheIds) {
    auto first = std::make_shared<GameState>();
    auto second = std::make_shared<GameState>();
    // The state takes no part in the comparison. References from different states with the same id
    // are equal, so a set should not mix states.
    EXPECT_EQ(UnitRef<ProbeUnit>(7, first), UnitRef<ProbeUnit>(7, second));
    EXPECT_FALSE(UnitRef<ProbeUnit>(7, first) == UnitRef<ProbeUnit>(8, first));
    // The id is 2^32 + 5 and the hash keeps its low 32 bits, 5. Folding both halves with xor would
    // give 4. Ids 2^32 apart therefore share a hash but are still unequal.
    EXPECT_EQ(UnitRef<ProbeUnit>(0x100000005LL, first).GetHashCode(), 5);
    std::unordered_set<UnitRef<ProbeUnit>> set{UnitRef<ProbeUnit>(7, first), UnitRef<ProbeUnit>(7, second)};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(Logic::Game::ProtoUnitRefConverter().GetFieldType(), typeid(std::int64_t)) << "saved as the id alone";
}

TEST(UnitRefTest, ResolvesLateWeaklyAndByType) {
    auto state = std::make_shared<GameState>();
    // The reference exists before its unit does, as can happen while a save is being read.
    UnitRef<ProbeUnit> ref(3, state);
    EXPECT_EQ(ref.UnitOrDefault(), nullptr);
    EXPECT_EQ(ref.ToString(), "3");
    // Creates the unit under the id the reference already carries. The failed lookup above must
    // not have been remembered.
    auto unit = ProbeUnit::Read(*state, 3);
    EXPECT_EQ(ref.Unit(), unit) << "tried again on the next call";
    EXPECT_EQ(ref.ToString(), "Id:3, Type:ProbeUnit");

    // The cache does not keep the unit alive: once destroyed and dropped it no longer resolves.
    std::weak_ptr<ProbeUnit> watch = unit;
    unit->Destroy();
    unit.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(ref.UnitOrDefault(), nullptr);

    auto other = OtherUnit::Create(*state);
    // A unit of another type under the id is an error, not a missing unit, so even UnitOrDefault
    // throws.
    EXPECT_THROW(UnitRef<ProbeUnit>(other->Id(), state).UnitOrDefault(), Platform::InvalidCastError);

    UnitRef<OtherUnit> outlived(other);
    EXPECT_EQ(outlived.UnitOrDefault(), other);
    // Both owners are let go, the local pointer and the state. The reference may keep neither
    // alive nor follow a dangling pointer to them.
    other.reset();
    state.reset();
    EXPECT_EQ(outlived.UnitOrDefault(), nullptr) << "a reference outliving its state resolves to nothing";
}

}  // namespace
