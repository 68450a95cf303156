#pragma once

// ScreenTestWorld: what the screen and dialog tests share: a main world (CoreTests::TestWorld) with
// the game's root template ("UIRoot") headless and the templates under test, and a screen container
// over the world's container that binds what the dialog models ask for: the card data factory, the
// dialog model factory, the scripted scenario factory (FakeScenarioFactory) and an analytics
// recorder. Icons name their lookup (NamedIcons); texts come from the rows the test gives.
//
// The production option adds two industries to the balance before the world is built:
// - "farmland" (item "wheat") with six generators "farm1".."farm6", "vale" (item "wool") with four
//   "vale1".."vale4"; the first of each costs "gold", each later one "gold" and the generator
//   before it (two cost items);
// - one manager per generator, "m_<generator>" (GenManagerAndSpeedMult, common), whose levels
//   cost 2, 5 and 8 cards and 10, 50 and 200 "cash"; level 4 is the top.
//
//     Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production);
//     auto& researcher = *world.Researcher("m_farm2");
//     world.Cards("m_farm2", 3);  // the first card gives level 1
//
// The event option adds the weekly fair to the events calendar: type "fair", every Monday at 10:00
// for two hours (the world starts on Monday 2026-06-01 at 08:00, local time = UTC), in the worlds
// "fair_a" then "fair_b"; ranks 1 to 4 pay 10, 20, 30, 40 "gold"; the places "bronze", "silver",
// "gold" need 100, 500 and 2000 "eventtoken" at every time and pay 1, 2, 3 "hardcurrency". The
// screen container also gets a FakeWorldReloader (`reloader`), and the world is started, so that its modules follow the frames. `Wait` moves the clock and runs a frame of the world's modules.
// The offers option adds one segment ("all"), two store items and their offer pools:
// - "offer_bundle" (permanent, profit 300): 100 "gold" and 50 "cash" for 20 "hardcurrency";
// - "weekday_deal" (a weekday offer of one day, shown on Tuesdays and Wednesdays): 10 "gold" for
//   10 "hardcurrency".
// TriggerOffers() shows the offers due now; the world clock starts on a Monday (see TestWorld).
// The shop option builds the shipped main world instead of the small balance (its store, card
// shop, free chest and time skips) and binds the screen manager, the rewards data factory and the
// offer services (OfferDataFactory, OfferPurchase) in the screen container.
// Every kind binds `rewardView` as the screen container's IRewardViewService.
//
// Frames are 0.1 s long. Build it inside the test (a member of a fixture is fine). A test that runs
// its own application (a Screenshot case) uses AddProduction and BindScreenServices on a TestWorld.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "di/Container.h"
#include "engine/HeadlessApplication.h"
#include "GameLogic/StateFactory.h"
#include "Initialization/Tasks/InitClientSystemsTask.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "support/ShippedContent.h"
#include "support/FakeRewardViewService.h"
#include "support/FakeWorldReloader.h"
#include "support/RewardDataBuilder.h"
#include "time/LocalTimeZone.h"
#include "support/FakeScenarioFactory.h"
#include "support/NamedIcons.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/TableLocalesProvider.h"
#include "support/TestWorld.h"
#include "support/UiRootFixture.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Support {

class ScreenTestWorld final {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ItemId = TypedEntities::ItemId;
    using Locales = std::initializer_list<std::pair<const char*, const char*>>;
    // Registered after the root template, before the screens are loaded.
    using Templates = std::function<void(Platform::Ui::TemplateRegistry&)>;
    enum class Kind { Plain, Production, Event, Offers, Shop };

    explicit ScreenTestWorld(Kind kind = Kind::Plain, Locales texts = {}, const Templates& templates = {})
        : facade(LoadedStore(texts)) {
        if (kind == Kind::Production) AddProduction(*core.balance);
        if (kind == Kind::Event) {
            zone.emplace(core.clock);
            AddEvents(*core.balance, *core.events);
        }
        if (kind == Kind::Offers) AddOffers(*core.balance);
        if (kind == Kind::Shop) core.balance = CoreTests::ShippedBalance("Balance/main");
        core.Build();
        if (kind == Kind::Event) core.world->Start();  // the modules follow the frames
        auto analyticsService = core.parent->Resolve<NewLogic::Analytics::AnalyticsService>();
        analyticsService->AddProvider(analytics);

        UI::Core::UIRoot::Register(registry, {crash, {"1.2.3", nullptr, nullptr}, {}});
        if (templates) templates(registry);
        manager = &registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);
        manager->LoadScreens();

        screens = core.world->CreateSubContainer();
        BindScreenServices(*screens, scenarios);
        if (kind == Kind::Event) BindEventServices(*screens, reloader);
        screens->BindInstance<FakeRewardViewService, Modules::Rewards::IRewardViewService>(rewardView);
        if (kind == Kind::Shop) BindShopServices(*screens, *manager);
        ui.Frame();
    }
    ~ScreenTestWorld() {
        if (screens) screens->Dispose();
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return screens->Resolve<T>();
    }
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources() {
        return Resolve<GameLogic::Modules::Resource::IResourceModule>();
    }
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> Researcher(const char* id) {
        return Resolve<GameLogic::Modules::Researchers::IResearchersModule>()->GetResearcher(ItemId(id));
    }
    std::shared_ptr<GameLogic::Modules::Generators::Generator> Generator(const char* id) {
        return Resolve<GameLogic::Modules::Generators::GeneratorsModule>()->GetGenerator(ItemId(id));
    }
    // Adds cards of a researcher (the first gives level 1).
    void Cards(const char* researcher, double count) { Resources()->AddAmount(ItemId(researcher), BigDouble(count)); }
    BigDouble Held(const char* item) { return Resources()->GetFlatAmount(ItemId(item)); }
    // Raises a researcher to `level` with the cards its levels take, leaving `spare` cards.
    void RaiseTo(const char* id, int level, double spare = 0.0) {
        auto researcher = Researcher(id);
        if (researcher->Level().Value().Value() == 0) Cards(id, 1.0);
        while (researcher->Level().Value().Value() < level) {
            Cards(id, (researcher->ToNextLevel().Value() - researcher->Amount().Value()).ToDouble());
            researcher->Upgrade();
        }
        Cards(id, spare);
    }

    // Moves the world's clock and runs one frame of its modules.
    void Wait(double seconds) {
        core.clock->Advance(Platform::TimeSpan(static_cast<int64_t>(seconds * 1e7)));
        core.updater.Frame(0.1f);
    }
    // An event world in the save, as entering the event makes it.
    void MakeEventWorld() { GameLogic::StateFactory::CreateEventState(*core.state, *core.balance, *core.clock); }

    ScopedNamedIcons icons;
    Localization::ScopedLocalizationFacade facade;
    CoreTests::TestWorld core;
    std::optional<Platform::ScopedLocalTimeZone> zone;
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::TemplateRegistry registry;
    std::shared_ptr<BreadcrumbRecorder> crash = std::make_shared<BreadcrumbRecorder>();
    UI::Core::UIManager* manager = nullptr;
    std::shared_ptr<FakeScenarioFactory> scenarios = std::make_shared<FakeScenarioFactory>();
    std::shared_ptr<FakeWorldReloader> reloader = std::make_shared<FakeWorldReloader>();
    std::shared_ptr<FakeRewardViewService> rewardView = std::make_shared<FakeRewardViewService>();
    std::shared_ptr<Platform::Di::Container> screens;

    // The event option's world switch and reward presentation.
    static void BindEventServices(Platform::Di::Container& container, const std::shared_ptr<FakeWorldReloader>& reloader) {
        container.BindInstance<FakeWorldReloader, Initialization::IWorldReloader>(reloader);
    }

    // The event option's fair (see above).
    static void AddEvents(Balance::GameBalance& balance, Balance::Events::EventsConfig& events) {
        using namespace Balance::Events;
        using TypedEntities::EventTypeId;
        balance.Resources->push_back(CoreTests::FixtureResource("eventtoken", 0));
        EventScheduleData fair;
        fair.EventType = EventTypeId("fair");
        fair.StartDay = Weekday::Monday;
        fair.StartTime = TypedEntities::TimeStamp(10 * 3600);
        fair.Duration = TypedEntities::TimeStamp(2 * 3600);
        fair.Events = {TypedEntities::WorldId("fair_a"), TypedEntities::WorldId("fair_b")};
        events.EventsSchedule = std::vector{fair};
        std::vector<EventRankRewardData> ranks;
        for (int rank = 1; rank <= 4; ++rank)
            ranks.push_back({EventTypeId("fair"), TypedEntities::Level(rank),
                             {CoreTests::Reward(Balance::Rewards::RewardType::Resources, "gold", 10.0 * rank)}});
        events.EventRankRewards = ranks;
        std::vector<LeaderboardReward> places;
        std::vector<LeaderboardTimeData> paces;
        // Best place first, as the configuration lists them.
        const std::tuple<const char*, double, double> slots[] = {{"gold", 2000, 3}, {"silver", 500, 2}, {"bronze", 100, 1}};
        for (const auto& [slot, needed, pays] : slots) {
            places.push_back({EventTypeId("fair"), TypedEntities::LeaderboardSlotId(slot), slot, ItemId("eventtoken"),
                              {CoreTests::Reward(Balance::Rewards::RewardType::Resources, "hardcurrency", pays)}});
            paces.push_back({EventTypeId("fair"), TypedEntities::LeaderboardSlotId(slot), {{TypedEntities::TimeStamp(0), BigDouble(needed)}}});
        }
        events.EventLeaderboardRewards = places;
        events.EventLeaderboardTimes = paces;
    }

    // What the dialog models resolve from the screen container, with `scenarios` as the scenario factory.
    static void BindScreenServices(Platform::Di::Container& container, const std::shared_ptr<FakeScenarioFactory>& scenarios) {
        container.BindInstance<FakeScenarioFactory, Modules::Scenarios::IScenarioFactory>(scenarios);
        container.Bind<UI::Models::Managers::CardDataFactory, UI::Models::Managers::ICardDataFactory>(
            [](Platform::Di::Container& c) {
                return std::make_shared<UI::Models::Managers::CardDataFactory>(c.Resolve<std::vector<Balance::ResearcherData>>());
            });
        container.Bind<UI::Models::Factories::DynamicModelsFactory>([](Platform::Di::Container& c) {
            return std::make_shared<UI::Models::Factories::DynamicModelsFactory>(c.shared_from_this());
        });
    }

    // The shop option's services (see above).
    static void BindShopServices(Platform::Di::Container& container, UI::Core::IUIManager& manager) {
        container.BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &manager));
        container.Bind<UI::Models::Factories::RewardsDataFactory>([](Platform::Di::Container& c) {
            return std::make_shared<UI::Models::Factories::RewardsDataFactory>(
                c.Resolve<GameLogic::Modules::Researchers::IResearchersModule>());
        });
        Initialization::Tasks::InitClientSystemsTask::BindOfferServices(container);
    }

    // The offers option's segment, store items and pools (see above).
    static void AddOffers(Balance::GameBalance& balance) {
        balance.MiscBalance->WorldId = TypedEntities::WorldId::Main();
        balance.Segments = std::vector{Balance::Segmentation::SegmentData{TypedEntities::SegmentId("all"), 0, {}}};
        const auto item = [](const char* id, double price, std::vector<Balance::Rewards::RewardData> rewards) {
            Balance::Store::StoreData data;
            data.InternalId = TypedEntities::StoreItemId(id);
            data.ItemClass = Balance::Store::StoreItemType::VirtualCurrencyBundle;
            data.Price = TypedEntities::Price(Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(price)), std::nullopt, std::nullopt);
            data.Rewards = std::move(rewards);
            return data;
        };
        using Balance::Rewards::RewardType;
        if (!balance.Store) balance.Store.emplace();
        balance.Store->push_back(item("offer_bundle", 20.0,
                                      {{RewardType::Resources, "gold", BigDouble(100.0)}, {RewardType::Resources, "cash", BigDouble(50.0)}}));
        balance.Store->push_back(item("weekday_deal", 10.0, {{RewardType::Resources, "gold", BigDouble(10.0)}}));
        const auto pool = [](Balance::Offer::OfferType type, const char* id, TypedEntities::TimeStamp duration, std::optional<int> profit) {
            return Balance::Offer::OfferData{type, TypedEntities::SegmentId("all"), std::nullopt, false,
                                             {Balance::Offer::Offer{duration, TypedEntities::StoreItemId(id), profit}}};
        };
        balance.OfferPools = std::vector{pool(Balance::Offer::OfferType::Permanent, "offer_bundle", TypedEntities::TimeStamp::Zero(), 300),
                                         pool(Balance::Offer::OfferType::Weekday, "weekday_deal", TypedEntities::TimeStamp::Day(), std::nullopt)};
    }
    std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> Offers() { return Resolve<GameLogic::Modules::Offers::IOfferModule>(); }
    void TriggerOffers() { Offers()->TriggerNewOffers(); }

    // The production option's industries, generators and managers (see above).
    static void AddProduction(Balance::GameBalance& balance) {
        auto& costs = balance.ResearcherRankCosts->at(0);
        costs.Quantity = {BigDouble(2.0), BigDouble(5.0), BigDouble(8.0)};
        costs.SoftCurrency = {BigDouble(10.0), BigDouble(50.0), BigDouble(200.0)};
        const auto industry = [&](const char* id, const char* item, int count) {
            Balance::IndustryData data;
            data.Id = ItemId(id);
            data.ProducingItem = ItemId(item);
            balance.Industries->push_back(data);
            balance.Resources->push_back(CoreTests::FixtureResource(item, 0));
            std::string produces = item;
            for (int i = 1; i <= count; ++i) {
                const std::string name = std::string(id == std::string("farmland") ? "farm" : "vale") + std::to_string(i);
                Balance::GeneratorData generator;
                generator.Id = ItemId(name);
                generator.ResourceType = ItemId(produces);
                generator.IndustryId = ItemId(id);
                generator.Generate = Balance::ItemQuantity(ItemId(produces), BigDouble(1.0));
                generator.BaseCompletionTime = TypedEntities::TimeStamp(2.0);
                generator.Crit = Balance::CritData{BigDouble(5.0), BigDouble(3.0)};
                generator.Cost.push_back(Balance::ItemQuantity(ItemId("gold"), BigDouble(4.0 * i)));
                if (i > 1) generator.Cost.push_back(Balance::ItemQuantity(ItemId(produces), BigDouble(2.0)));
                balance.Generators->push_back(generator);
                balance.Resources->push_back(CoreTests::FixtureResource(name.c_str(), 0));

                Balance::ResearcherData manager;
                manager.Id = ItemId("m_" + name);
                manager.ModType = Balance::ResearcherModeType::GenManagerAndSpeedMult;
                manager.TargetIds = {generator.Id};
                manager.ModDataValues = {generator.Id};
                manager.BasePower = BigDouble(0.75);
                manager.CurveModifier = BigDouble(0.25);
                manager.ExpoGrowth = BigDouble(1.0);
                balance.Researchers->push_back(manager);
                produces = name;
            }
        };
        industry("farmland", "wheat", 6);
        industry("vale", "wool", 4);
    }
};

}  // namespace Support
