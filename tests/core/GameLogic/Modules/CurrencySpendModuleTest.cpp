/*
 * Spending is tried against real resource storages, one common and one of the world, that hold the
 * hard and the soft currency. A successful spend lowers the stored amount; a failed one leaves it
 * alone and returns the missing part. An id that is neither of the two configured currencies
 * throws instead of returning a result.
 */
#include "GameLogic/Modules/CurrencySpendModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "errors/Error.h"

namespace {

using GameLogic::Modules::CurrencySpendModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Equality is built from the less-than operator: two amounts are the same when neither is below
// the other.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

struct CurrencySpendModuleTest : ::testing::Test {
    // The fixture keeps both storages it hands to the resource module, so the tests can read the
    // balances directly after a spend.
    std::shared_ptr<PlayerState::Resource::CommonResourceStorage> common =
        std::make_shared<PlayerState::Resource::CommonResourceStorage>();
    std::shared_ptr<PlayerState::Resource::ResourceStorage> world = std::make_shared<PlayerState::Resource::ResourceStorage>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::unique_ptr<CurrencySpendModule> module;

    CurrencySpendModuleTest() {
        (*common)[ItemId("hardcurrency")] = BigDouble(10);
        (*world)[ItemId("cash")] = BigDouble(50);
        (*world)[ItemId("gold")] = BigDouble(50);
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(common, world, nullptr);
        auto misc = std::make_shared<Balance::MiscData>();
        misc->HardCurrencyId = ItemId("hardcurrency");
        misc->SoftCurrencyId = ItemId("cash");
        module = std::make_unique<CurrencySpendModule>(misc, resources);
    }
};

TEST_F(CurrencySpendModuleTest, SpendsWhenEnoughIsHeldAndOtherwiseNamesTheShortfall) {
    // Of the 50 cash held, 20 are spent and 30 remain; a successful result carries no missing
    // amount.
    auto ok = module->TrySpend({ItemId("cash"), BigDouble(20)});
    EXPECT_TRUE(ok.IsOk);
    EXPECT_FALSE(ok.Missing);
    EXPECT_TRUE(Same((*world)[ItemId("cash")], BigDouble(30)));

    // Asking for 25 with 10 held reports the difference of 15, not the full price, and takes
    // nothing from the 10.
    auto short_ = module->TrySpend({ItemId("hardcurrency"), BigDouble(25)});
    EXPECT_FALSE(short_.IsOk);
    ASSERT_TRUE(short_.Missing);
    EXPECT_EQ(short_.Missing->Resource(), ItemId("hardcurrency"));
    EXPECT_TRUE(Same(short_.Missing->Qty(), BigDouble(15)));
    EXPECT_TRUE(Same((*common)[ItemId("hardcurrency")], BigDouble(10)));

    // A price equal to the balance is allowed and empties it to zero.
    EXPECT_TRUE(module->TrySpend({ItemId("hardcurrency"), BigDouble(10)}).IsOk);
    EXPECT_TRUE(Same((*common)[ItemId("hardcurrency")], BigDouble(0)));
}

TEST_F(CurrencySpendModuleTest, AnyOtherIdIsAnArgumentError) {
    try {
        // The world holds 50 gold, so the refusal comes from the id and not from a shortage.
        module->TrySpend({ItemId("gold"), BigDouble(1)});
        // Reached only when nothing was thrown; without it a silent success would pass up to the
        // balance check.
        FAIL();
    } catch (const Platform::ArgumentError& error) {
        EXPECT_EQ(error.Message(), "Expected one of Ids: [hardcurrency, cash]");
    }
    EXPECT_TRUE(Same((*world)[ItemId("gold")], BigDouble(50)));
}

}  // namespace
