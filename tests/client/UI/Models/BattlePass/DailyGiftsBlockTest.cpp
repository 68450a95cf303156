/*
 * Checks the daily gifts block at two levels: the first two tests read the block data directly,
 * the others go through a view made from its template. Input enters by setting the fake module's
 * gift list, a gift's status or the update time, and results are read back as icons, texts, active
 * objects and recorded calls. View must run before ShownSlots or TakeColor because it fills root.
 * The view is not bound again after that, so later checks cover how it reacts to changes.
 */
#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockView.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"
#include "support/TableLocalesProvider.h"
#include "Localization/LocalizationFacade.h"

namespace UI::Screens::BattlePass {
namespace {

using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Status = PlayerState::SpecOps::DailyGiftStatus;
using Support::BattlePassTestWorld;
using Support::FakeDailyGift;
using Platform::Ui::RectTransform;

class DailyGiftsBlockTest : public testing::Test {
protected:
    // Swaps in a researchers module that knows a single id, "hero", of EpicCard rarity. This has
    // to happen before Make, which passes world.researchers to the block data.
    DailyGiftsBlockTest() {
        world.researchers = std::make_shared<Support::FakeResearchersModule>(std::vector<Support::FakeResearchersModule::Researcher>{
            std::make_shared<Support::FakeResearcher>("hero", Balance::Rarity::EpicCard)});
    }
    std::unique_ptr<DailyGiftsBlockData> Make() {
        return std::make_unique<DailyGiftsBlockData>(world.module->DailyGifts(), world.researchers, world.rewardView);
    }
    // The amount is fixed at 4 while the gift's tokens are fixed at 5, so a mix-up of the two
    // values fails the icon test.
    static std::shared_ptr<FakeDailyGift> Gift(int slot, RewardType type, const char* id, Status status = Status::Locked) {
        return std::make_shared<FakeDailyGift>(slot, Balance::Rewards::RewardData{type, id, BigDouble(4.0)}, status);
    }

    // The block template bound to a block data over the module's gifts.
    DailyGiftsBlockView& View() {
        // The order matters: the template must be registered before it is instantiated, and the
        // block data must exist before Init binds to it. The frame then runs before any test looks
        // at the slots.
        BattlePassTemplates::Register(registry);
        block = Make();
        auto& view = registry.Instantiate<DailyGiftsBlockView>(DailyGiftsBlockView::TemplateName, &canvas);
        view.Init(*block);
        ui.Frame();
        root = RectTransform::Of(view.Owner());
        return view;
    }
    std::size_t ShownSlots() const {
        std::size_t shown = 0;
        // Counts active slots without checking which they are; callers then read Gift0 upwards,
        // which relies on the shown slots being the leading ones.
        for (int i = 0; i < DailyGiftsBlockView::SlotCount; ++i) shown += ui.Get(*root, "Gift" + std::to_string(i)).Owner().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }

    // Needs root from View. Tests compare this colour with an earlier sample instead of a fixed
    // value, so restyling the button does not break them.
    Platform::Ui::Color TakeColor(const std::string& slot) const {
        return ui.Get(*root, slot + "/Take").Owner().GetComponent<Platform::Ui::Image>()->Color();
    }

    BattlePassTestWorld world;
    Platform::Ui::UiTestDriver ui{world.app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;
    // Declared after world, so it is destroyed first and never outlives the module it was built
    // over.
    std::unique_ptr<DailyGiftsBlockData> block;
    Platform::Ui::RectTransform* root = nullptr;
};

TEST_F(DailyGiftsBlockTest, GiftsFollowTheModulesListWithTheirIconsAndABadGiftHasNoIcon) {
    // This local hides the fixture's block member, which stays null because the test does not call
    // View.
    auto block = Make();
    EXPECT_TRUE(block->Gifts().Value().empty());

    // Capturing starts before the list is set, so icon errors are caught whether they are logged
    // on Set or when an icon is read.
    Platform::ScopedEngineLogCapture log;
    world.module->dailyGifts.gifts.Set({Gift(0, RewardType::Resources, "gold", Status::CanTake),
                                        Gift(1, RewardType::ResearcherByRarity, "RareCard"),
                                        Gift(2, RewardType::Researcher, "hero"), Gift(3, RewardType::Gacha, "chest_a"),
                                        Gift(4, RewardType::None, ""), Gift(5, RewardType::Researcher, "nobody")});
    const auto& gifts = block->Gifts().Value();
    ASSERT_EQ(gifts.size(), 6U);
    // Plain items are looked up by their own id and RareCard directly as a rarity. "hero" goes
    // through the researchers module and ends as its rarity, EpicCard. The None gift and the
    // unknown "nobody" have no icon, and each must leave a message in the log.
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
    // Using the second gift separates a correct slot index from a hard-coded 0.
    world.module->dailyGifts.gifts.Set({Gift(0, RewardType::Resources, "gold", Status::Taken),
                                        Gift(1, RewardType::Resources, "gold", Status::CanTake)});
    block->Gifts().Value()[1]->Take();
    EXPECT_EQ(world.module->dailyGifts.taken, (std::vector<int>{1}));
    // The order inside this list is checked: recording starts before the result is shown. Takes
    // are kept in a separate list, so their order relative to these calls is not covered.
    EXPECT_EQ(world.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
}

TEST_F(DailyGiftsBlockTest, TheSlotsShowTheFirstGiftsOfEachListAndHideTheRest) {
    View();
    // Amounts start at 10 and grow by one, so a reward text tells which gift a slot holds: "11" is
    // the gift with index 1.
    const auto gifts = [](int count) {
        GameLogic::Modules::BattlePass::IBattlePassDailyGifts::Gifts list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_shared<FakeDailyGift>(
                i, Balance::Rewards::RewardData{RewardType::Resources, "gold", BigDouble(10.0 + i)}, Status::Locked));
        return list;
    };
    struct Case {
        const char* name;
        GameLogic::Modules::BattlePass::IBattlePassDailyGifts::Gifts list;
        std::vector<std::string> shown;  // the reward amounts of the shown slots
    };
    // Null entries are skipped and the rest move up: {null, gift 11, null} shows one slot, and
    // Gift0 reads "11". Five gifts fill three slots and the last two are dropped.
    const std::vector<Case> cases = {
        {"short", gifts(2), {"10", "11"}},
        {"long", gifts(5), {"10", "11", "12"}},
        {"empty", {}, {}},
        {"null entries", {nullptr, gifts(2)[1], nullptr}, {"11"}},
        {"exact", gifts(3), {"10", "11", "12"}},
    };
    // All cases run on the same view, so the sequence also checks growing from two slots to three,
    // clearing them, and filling them again. Texts are read straight after Set, without a frame
    // between.
    for (const auto& c : cases) {
        world.module->dailyGifts.gifts.Set(c.list);
        EXPECT_EQ(ShownSlots(), c.shown.size()) << c.name;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const auto slot = "Gift" + std::to_string(i);
            EXPECT_EQ(ui.TextOf(ui.Get(*root, slot + "/Reward")), c.shown[i]) << c.name << " " << i;
            EXPECT_EQ(ui.TextOf(ui.Get(*root, slot + "/Take/Row/Token")), "5") << c.name << " " << i;
            EXPECT_EQ(ui.Get(*root, slot + "/RewardIcon").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "item:gold") << c.name;
        }
    }
}

TEST_F(DailyGiftsBlockTest, EachSlotShowsItsGiftsStatusAndOnlyAGiftThatCanBeTakenTakesATap) {
    View();
    auto gift = Gift(0, RewardType::Resources, "gold");
    world.module->dailyGifts.gifts.Set({Gift(0, RewardType::Resources, "gold"), gift});
    const std::string slot = "Gift1";
    // Sampled while the gift is still Locked, the default of Gift, so it serves as the look of a
    // button that cannot be pressed.
    const auto inactive = TakeColor(slot);
    struct Case {
        Status status;
        const char* shown;  // the one status object shown
        bool takes;
    };
    // Starting with CanTake makes the first round a real change from Locked, and the later rounds
    // check that the button returns to its inactive colour.
    for (const auto& c : {Case{Status::CanTake, "CanTake", true}, Case{Status::Taken, "Taken", false},
                          Case{Status::Locked, "Locked", false}}) {
        // Only the gift changes here, not the list, so the slot has to observe the status of the
        // gift it shows.
        gift->status.Set(c.status);
        ui.Frame();
        for (const char* object : {"CanTake", "Taken", "Locked"})
            EXPECT_EQ(ui.Get(*root, slot + "/" + object).Owner().ActiveInHierarchy(), std::string(object) == c.shown) << c.shown << " " << object;
        EXPECT_EQ(TakeColor(slot) != inactive, c.takes) << c.shown;

        // Both records are cleared each round, so the checks below see this tap alone and not the
        // successful one from the CanTake round.
        world.module->dailyGifts.taken.clear();
        world.rewardView->Calls.clear();
        ui.Tap(ui.Get(*root, slot + "/Take"));
        EXPECT_EQ(world.module->dailyGifts.taken, c.takes ? std::vector<int>{1} : std::vector<int>{}) << c.shown;
        EXPECT_EQ(world.rewardView->Calls.empty(), !c.takes) << c.shown;
    }
}

TEST_F(DailyGiftsBlockTest, TheTimerFollowsTheTimeToTheNextGift) {
    // The world's texts have no time formats, so this test installs its own for its duration. As a
    // local it is destroyed before the fixture's facade.
    const Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}})};
    View();
    EXPECT_FALSE(ui.Get(*root, "Timer").Owner().ActiveInHierarchy());
    // 2 * 3600 + 5 * 60 is 7500 seconds, which the two formats turn into "2h" and "5m".
    world.module->dailyGifts.timeForUpdate.Set(TypedEntities::TimeStamp(2 * 3600 + 5 * 60));
    EXPECT_EQ(ui.TextOf(ui.Get(*root, "Timer/Label")), "2h 5m");
    world.module->dailyGifts.timeForUpdate.Set(std::nullopt);
    EXPECT_FALSE(ui.Get(*root, "Timer").Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace UI::Screens::BattlePass
