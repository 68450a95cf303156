#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"

namespace UI::Screens::BattlePass {
namespace {

using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Status = PlayerState::SpecOps::DailyGiftStatus;
using Support::BattlePassTestWorld;
using Support::FakeDailyGift;

class DailyGiftsBlockTest : public testing::Test {
protected:
    DailyGiftsBlockTest() {
        world.researchers = std::make_shared<Support::FakeResearchersModule>(std::vector<Support::FakeResearchersModule::Researcher>{
            std::make_shared<Support::FakeResearcher>("hero", Balance::Rarity::EpicCard)});
    }
    std::unique_ptr<DailyGiftsBlockData> Make() {
        return std::make_unique<DailyGiftsBlockData>(world.module->DailyGifts(), world.researchers, world.rewardView);
    }
    static std::shared_ptr<FakeDailyGift> Gift(int slot, RewardType type, const char* id, Status status = Status::Locked) {
        return std::make_shared<FakeDailyGift>(slot, Balance::Rewards::RewardData{type, id, BigDouble(4.0)}, status);
    }

    BattlePassTestWorld world;
};

TEST_F(DailyGiftsBlockTest, GiftsFollowTheModulesListWithTheirIconsAndABadGiftHasNoIcon) {
    auto block = Make();
    EXPECT_TRUE(block->Gifts().Value().empty());

    Platform::ScopedEngineLogCapture log;
    world.module->dailyGifts.gifts.Set({Gift(0, RewardType::Resources, "gold", Status::CanTake),
                                        Gift(1, RewardType::ResearcherByRarity, "RareCard"),
                                        Gift(2, RewardType::Researcher, "hero"), Gift(3, RewardType::Gacha, "chest_a"),
                                        Gift(4, RewardType::None, ""), Gift(5, RewardType::Researcher, "nobody")});
    const auto& gifts = block->Gifts().Value();
    ASSERT_EQ(gifts.size(), 6U);
    const std::vector<std::optional<std::string>> icons = {"item:gold", "rarity:RareCard", "rarity:EpicCard",
                                                           "item:chest_a", std::nullopt, std::nullopt};
    for (std::size_t i = 0; i < gifts.size(); ++i) EXPECT_EQ(gifts[i]->RewardIcon(), icons[i]) << i;
    EXPECT_TRUE(log.Contains("no icon for reward type : 0"));
    EXPECT_TRUE(log.Contains("nobody"));
    EXPECT_EQ(gifts[0]->TokenIcon(), "item:bp_token");
    EXPECT_EQ(gifts[0]->TokensAmount(), BigDouble(5.0));
    EXPECT_EQ(gifts[0]->RewardAmount(), BigDouble(4.0));
    EXPECT_EQ(gifts[0]->GiftStatus().Value(), Status::CanTake);

    world.module->dailyGifts.gifts.Set({});
    EXPECT_TRUE(block->Gifts().Value().empty());
}

TEST_F(DailyGiftsBlockTest, ATakeRecordsAsksTheModuleForItsSlotAndPresentsTheResult) {
    auto block = Make();
    world.module->dailyGifts.gifts.Set({Gift(0, RewardType::Resources, "gold", Status::Taken),
                                        Gift(1, RewardType::Resources, "gold", Status::CanTake)});
    block->Gifts().Value()[1]->Take();
    EXPECT_EQ(world.module->dailyGifts.taken, (std::vector<int>{1}));
    EXPECT_EQ(world.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
}

}  // namespace
}  // namespace UI::Screens::BattlePass
