/*
 * Runs two loaders in sequence over shared providers: the balance loader fills the balance
 * provider from a text resource, and the state loader builds a new state from that balance into
 * the state provider. Each failure is checked before the step that removes its cause, so the order
 * matters.
 */
#include "GameLogic/Common/StateLoader.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameLogic/Common/BalanceLoader.h"
#include "GameLogic/Common/BalanceProvider.h"
#include "GameLogic/Common/StateProvider.h"
#include "errors/Error.h"
#include "support/MemoryResources.h"
#include "support/ShippedContent.h"
#include "time/ManualClock.h"

namespace {

using namespace GameLogic::Common;

TEST(StateLoaderTest, MakesANewStateOfTheBalanceThatTheBalanceLoaderRead) {
    auto balances = std::make_shared<BalanceProvider>();
    auto states = std::make_shared<StateProvider>();
    const Platform::ManualClock clock{Platform::DateTime(2026, 6, 1, 8, 30, 0, Platform::DateTimeKind::Utc)};
    StateLoader stateLoader(balances, states);
    EXPECT_THROW(stateLoader.Load(clock), Platform::InvalidOperationError);  // no balance yet

    CoreTests::MemoryResources resources;
    BalanceLoader balanceLoader(balances);
    // The resources hold no text yet; the failed load must also leave the provider without a
    // balance.
    EXPECT_THROW(balanceLoader.Load(resources), Platform::Error);
    EXPECT_FALSE(balances->GetBalance());
    resources.Texts["TestBalance"] = CoreTests::ShippedText("Balance/main");
    balanceLoader.Load(resources);
    ASSERT_TRUE(balances->GetBalance());

    stateLoader.Load(clock);
    // Fatal on failure, because the next line dereferences the state.
    ASSERT_TRUE(states->GetState());
    EXPECT_TRUE(states->GetState()->MainWorld);
    EXPECT_THROW(StateLoader(nullptr, states), Platform::ArgumentNullError);
}

}  // namespace
