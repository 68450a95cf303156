/*
 * The constructor does the wiring and leaves only the start of an executor to the tests. It builds
 * the container, takes the tutorial context from it and puts the recorders in place of the real
 * caravan module and shop; then it fills the canvas and derives the catalog from the balance and
 * the overlay. Start reads texts against that catalog and gives the new executor the same context,
 * so tests can change the world through the context and see the effect after the next frames. The
 * recorders keep collecting for the life of the fixture.
 */
#pragma once

// A main world with the tutorial: CoreTests::TestWorld's modules (a time skip "skip_1h" added),
// the overlay over a headless canvas with a button "Target" marked "buy" and an unmarked button
// "Other", a recording caravan module and shop, recorded analytics and a captured engine log.
// Start(texts) reads the scenario texts (in the order given) and starts an executor on them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Balance/ShopCategory.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "Localization/LocalizationFacade.h"
#include "Scenarios/IScenarioExecutor.h"
#include "Tutorial/IShopScenarioFactory.h"
#include "Tutorial/TutorialBlockTemplate.h"
#include "Tutorial/TutorialExecutor.h"
#include "Tutorial/TutorialScenarioReader.h"
#include "Tutorial/UiIdMarker.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "support/FakeUIManager.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/FakeCaravanModule.h"
#include "support/TableLocalesProvider.h"
#include "support/TestWorld.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Tutorial::Testing {

// The tutorial only pauses and resumes the air drops (FakeCaravanModule records it).
using RecordingCaravanModule = Support::FakeCaravanModule;

// Records the categories asked for and the scenarios handed on.
class RecordingShop final : public IShopScenarioFactory, public Scenarios::IScenarioExecutor {
public:
    std::vector<Logic::Models::Game::Shop::ShopCategory> Categories;
    std::vector<std::shared_ptr<Scenarios::IScenario>> Executed;

    // The category is the whole record. No scenario comes back, and ExecuteScenario stores
    // whatever pointer it is given, null included.
    std::shared_ptr<Scenarios::IScenario> ShowShopWithCategory(UI::Core::IUIManager&,
                                                               Logic::Models::Game::Shop::ShopCategory category) override {
        Categories.push_back(category);
        return nullptr;
    }
    void ExecuteScenario(std::shared_ptr<Scenarios::IScenario> scenario) override { Executed.push_back(std::move(scenario)); }
    // Finishes at once, without running or recording the scenario, so a step that awaits it isn't
    // held up.
    Platform::Engine::Routine Execute(std::shared_ptr<Scenarios::IScenario>) override { co_return; }
};

class TutorialTestWorld : public testing::Test {
protected:
    TutorialTestWorld() {
        // Set before Build, so the time skip is in the balance when the modules are made. Its
        // length is 3600 seconds, one hour.
        world.balance->TimeSkips = std::vector<Balance::TimeSkipData>{{TypedEntities::TimeSkipId("skip_1h"), TypedEntities::TimeStamp(3600.0)}};
        auto& container = world.Build();
        world.parent->Resolve<NewLogic::Analytics::AnalyticsService>()->AddProvider(analytics);
        ctx = TutorialExecutor::ContextFrom(container);
        // These replace what the container supplied, and must do so before Start hands the context
        // to an executor.
        ctx->CaravanModule = caravan;
        ctx->ShopScenarios = shop;
        ctx->ScenarioExecutor = shop;

        // Target and Other lie 600 units above and below the centre and are 120 high, so they
        // can't overlap and a tap reaches just one of them.
        auto& target = Platform::Ui::RectTransform::Create("Target", &canvas).Pin({0.5f, 0.5f}, {0, 600}, {300, 120});
        target.Add<Platform::Ui::Image>();
        target.Add<UiIdMarker>("buy");
        subscriptions += target.Add<Platform::Ui::Button>().Clicked().Subscribe([this] { ++targetClicks; });
        auto& other = Platform::Ui::RectTransform::Create("Other", &canvas).Pin({0.5f, 0.5f}, {0, -600}, {300, 120});
        other.Add<Platform::Ui::Image>();
        subscriptions += other.Add<Platform::Ui::Button>().Clicked().Subscribe([this] { ++otherClicks; });
        auto& manager = Platform::Ui::RectTransform::Create("Manager", &canvas).Add<Support::FakeUIManager>();
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // component but never deletes it. The canvas node keeps the ownership, so the pointer is
        // good only while that node lives.
        ctx->UiManager = std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &manager);
        block = &TutorialBlockTemplate::Build(canvas);
        // Needs the overlay to exist already, because the speech points that a text may name are
        // the ones built into it.
        catalog = ScenarioCatalog::Of(*world.balance, block->GetSpeechPoints());
        catalog.Generators.insert("ghost");  // known to the files, unknown to the world: its test raises
        ui.Frame();
    }

    // Throws if a text is refused by the reader, before any executor is created. The executor
    // belongs to its game object, not to the fixture. A second call only redirects the pointer, so
    // a test that starts twice destroys the first executor itself.
    TutorialExecutor& Start(const std::vector<std::string>& texts) {
        std::vector<std::shared_ptr<TutorialScenario>> scenarios;
        for (const auto& text : texts) scenarios.push_back(TutorialScenarioReader::Read(text, catalog));
        executor = &Platform::Engine::GameObject::Create("TutorialExecutor").AddComponent<TutorialExecutor>();
        executor->Init(*block, ctx, std::move(scenarios));
        return *executor;
    }

    // Names in the order of arrival since the fixture was made; starting another executor doesn't
    // clear them.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) names.push_back(event->Name());
        return names;
    }
    void Gold(double amount) { ctx->ResourceModule->SetAmount(TypedEntities::ItemId("gold"), Scripts::Utils::MathUtils::BigDouble(amount)); }
    bool Completed(const char* id) const { return ctx->TutorialModule->IsCompleted(TypedEntities::TutorialId(id)); }
    bool Shown(const char* node) { return ui.IsActive(node); }

    // Declared first, so it captures while the other members are built and is the last to be
    // destroyed.
    Platform::ScopedEngineLogCapture log;
    CoreTests::TestWorld world;
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<RecordingCaravanModule> caravan = std::make_shared<RecordingCaravanModule>();
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    std::shared_ptr<TutorialContext> ctx;
    std::shared_ptr<Localization::Localization> store = Support::LoadedStore({{"tutor.hello", "Tap the well"}});
    Localization::ScopedLocalizationFacade facade{store};
    // The order of declaration matters from here: the driver is built on the application, and the
    // canvas comes from the driver.
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    TutorialBlock* block = nullptr;
    ScenarioCatalog catalog;
    TutorialExecutor* executor = nullptr;
    int targetClicks = 0;
    int otherClicks = 0;
    // Last, so it is destroyed first: the click handlers hold this fixture and must be detached
    // before the counters and the buttons go.
    Platform::Rx::DisposableList subscriptions;
};

}  // namespace Tutorial::Testing
