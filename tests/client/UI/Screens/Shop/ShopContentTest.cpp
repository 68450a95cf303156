// The shop over each shipped balance: every store item of a shop section and every time-skip
// pack has its entry, and nothing is left out with an error.

#include <gtest/gtest.h>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Screens/Shop/StoreScreenData.h"
#include "log/EngineLog.h"
#include "support/ShippedContent.h"
#include "support/TableLocalesProvider.h"
#include "support/TestWorld.h"

namespace UI::Screens::Shop {
namespace {

using Balance::Store::StoreItemType;

// Adds each comparison as 0 or 1. Counting the raw records gives an expected number that does not
// depend on the screen data under test.
std::size_t Records(const Balance::GameBalance& balance, StoreItemType type) {
    std::size_t count = 0;
    for (const auto& record : *balance.Store) count += record.ItemClass == type;
    return count;
}

// Compares the size of each shop section with a count taken from its source, for one balance after
// another.
TEST(ShopContentTest, EveryShippedStoreItemHasItsSectionEntry) {
    Localization::ScopedLocalizationFacade facade(Support::LoadedStore({}));
    for (const char* path : {"Balance/main", "Balance/orchard_fair", "Balance/river_fair"}) {
        // A fresh world for each balance; the balance is put in place before Build so that the
        // container is made from it.
        CoreTests::TestWorld world;
        world.balance = CoreTests::ShippedBalance(path);
        // The flag is false for the main balance and true for the other two.
        auto& container = world.Build(std::string(path) != "Balance/main");
        // Starts after the world is built and before the screen data is, so the error check below
        // covers the making of the sections and not the world's own setup.
        Platform::ScopedEngineLogCapture log;
        StoreScreenData data(*container.Resolve<GameLogic::Modules::Store::IStoreModule>(),
                             container.Resolve<GameLogic::Modules::Store::IFreeGachaGenerator>(),
                             std::make_shared<Models::Managers::CardDataFactory>(
                                 container.Resolve<std::vector<Balance::ResearcherData>>()),
                             container.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(), {},
                             container.Resolve<GameLogic::Modules::ITimeSkipModule>());
        const auto& balance = *world.balance;
        EXPECT_EQ(data.Gacha().Items().Count(), Records(balance, StoreItemType::Gacha)) << path;
        EXPECT_EQ(data.Crystal().Items().Count(), Records(balance, StoreItemType::VirtualCurrencyHard)) << path;
        EXPECT_EQ(data.Mana().Items().Count(), Records(balance, StoreItemType::VirtualCurrencySoft)) << path;
        EXPECT_EQ(data.TimeWrap().Items().Count(), Records(balance, StoreItemType::Experiment)) << path;
        // One entry for each balance, whatever its records hold.
        EXPECT_EQ(data.FreeGacha().Items().Count(), 1u) << path;
        // Deals are not counted from the balance records: the store module's current content is
        // the measure.
        const auto& deals = container.Resolve<GameLogic::Modules::Store::IStoreModule>()->ShopResearcherCategory()->Content();
        EXPECT_EQ(data.Researchers().Items().Count(), deals.Count()) << path;
        // Lines below or beside the Error level do not fail the test.
        for (const auto& line : log.Lines()) EXPECT_NE(line.Level, Platform::LogLevel::Error) << path << ": " << line.Text;
    }
}

}  // namespace
}  // namespace UI::Screens::Shop
