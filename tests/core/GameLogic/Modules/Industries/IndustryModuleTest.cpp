/*
 * Exercises the module that turns balance rows into industries and finds them by id, by produced
 * resource or at random among the unlocked ones. The fixture shares its table and world with the
 * module it makes, so a test edits the rows or the saved unlocked set first and calls Make
 * afterwards. Lookups fail in different ways: an unknown id throws, while an unknown resource
 * gives null.
 */
#include "GameLogic/Modules/Industries/IndustryModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/Modules/Industries/IndustryTestWorld.h"
#include "errors/Error.h"
#include "random/RandomEngine.h"

namespace {

using GameLogic::Modules::Industries::IndustryModule;
using TypedEntities::ItemId;
using World = CoreTests::IndustryTestWorld;

struct IndustryModuleTest : ::testing::Test {
    World world;
    // Forge and smithy both produce iron, which gives the lookup by resource a tie that balance
    // order must settle.
    std::shared_ptr<std::vector<Balance::IndustryData>> table = std::make_shared<std::vector<Balance::IndustryData>>(
        std::vector{World::Industry("farm", "wheat", std::nullopt), World::Industry("forge", "iron", 50),
                    World::Industry("smithy", "iron", 80)});

    std::unique_ptr<IndustryModule> Make() {
        return std::make_unique<IndustryModule>(table, world.conditions, world.wrap, world.resources);
    }
};

TEST_F(IndustryModuleTest, HoldsTheIndustriesInBalanceOrder) {
    auto module = Make();
    EXPECT_EQ(module->Industries(), (std::vector{ItemId("farm"), ItemId("forge"), ItemId("smithy")}));
    EXPECT_EQ(module->GetIndustry(ItemId("FORGE")).Id(), ItemId("forge"));
    EXPECT_EQ(module->GetIndustryForResource(ItemId("iron"))->Id(), ItemId("forge"));  // the first
    EXPECT_EQ(module->GetIndustryForResource(ItemId("gold")), nullptr);
    try {
        module->GetIndustry(ItemId("mill"));
        FAIL() << "expected a KeyNotFoundError";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_EQ(std::string(error.what()), "No industry with id mill");
    }
}

TEST_F(IndustryModuleTest, ARandomUnlockedIndustryIsAlwaysAnUnlockedOne) {
    world.unlocked->insert(ItemId("farm"));
    world.unlocked->insert(ItemId("smithy"));
    auto module = Make();
    // The fixed seed makes the 50 draws the same on each run. They must cover both unlocked
    // industries and never give the forge, which stays locked.
    Platform::RandomEngine::Seed(7);
    std::set<ItemId> picked;
    for (int i = 0; i < 50; ++i) picked.insert(module->GetRandomUnlockedIndustry().Id());
    EXPECT_EQ(picked, (std::set{ItemId("farm"), ItemId("smithy")}));
}

TEST_F(IndustryModuleTest, NoUnlockedIndustryToPickFails) {
    auto module = Make();
    EXPECT_THROW(module->GetRandomUnlockedIndustry(), Platform::IndexOutOfRangeError);
}

TEST_F(IndustryModuleTest, TwoIndustriesWithOneIdAreRefused) {
    // "Farm" equals the "farm" already in the table, because ids ignore case, so building the
    // module throws.
    table->push_back(World::Industry("Farm", "wheat", std::nullopt));
    EXPECT_THROW(Make(), Platform::ArgumentError);
}

TEST_F(IndustryModuleTest, AnAbsentTableHoldsNoIndustry) {
    table = nullptr;
    EXPECT_TRUE(Make()->Industries().empty());
}

TEST_F(IndustryModuleTest, DisposeReleasesTheConditionsOfEveryIndustry) {
    using Balance::ConditionType;
    // Both lists are filled because an industry without conditions counts as visible from the
    // start, and the checks below would then fail.
    for (auto& row : *table) {
        row.VisibleConditions = {World::Condition(ConditionType::ResourceQuantity, "gold", 10)};
        row.InteractableConditions = {World::Condition(ConditionType::ResourceQuantity, "cash", 5)};
    }
    auto module = Make();
    module->Dispose();
    // The amounts reach the thresholds of 10 and 5 only after Dispose. A condition still listening
    // would turn satisfied here and set its flag to true.
    world.resources->SetAmount(ItemId("gold"), Scripts::Utils::MathUtils::BigDouble(10));
    world.resources->SetAmount(ItemId("cash"), Scripts::Utils::MathUtils::BigDouble(5));
    for (const ItemId& id : module->Industries()) {
        EXPECT_FALSE(module->GetIndustry(id).IsVisible().Value()) << id.ToString();
        EXPECT_FALSE(module->GetIndustry(id).CanInteractWith().Value()) << id.ToString();
    }
}

}  // namespace
