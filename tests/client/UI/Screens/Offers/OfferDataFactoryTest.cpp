/*
 * Turns offers into the data that the offer views read, and checks the items, texts, times and
 * purchase action that come out. Each test describes an offer as a list of rewards, passes it to a
 * newly built factory and inspects the content by its concrete item type. Fakes supply one known
 * researcher and the chests that a test enters, while a manual clock drives the countdown. Chest
 * content is read when the data is created and not when its info is tapped, so a test must enter
 * its chests before it calls the factory.
 */
#include "UI/Screens/Offers/OfferDataFactory.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "GameLogic/Common/TimeProvider.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Screens/Offers/Items/OfferItems.h"
#include "UI/Screens/Offers/Items/ResourceItem.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/FakeGachaModule.h"
#include "support/FakeResearcher.h"
#include "support/FakeUIManager.h"
#include "support/TableLocalesProvider.h"
#include "time/ManualClock.h"
#include "ui/RectTransform.h"

namespace UI::Screens::Offers {
namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using GameLogic::Modules::Offers::OfferModel;
using Platform::DateTime;
using TypedEntities::ItemId;

class OfferDataFactoryTest : public testing::Test {
protected:
    // The world id is a parameter because the factory reads it from the misc data, where it
    // decides whether a resource counts as an event one. "m1" is the only researcher these
    // factories know.
    std::shared_ptr<OfferDataFactory> Factory(const char* world = "main") {
        auto misc = std::make_shared<Balance::MiscData>();
        misc->HardCurrencyId = ItemId("hardcurrency");
        misc->WorldId = TypedEntities::WorldId(world);
        auto researchers = std::make_shared<Support::FakeResearchersModule>(
            std::vector<Support::FakeResearchersModule::Researcher>{std::make_shared<Support::FakeResearcher>("m1")});
        // The UI manager is passed as a shared pointer with an empty owner: it points at the
        // fixture's component but never deletes it, since the game object owns that component.
        return std::make_shared<OfferDataFactory>(
            misc, std::shared_ptr<Core::IUIManager>(std::shared_ptr<void>(), &ui), gacha,
            std::make_shared<Models::Factories::RewardsDataFactory>(researchers),
            std::make_shared<Models::Managers::CardDataFactory>(std::make_shared<const std::vector<Balance::ResearcherData>>()),
            researchers, time);
    }
    // Apart from the rewards and the end time everything is fixed: the store id, a price of 50
    // "hardcurrency", a profit of 150 and the takeover flag. Two offers made here therefore have
    // equal prices.
    static OfferModel Offer(std::vector<RewardData> rewards, std::optional<DateTime> end = std::nullopt) {
        return OfferModel(TypedEntities::StoreItemId("spring_sale"),
                          TypedEntities::Price(Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(50.0)), std::nullopt, std::nullopt),
                          std::move(rewards), 150, end, true);
    }
    // Gives the item at an index as its concrete type. A wrong index or another type throws, which
    // fails the test with a message instead of reading through a null pointer. The reference
    // points into the data, so the data must be kept alive while it is used.
    template <typename T>
    static const T& As(const Models::Offers::IOfferData& data, std::size_t index) {
        const auto* item = dynamic_cast<const T*>(data.Content().at(index).get());
        if (!item) throw std::runtime_error("item " + std::to_string(index) + " is of another kind");
        return *item;
    }

    // The facade must exist before an offer's name is read. It resolves "store.spring_sale.name"
    // to the text that the last test expects.
    Localization::ScopedLocalizationFacade facade{
        Support::LoadedStore({{"store.spring_sale.name", "Spring sale"}, {"price.free", "Free"}})};
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    // The provider takes its time from the manual clock, so advancing the clock moves the
    // countdown without waiting.
    std::shared_ptr<GameLogic::Common::TimeProvider> time =
        std::make_shared<GameLogic::Common::TimeProvider>(std::make_shared<PlayerState::WorldTimeState>(), clock);
    std::shared_ptr<Support::FakeGachaModule> gacha = std::make_shared<Support::FakeGachaModule>();
    // Declared before the UI object so that the engine is up when that object is created and still
    // there when the members go away.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("UI").AddComponent<Support::FakeUIManager>();
};

TEST_F(OfferDataFactoryTest, EachRewardKindMakesItsItemInOrderAndTheOthersNoneWithOneLogLine) {
    // An entry without any loot is enough for the chest to be known, which keeps it out of the log
    // here.
    gacha->Chests[ItemId("wooden")] = {};
    Platform::ScopedEngineLogCapture log;
    const auto data = Factory()->CreateOfferData(Offer({{RewardType::Resources, "gold", BigDouble(100.0)},
                                                        {RewardType::None, "", BigDouble(0.0)},
                                                        {RewardType::Experiment, "skip_1h", BigDouble(2.0)},
                                                        {RewardType::Researcher, "m1", BigDouble(3.0)},
                                                        {RewardType::ResearcherByRarity, "RareCard", BigDouble(1.0)},
                                                        {RewardType::Researcher, "nobody", BigDouble(1.0)},
                                                        {RewardType::Gacha, "wooden", BigDouble(0.0)}}),
                                                 nullptr);
    // Seven rewards leave four items: gold, the time skip, "m1" and the chest. None, the rarity
    // reward and the unknown researcher leave no gap, so the later items move up.
    ASSERT_EQ(data->Content().size(), 4u);
    EXPECT_EQ(As<Items::ResourceOfferItem>(*data, 0).Id, ItemId("gold"));
    EXPECT_EQ(As<Items::ResourceOfferItem>(*data, 0).Amount, BigDouble(100.0));
    // A time skip uses the same item class as a resource and differs only by this flag.
    EXPECT_TRUE(As<Items::ResourceOfferItem>(*data, 1).IsTime);
    EXPECT_EQ(As<Items::ManagerOfferItem>(*data, 2).Amount, BigDouble(3.0));
    ASSERT_NE(As<Items::ManagerOfferItem>(*data, 2).CardData, nullptr);
    EXPECT_EQ(As<Items::GachaOfferItem>(*data, 3).Id, ItemId("wooden"));
    EXPECT_EQ(As<Items::GachaOfferItem>(*data, 3).Amount, BigDouble(1.0));  // one chest, not the empty value
    // The two rewards that could not become items share a single line, which names the offer and
    // both ids. A line for each reward would fail here.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].Text.find("'spring_sale'"), std::string::npos) << log.Lines()[0].Text;
    EXPECT_NE(log.Lines()[0].Text.find("RareCard"), std::string::npos) << log.Lines()[0].Text;
    EXPECT_NE(log.Lines()[0].Text.find("nobody"), std::string::npos) << log.Lines()[0].Text;
}

TEST_F(OfferDataFactoryTest, AResourceItemKnowsItsKindAndSoItsBack) {
    struct Case {
        const char* World;
        RewardType Type;
        const char* Id;
        bool Hard, Time, Event;
        int Back;
    };
    // The rows show which flag wins. The hard currency keeps its own back in an event world, where
    // gold changes to the event back. An experiment reward gets the time back even when its id is
    // that of the hard currency.
    const Case cases[] = {
        {"main", RewardType::Resources, "gold", false, false, false, Items::ResourceItem::SoftMainBack},
        {"main", RewardType::Resources, "hardcurrency", true, false, false, Items::ResourceItem::HardBack},
        {"orchard_fair", RewardType::Resources, "gold", false, false, true, Items::ResourceItem::SoftEventBack},
        {"orchard_fair", RewardType::Resources, "hardcurrency", true, false, true, Items::ResourceItem::HardBack},
        {"main", RewardType::Experiment, "hardcurrency", true, true, false, Items::ResourceItem::TimeBack},
    };
    for (const auto& test : cases) {
        // The world is fixed when a factory is built, so each case needs its own.
        const auto data = Factory(test.World)->CreateOfferData(Offer({{test.Type, test.Id, BigDouble(1.0)}}), nullptr);
        const auto& item = As<Items::ResourceOfferItem>(*data, 0);
        EXPECT_EQ(item.IsHard, test.Hard) << test.World << " " << test.Id;
        EXPECT_EQ(item.IsTime, test.Time) << test.World << " " << test.Id;
        EXPECT_EQ(item.IsEvent, test.Event) << test.World << " " << test.Id;
        EXPECT_EQ(Items::ResourceItem::BackState(item), test.Back) << test.World << " " << test.Id;
    }
}

TEST_F(OfferDataFactoryTest, AChestsTooltipIsBuiltWithTheDataAndShownWithItsTailAtTheBottom) {
    gacha->Chests[ItemId("wooden")] = {};
    const auto data = Factory()->CreateOfferData(Offer({{RewardType::Gacha, "wooden", BigDouble(1.0)}}), nullptr);
    // Were the content looked up at the tap, the empty table would leave nothing to show and the
    // tooltip count below would be 0.
    gacha->Chests.clear();  // the content was read already: the tap needs the gacha no more
    auto& anchor = Platform::Ui::RectTransform::Create("Info", nullptr);
    As<Items::GachaOfferItem>(*data, 0).ShowInfo(anchor);
    ASSERT_EQ(ui.Tooltips.size(), 1u);
    EXPECT_EQ(ui.Tooltips[0].Tail, Tooltips::TailLocation::Bottom);
    // The pointer form of any_cast gives null unless the stored type matches exactly, so this
    // checks that the tooltip receives the content under its interface type.
    EXPECT_NE(std::any_cast<std::shared_ptr<Models::ChestInfo::IChestContent>>(&ui.Tooltips[0].Data), nullptr);

    // A chest without content still takes its slot; its info shows nothing.
    Platform::ScopedEngineLogCapture log;
    const auto unknown = Factory()->CreateOfferData(Offer({{RewardType::Gacha, "iron", BigDouble(1.0)}}), nullptr);
    ASSERT_EQ(unknown->Content().size(), 1u);
    As<Items::GachaOfferItem>(*unknown, 0).ShowInfo(anchor);
    // The count is still the one tooltip from the first chest.
    EXPECT_EQ(ui.Tooltips.size(), 1u);
    EXPECT_TRUE(log.Contains("the chest 'iron' has no content"));
}

TEST_F(OfferDataFactoryTest, TheDataCarriesTheOffersFieldsAndCountsDownOnTheLocalClock) {
    std::vector<TypedEntities::Price> paid;
    const DateTime end = clock->Now() + Platform::TimeSpan(1, 0, 0);
    const auto data = Factory()->CreateOfferData(Offer({{RewardType::Resources, "gold", BigDouble(5.0)}}, end),
                                                 [&paid](const TypedEntities::Price& price) { paid.push_back(price); });
    EXPECT_EQ(data->Id(), TypedEntities::StoreItemId("spring_sale"));
    EXPECT_EQ(data->Name().Locale().Value(), "Spring sale");
    EXPECT_EQ(data->Profit(), 150);
    EXPECT_TRUE(data->ShowTakeover());
    EXPECT_EQ(data->EndTime(), end);
    // The end lies one hour ahead, so 3600 seconds are left.
    EXPECT_DOUBLE_EQ(*data->SecondsLeft(), 3600.0);
    clock->Advance(Platform::TimeSpan(1, 30, 0));
    // After 90 minutes the offer is 30 minutes past its end. The value goes negative instead of
    // stopping at zero, so a reader has to treat zero and below as over.
    EXPECT_DOUBLE_EQ(*data->SecondsLeft(), -1800.0);

    data->PurchaseData().Purchase();
    ASSERT_EQ(paid.size(), 1u);
    // The purchase action hands the offer's whole price to the callback, and the comparison is by
    // value with a second offer's price.
    EXPECT_EQ(paid[0], Offer({}).Price());
    // Without an end time there is no countdown at all, which is different from a countdown at
    // zero.
    EXPECT_FALSE(Factory()->CreateOfferData(Offer({}), nullptr)->SecondsLeft().has_value());
}

}  // namespace
}  // namespace UI::Screens::Offers
