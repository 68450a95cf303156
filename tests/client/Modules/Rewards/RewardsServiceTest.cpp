/*
 * Checks how granted rewards are recorded from bus messages and when they are worth a reward
 * screen. A test starts recording, publishes grants, and calls Show, which either opens a screen
 * model over the recorded queue or ends the recording. Stepping that model to its end also ends
 * the recording and leaves the queue empty. The service works on the world's real resources, ranks
 * and time skips, so the tests can change those amounts and see which values a reward reads, and
 * when.
 */
#include "Modules/Rewards/RewardsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Messages/ExperimentRewardMessage.h"
#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/RankReward.h"
#include "UI/Screens/RewardScreen/RewardScreenModel.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "engine/GameObject.h"
#include "support/ShownUIManager.h"
#include "support/ScreenTestWorld.h"

namespace Modules::Rewards {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Balance::ItemQuantity;
using TypedEntities::ItemId;
using UI::Screens::RewardScreen::RewardScreenModel;
namespace Messages = GameLogic::Messages;

ItemQuantity Q(const char* id, double amount) { return ItemQuantity(ItemId(id), BigDouble(amount)); }

// The shipped main world (researchers "rs0001"..., time skips, ranks) with the service over a fake
// screen manager that follows what is shown.
class RewardsServiceTest : public testing::Test {
protected:

    // The shown set is asked first, so a model is looked up only while its screen counts as open;
    // otherwise the result is null.
    std::shared_ptr<RewardScreenModel> Screen() const {
        return ui.ShownTypes.contains(typeid(RewardScreenModel)) ? std::dynamic_pointer_cast<RewardScreenModel>(ui.Models.at(typeid(RewardScreenModel)))
                                                                 : nullptr;
    }
    template <typename T>
    void Publish(T message) {
        bus->Fire(std::move(message));
    }
    // Runs the presentation to its end, as the reward screen's states do.
    void Finish(const std::shared_ptr<RewardScreenModel>& model) {
        // The limit of 20 steps keeps a presentation that never finishes from hanging the test;
        // the checks after it then fail instead.
        for (int i = 0; i < 20 && !model->IsFinished(); ++i) model->MoveNext();
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Shop};
    Support::ShownUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::ShownUIManager>();
    std::shared_ptr<::Utils::MessageBus::IMessageBus> bus = world.Resolve<::Utils::MessageBus::IMessageBus>();
    // The manager is passed through a shared pointer with an empty owner: it points at the
    // component but never deletes it, as the component belongs to its game object. The bus and ui
    // members are used here, so they must stay declared above.
    std::shared_ptr<RewardsService> service = std::make_shared<RewardsService>(
        bus, world.Resolve<GameLogic::Modules::Rank::IRankModule>(), world.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
        world.Resolve<GameLogic::Modules::Researchers::IResearchersQueries>(), std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui),
        world.Resolve<GameLogic::Modules::ITimeSkipModule>(), world.Resources(), world.Resolve<UI::Models::Managers::ICardDataFactory>());
};

// What Show presents, by what was recorded: nothing worth a screen stops the recording.
TEST_F(RewardsServiceTest, ShowPresentsOnlyWhatIsWorthAScreenAndOtherwiseStops) {
    struct Case {
        const char* name;
        std::function<void()> grant;
        std::size_t recorded;
        bool screen;
    };
    // The number counts recorded rewards, not the items inside them: a chest of three is one
    // entry. A single plain resource is recorded but opens no screen, while a single researcher
    // card, a chest, or two resources together do.
    const Case cases[] = {
        {"nothing", [] {}, 0, false},
        {"one plain resource", [this] { Publish(Messages::ItemRewardMessage{Q("crowns", 5)}); }, 1, false},
        {"one researcher card", [this] { Publish(Messages::ItemRewardMessage{Q("rs0001", 2)}); }, 1, true},
        {"two resources", [this] {
             Publish(Messages::ItemRewardMessage{Q("crowns", 5)});
             Publish(Messages::ItemRewardMessage{Q("grain", 1)});
         }, 2, true},
        {"a chest of three", [this] {
             Publish(Messages::ChestRewardMessage{ItemId("iron_chest"), {Q("crowns", 5), Q("rs0001", 1), Q("grain", 2)}});
         }, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the screen left from the previous case, which Screen() would otherwise still find.
        ui.ShownTypes.clear();
        service->StartRecording();
        c.grant();
        // Has to be read before Show, which empties the queue when there is nothing to present.
        EXPECT_EQ(service->Items()->size(), c.recorded);
        service->Show();
        auto screen = Screen();
        ASSERT_EQ(screen != nullptr, c.screen);
        EXPECT_EQ(service->IsRecording(), c.screen);  // recording goes on while the screen is open
        // Both paths meet here: without a screen Show has already stopped the recording, and with
        // one the end of the presentation does it.
        if (screen) Finish(screen);
        EXPECT_FALSE(service->IsRecording());
        EXPECT_TRUE(service->Items()->empty());
    }
    // Idle: a grant is not recorded.
    Publish(Messages::ItemRewardMessage{Q("rs0001", 1)});
    EXPECT_TRUE(service->Items()->empty());
}

TEST_F(RewardsServiceTest, ItemsCarryTheHeldAmountAndResearcherAndAChestMakesItsItemsWhenRead) {
    // The 7 is what the player holds and the 5 is what the message announces. Publishing does not
    // add to the holding, so Stored stays 7 and Quantity is 5.
    world.Resources()->SetAmount(ItemId("crowns"), BigDouble(7.0));
    service->StartRecording();
    Publish(Messages::ItemRewardMessage{Q("crowns", 5)});
    Publish(Messages::ItemRewardMessage{Q("rs0001", 2)});
    Publish(Messages::ChestRewardMessage{ItemId("iron_chest"), {Q("crowns", 3), Q("rs0002", 1)}});
    ASSERT_EQ(service->Items()->size(), 3u);
    auto gold = std::dynamic_pointer_cast<ItemReward>(service->Items()->at(0));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->Stored(), Q("crowns", 7));
    EXPECT_EQ(gold->Quantity(), Q("crowns", 5));
    EXPECT_FALSE(gold->Researcher());
    auto card = std::dynamic_pointer_cast<ItemReward>(service->Items()->at(1));
    ASSERT_TRUE(card && card->Researcher() && card->ResearcherRaw());
    EXPECT_EQ(card->ResearcherRaw()->Id(), ItemId("rs0001"));

    auto chest = std::dynamic_pointer_cast<ChestReward>(service->Items()->at(2));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->ChestId(), ItemId("iron_chest"));
    // Raises the holding after the chest was recorded: 7 + 4 = 11. Neither the 5 announced earlier
    // nor the chest's own 3 is part of it.
    world.Resources()->AddAmount(ItemId("crowns"), BigDouble(4.0));
    const auto content = chest->Content();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0]->Stored(), Q("crowns", 11));  // read now, not when the chest came
    EXPECT_TRUE(content[1]->Researcher());
    // The first pass is still held in content, so the second cannot receive the same address by
    // reuse.
    EXPECT_NE(chest->Content()[1]->Researcher(), content[1]->Researcher());  // new card data per pass
}

TEST_F(RewardsServiceTest, ATimeSkipRewardShowsTheCountHeldAndARankUpRisesOnlyWhenItsItemIsUp) {
    auto skips = world.Resolve<GameLogic::Modules::ITimeSkipModule>();
    const TypedEntities::TimeSkipId skip("hourglass_1h");
    // Adds the difference to reach exactly two, whatever the world starts with; with none held it
    // adds 2.
    skips->AddTimeSkip(skip, 2 - skips->GetSkipAmount(skip).Value());
    service->StartRecording();
    Publish(Messages::ExperimentRewardMessage{skip, 1});
    auto rank = world.Resolve<GameLogic::Modules::Rank::IRankModule>();
    // Taken before RankUp, so that the checks below can tell queuing a rank-up from carrying it
    // out.
    const auto before = rank->Rank().Value();
    service->RankUp();
    ASSERT_EQ(service->Items()->size(), 2u);
    auto item = std::dynamic_pointer_cast<ItemReward>(service->Items()->at(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Stored(), ItemQuantity(ItemId(skip.ToString()), BigDouble(2.0)));
    // The message announces one skip while two are held: the announced count goes to Quantity and
    // the held count to Stored.
    EXPECT_EQ(item->Quantity(), ItemQuantity(ItemId(skip.ToString()), BigDouble(1.0)));
    auto rankUp = std::dynamic_pointer_cast<RankReward>(service->Items()->at(1));
    ASSERT_TRUE(rankUp);
    EXPECT_EQ(rankUp->Rank(), before);
    service->Show();
    ASSERT_TRUE(Screen());
    EXPECT_EQ(rank->Rank().Value(), before);
    // Neither RankUp nor Show has moved the rank so far. Calling Up on the recorded reward does,
    // by exactly one.
    rankUp->Up();
    EXPECT_EQ(rank->Rank().Value().Value(), before.Value() + 1);
}

// A grant started while the reward screen is open joins the open queue; nothing is dropped.
TEST_F(RewardsServiceTest, RecordingWhilePresentingKeepsTheOpenQueueAndRecordsIntoIt) {
    // Two rewards are needed: the first goes on screen and the second stays in the queue, which
    // shows whether a later StartRecording keeps it.
    service->StartRecording();
    Publish(Messages::ItemRewardMessage{Q("rs0001", 1)});
    Publish(Messages::ItemRewardMessage{Q("crowns", 1)});
    service->Show();
    auto screen = Screen();
    ASSERT_TRUE(screen);
    screen->MoveNext();  // the card is on screen, the gold waits
    ASSERT_EQ(service->Items()->size(), 1u);

    // Unlike a start from idle, this must not clear the queue: the crowns are still waiting, and a
    // reset would leave only the grain to count below.
    service->StartRecording();
    Publish(Messages::ItemRewardMessage{Q("grain", 3)});
    service->Show();
    EXPECT_EQ(service->Items()->size(), 2u);  // the gold and the wheat, in the open queue
    // The second Show keeps the same model, so whoever holds the open screen also receives the new
    // reward.
    EXPECT_EQ(Screen(), screen);
    std::vector<ItemQuantity> shown;
    for (int i = 0; i < 5 && !screen->IsFinished(); ++i) {
        screen->MoveNext();
        // The step that ends the presentation may leave no current item; the cast then gives null
        // and nothing is added. The rest arrives in the order it was granted.
        if (auto item = std::dynamic_pointer_cast<ItemReward>(screen->CurrentItem().Value())) shown.push_back(item->Quantity());
    }
    EXPECT_EQ(shown, (std::vector<ItemQuantity>{Q("crowns", 1), Q("grain", 3)}));
    EXPECT_FALSE(service->IsRecording());
}

}  // namespace
}  // namespace Modules::Rewards
