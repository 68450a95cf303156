/*
 * Follows units through a GameState registry: creation, destruction, reading back under a saved
 * id, parent references and ordering. The fixture gives a test its own fresh state, and ProbeUnit
 * counts the calls of its destroy hook. A unit read back is given its state first and its id
 * second, because setting the id is what makes GetUnit find it.
 */
#include "Logic/Game/GameStateUnit.h"

#include <gtest/gtest.h>

#include "ProbeUnit.h"

namespace {

using LegacyTests::ProbeUnit;
using Logic::Game::GameState;
using Logic::Game::IGameStateUnit;
using Logic::Game::UnitRef;

struct GameStateUnitTest : ::testing::Test {
    std::shared_ptr<GameState> State = std::make_shared<GameState>();
};

TEST_F(GameStateUnitTest, DestroyRunsTheHookOnceAndUnregisters) {
    auto unit = ProbeUnit::Create(*State);
    unit->Destroy();
    EXPECT_EQ(unit->Destroyed, 1);
    EXPECT_TRUE(unit->IsDestroyed());
    EXPECT_EQ(State->GetUnit<ProbeUnit>(unit->Id(), false), nullptr);
    try {
        // A second Destroy has to throw before it reaches the hook, so the counter checked after
        // the catch is still 1.
        unit->Destroy();
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Unit 1(ProbeUnit) is already destroyed!");
    }
    EXPECT_EQ(unit->Destroyed, 1);
    EXPECT_EQ(unit->ToString(), "Id:1, Type:ProbeUnit");
}

TEST_F(GameStateUnitTest, AUnitSavedAsDestroyedLeavesTheRegistryAfterReading) {
    auto unit = std::make_shared<ProbeUnit>();
    unit->SetGameState(State.get());
    // Setting the id registers the unit even with this flag up; it is Deserialized that takes it
    // out again.
    unit->_destroyed = true;
    unit->SetId(4);
    EXPECT_NE(State->GetUnit<ProbeUnit>(4, false), nullptr);
    unit->Deserialized();
    EXPECT_EQ(State->GetUnit<ProbeUnit>(4, false), nullptr);
    EXPECT_EQ(unit->Destroyed, 0) << "no destroy hook for a unit read as destroyed";

    // A refused duplicate that is destroyed does not unregister the unit holding its id.
    auto holder = ProbeUnit::Read(*State, 6);
    auto duplicate = std::make_shared<ProbeUnit>();
    duplicate->SetGameState(State.get());
    EXPECT_THROW(duplicate->SetId(6), Platform::ArgumentError);
    duplicate->Destroy();
    EXPECT_EQ(State->GetUnit<ProbeUnit>(6), holder);
}

TEST_F(GameStateUnitTest, ParentTravelsAsItsIdAndResolvesOnceRegistered) {
    auto parent = ProbeUnit::Create(*State);
    auto child = ProbeUnit::Create(*State, parent);
    EXPECT_EQ(child->_parent.UnitId(), parent->Id());
    EXPECT_EQ(child->Parent(), parent);

    // Read back into another state: the child's reference comes before the parent registers.
    auto loaded = std::make_shared<GameState>();
    auto readChild = std::make_shared<ProbeUnit>();
    readChild->SetGameState(loaded.get());
    // The reference holds an id and a state, so Parent() gives null until a unit with that id
    // registers there, then finds it without being set again.
    readChild->_parent = UnitRef<IGameStateUnit>(child->_parent.UnitId(), loaded);
    readChild->SetId(child->Id());
    EXPECT_EQ(readChild->Parent(), nullptr);
    auto readParent = ProbeUnit::Read(*loaded, parent->Id());
    EXPECT_EQ(readChild->Parent(), readParent);
}

TEST_F(GameStateUnitTest, ComparesByPriorityThenId) {
    auto a = ProbeUnit::Read(*State, 8);
    auto b = ProbeUnit::Read(*State, 2);
    EXPECT_GT(a->CompareTo(*b), 0);
    // With equal priorities the ids decide, 8 after 2; a priority of -1 then puts the unit with id
    // 8 first.
    a->SetPriority(-1);
    EXPECT_LT(a->CompareTo(*b), 0);
    EXPECT_EQ(a->CompareTo(*a), 0);
}

}  // namespace
