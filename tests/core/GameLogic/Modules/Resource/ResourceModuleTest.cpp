/*
 * Checks that a resource module merges a shared and a world storage into one set of amounts, tells
 * subscribers about changes and writes them back to the storage each id came from. The fixture
 * keeps both storages and the resource table by pointer, so a test can prepare them before Make
 * and read the written amounts afterwards. Amounts are compared exactly, since the tolerant
 * equality would hide small losses on large numbers. Other tests cover unknown ids, spending
 * lists, reset, disposal and absent inputs.
 */
#include "GameLogic/Modules/Resource/ResourceModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "log/Log.h"

namespace {

using GameLogic::Modules::Resource::ResourceModule;
using PlayerState::Resource::CommonResourceStorage;
using PlayerState::Resource::ResourceStorage;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

ItemId Id(const char* text) { return ItemId(text); }

// Exact comparison; BigDouble's == is tolerant.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// The flag decides whether Reset sets the amount to zero.
Balance::ResourceData Resource(const char* id, bool resettable = false) {
    Balance::ResourceData data;
    data.Id = Id(id);
    data.Resettable = resettable;
    return data;
}

struct ResourceModuleTest : ::testing::Test {
    std::shared_ptr<CommonResourceStorage> common = std::make_shared<CommonResourceStorage>();
    std::shared_ptr<ResourceStorage> world = std::make_shared<ResourceStorage>();
    // Gold and wood are resettable and live in the world storage; hardcurrency is not and lives in
    // the common one.
    std::shared_ptr<std::vector<Balance::ResourceData>> table = std::make_shared<std::vector<Balance::ResourceData>>(
        std::vector{Resource("gold", true), Resource("hardcurrency"), Resource("wood", true)});

    ResourceModuleTest() {
        (*common)[Id("hardcurrency")] = BigDouble(5);
        (*world)[Id("gold")] = BigDouble(100);
        (*world)[Id("wood")] = BigDouble(3);
    }

    // Amounts are taken from the storages at this point, so starting values must be set before the
    // call.
    std::unique_ptr<ResourceModule> Make() { return std::make_unique<ResourceModule>(common, world, table); }

    // Counts what a subscriber of the resource receives after subscribing.
    static std::shared_ptr<std::vector<BigDouble>> Watch(ResourceModule& module, const char* id,
                                                         Platform::Rx::DisposableList& subscriptions) {
        // Shared between the handler and the test, so the list stays valid for as long as either
        // one holds it.
        auto seen = std::make_shared<std::vector<BigDouble>>();
        subscriptions += module.GetResource(Id(id)).Subscribe([seen](const BigDouble& v) { seen->push_back(v); });
        seen->clear();  // the current value arrives inside Subscribe
        return seen;
    }
};

TEST_F(ResourceModuleTest, SpendAddAndSetWriteEveryChangeIntoTheStorage) {
    auto module = Make();
    Platform::Rx::DisposableList subscriptions;
    auto seen = Watch(*module, "gold", subscriptions);

    // A refused spend changes nothing and notifies nobody, which is why one entry is expected
    // after the successful spend that follows.
    EXPECT_FALSE(module->TrySpend(Id("gold"), BigDouble(101)));
    EXPECT_TRUE(Same(module->GetFlatAmount(Id("gold")), BigDouble(100)));
    // Spending the whole amount is allowed: 100 of 100 leaves 0.
    EXPECT_TRUE(module->TrySpend(Id("gold"), BigDouble(100)));
    EXPECT_TRUE(Same(module->GetFlatAmount(Id("gold")), BigDouble(0)));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(0)));

    module->AddAmount(Id("gold"), BigDouble(-5));  // dropped silently
    EXPECT_EQ(seen->size(), 1u);
    module->AddAmount(Id("gold"), BigDouble(0));   // still notifies
    EXPECT_EQ(seen->size(), 2u);
    module->AddAmount(Id("gold"), BigDouble(7));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(7)));

    module->SetAmount(Id("gold"), BigDouble(-2));  // stored as given
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(-2)));
    module->SetAmount(Id("gold"), BigDouble(-2));  // no change, no notification
    // The four are the spend to 0, the addition of 0, the addition of 7 and the first set to -2.
    EXPECT_EQ(seen->size(), 4u);

    // This id came from the common storage, so 5 - 2 = 3 is written there and not to the world.
    EXPECT_TRUE(module->TrySpend(Balance::ItemQuantity{Id("hardcurrency"), BigDouble(2)}));
    EXPECT_TRUE(Same(common->at(Id("hardcurrency")), BigDouble(3)));
    EXPECT_FALSE(module->CanSpend(Balance::ItemQuantity{Id("hardcurrency"), BigDouble(4)}));
}

TEST_F(ResourceModuleTest, AmountsWithinTheBigNumberToleranceAreStillStored) {
    (*world)[Id("gold")] = BigDouble(1e12);
    auto module = Make();
    Platform::Rx::DisposableList subscriptions;
    auto seen = Watch(*module, "gold", subscriptions);

    // 1e12 - 1 compares equal to 1e12 under the tolerance; the spend must still cost something.
    EXPECT_TRUE(module->TrySpend(Id("gold"), BigDouble(1)));
    // Exact comparison is essential here: with the tolerant == this check would pass even if
    // nothing had been spent.
    EXPECT_TRUE(Same(module->GetFlatAmount(Id("gold")), BigDouble(1e12 - 1)));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(1e12 - 1)));
    EXPECT_EQ(seen->size(), 1u);

    // A difference of 2 in 1e12 must not be taken for "no change", or the set would be skipped.
    module->SetAmount(Id("gold"), BigDouble(1e12 - 3));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(1e12 - 3)));

    module->AddAmount(Id("gold"), BigDouble(3));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(1e12)));
    // One notification each for the spend, the set and the addition.
    EXPECT_EQ(seen->size(), 3u);
}

TEST_F(ResourceModuleTest, TheSharedStorageWinsAnIdThatBothStoragesHold) {
    (*world)[Id("hardcurrency")] = BigDouble(7);
    Platform::ScopedLogCapture log;
    auto module = Make();

    // The clash is reported once, during the build, so the log capture has to start before Make.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].Text.find("hardcurrency"), std::string::npos);

    EXPECT_TRUE(Same(module->GetFlatAmount(Id("hardcurrency")), BigDouble(5)));
    module->AddAmount(Id("hardcurrency"), BigDouble(1));
    // The write goes to the storage that won, 5 + 1 = 6, while the losing entry keeps its 7.
    EXPECT_TRUE(Same(common->at(Id("hardcurrency")), BigDouble(6)));
    EXPECT_TRUE(Same(world->at(Id("hardcurrency")), BigDouble(7)));
}

TEST_F(ResourceModuleTest, UnknownIdsFailWithTheirMessages) {
    auto module = Make();
    const ItemId none = Id("none");
    // Catches the common error base, because the calls below throw different types; a call that
    // returns normally is recorded as a failure.
    const auto expectMessage = [](auto call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const Platform::Error& error) {
            EXPECT_EQ(error.Message(), message);
        }
    };
    expectMessage([&] { (void)module->GetFlatAmount(none); }, "No resource none found!");
    expectMessage([&] { (void)module->GetResource(none); }, "No resource none found!");
    expectMessage([&] { (void)module->GetResourceInternal(none); }, "No resource none found!");
    // AddAmount words its message differently from the getters.
    expectMessage([&] { module->AddAmount(none, BigDouble(1)); }, "Resource with id none not found!");
    EXPECT_THROW((void)module->GetFlatAmount(none), Platform::InvalidOperationError);
    // Spending and setting report an unknown id with another error type than reading does, so
    // callers can't catch one type for both.
    EXPECT_THROW((void)module->CanSpend(none, BigDouble(1)), Platform::KeyNotFoundError);
    EXPECT_THROW((void)module->TrySpend(none, BigDouble(1)), Platform::KeyNotFoundError);
    EXPECT_THROW(module->SetAmount(none, BigDouble(1)), Platform::KeyNotFoundError);
    module->AddAmount(none, BigDouble(-1));  // a negative addition is dropped before the lookup
    EXPECT_THROW((void)module->GetFlatAmount(none), Platform::InvalidOperationError);  // nothing was created
}

TEST_F(ResourceModuleTest, CanSpendAListStopsAtTheFirstItemThatCannotBeSpent) {
    auto module = Make();
    using Q = Balance::ItemQuantity;
    // An empty list asks for nothing and can be spent.
    EXPECT_TRUE(module->CanSpend(std::vector<Q>{}));
    EXPECT_TRUE(module->CanSpend(std::vector<Q>{{Id("gold"), BigDouble(100)}, {Id("wood"), BigDouble(3)}}));
    EXPECT_FALSE(module->CanSpend(std::vector<Q>{{Id("gold"), BigDouble(101)}, {Id("wood"), BigDouble(1)}}));
    // Items after the first failure are not tested, so an unknown id there raises nothing.
    EXPECT_FALSE(module->CanSpend(std::vector<Q>{{Id("wood"), BigDouble(4)}, {Id("none"), BigDouble(1)}}));
}

TEST_F(ResourceModuleTest, ResetZeroesTheResettableResourcesAndDisposeStopsTheWriteBack) {
    auto module = Make();
    module->Reset();
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(0)));
    EXPECT_TRUE(Same(world->at(Id("wood")), BigDouble(0)));
    // Not marked resettable in the table, so it keeps its 5.
    EXPECT_TRUE(Same(common->at(Id("hardcurrency")), BigDouble(5)));

    module->Dispose();
    // After Dispose the module still counts, 0 + 9 = 9, but the storage keeps the 0 written by the
    // reset.
    module->AddAmount(Id("gold"), BigDouble(9));
    EXPECT_TRUE(Same(module->GetFlatAmount(Id("gold")), BigDouble(9)));
    EXPECT_TRUE(Same(world->at(Id("gold")), BigDouble(0)));
}

TEST_F(ResourceModuleTest, ADuplicatedIdInTheResourceTableIsRefused) {
    // The fixture's table already holds wood, and Make passes on this same table.
    table->push_back(Resource("wood"));
    EXPECT_THROW(Make(), Platform::ArgumentError);
}

TEST_F(ResourceModuleTest, AbsentStoragesAndTableHoldNothing) {
    ResourceModule module(nullptr, world, nullptr);
    // An amount in a storage is enough to make an id known; it needs no record in the table.
    EXPECT_TRUE(Same(module.GetFlatAmount(Id("gold")), BigDouble(100)));
    EXPECT_THROW((void)module.GetFlatAmount(Id("hardcurrency")), Platform::InvalidOperationError);
}

}  // namespace
