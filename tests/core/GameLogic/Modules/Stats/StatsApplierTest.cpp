#include "GameLogic/Modules/Stats/StatsApplier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameLogic/Modules/Trade/TradeStatsApplier.h"
#include "TypedEntities/ItemId.h"

namespace {

using GameLogic::Modules::Stats::StatsApplier;
using GameLogic::Modules::Trade::TradeStats;
using GameLogic::Modules::Trade::TradeStatsApplier;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Sources are numbers. A fold that shows its order: each patch is appended to the running text; "!" fails.
class TextApplier final : public StatsApplier<int, std::string> {
public:
    TextApplier() : StatsApplier(0, "base") {}
    using StatsApplier::PatchStats;

protected:
    std::string PatchStats(const std::string& stats, const std::string& patch) override {
        if (patch == "!") throw std::runtime_error("bad patch");
        return stats + "+" + patch;
    }
};


TEST(StatsApplierTest, PublishesTheBaseFromConstruction) {
    TextApplier applier;
    EXPECT_EQ(applier.Stats().Value(), "base");
}

TEST(StatsApplierTest, FoldsPatchesInOrderOfFirstArrivalAndReplacesInPlace) {
    TextApplier applier;
    std::vector<std::string> seen;
    auto subscription = applier.Stats().Subscribe([&](const std::string& value) { seen.push_back(value); });

    applier.PatchStats(1, "1");
    applier.PatchStats(2, "2");
    applier.PatchStats(1, "3");  // replaces a's patch, which keeps its first place

    EXPECT_EQ(seen, (std::vector<std::string>{"base", "base+1", "base+1+2", "base+3+2"}));
}

TEST(StatsApplierTest, AFailingFoldKeepsThePatchAndThePublishedValue) {
    TextApplier applier;
    applier.PatchStats(1, "1");
    EXPECT_THROW(applier.PatchStats(2, "!"), std::runtime_error);
    EXPECT_EQ(applier.Stats().Value(), "base+1");
    // The failing patch stays recorded: every refresh fails until the source replaces it.
    EXPECT_THROW(applier.PatchStats(1, "2"), std::runtime_error);
    applier.PatchStats(2, "ok");
    EXPECT_EQ(applier.Stats().Value(), "base+2+ok");
}

TEST(StatsApplierTest, AnUnchangedResultNotifiesNobody) {
    TradeStatsApplier applier(ItemId("wood"), TradeStats::Default);
    int notifications = 0;
    auto subscription = applier.Stats().Subscribe([&](const TradeStats&) { ++notifications; });

    applier.PatchStats(ItemId("card"), TradeStats{BigDouble(2)});
    applier.PatchStats(ItemId("card"), TradeStats{BigDouble(2)});  // refolds to the same value
    applier.PatchStats(ItemId("unlock"), TradeStats::Default);      // neutral patch

    EXPECT_EQ(notifications, 2);  // the value at subscription, then the first patch
    EXPECT_EQ(applier.Stats().Value(), TradeStats{BigDouble(2)});

    applier.PatchStats(ItemId("card"), TradeStats::Default);  // a source withdraws with a neutral value
    EXPECT_EQ(applier.Stats().Value(), TradeStats::Default);
    EXPECT_EQ(notifications, 3);
}

}  // namespace
