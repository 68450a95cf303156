#pragma once

// CommonScreenWorld: a tab bar model (CommonScreenModel) over a whole world, for the tests of the
// model and of what taps it.
// The small main world (trade "copper" at 10 * 2^level, up to level 10; researchers "r1" and
// "r2") with the weekly fair in its calendar (the clock starts two hours before the first fair),
// or that world's event world. Its model reports to `ui`, `executor` and `analytics`.
//
//     Support::CommonScreenWorld world(ui);           // main world, every tab unlocked
//     Support::CommonScreenWorld event(ui, true);     // its event world

#include <functional>
#include <memory>
#include <string>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "support/FakeUIManager.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/RecordingScenarioExecutor.h"
#include "support/ScreenTestWorld.h"
#include "support/TestWorld.h"
#include "time/LocalTimeZone.h"

namespace Support {

inline const NewLogic::TypedEntities::Features kAllTabs =
    NewLogic::TypedEntities::Features::Trades | NewLogic::TypedEntities::Features::Researchers |
    NewLogic::TypedEntities::Features::Store | NewLogic::TypedEntities::Features::BattlePass |
    NewLogic::TypedEntities::Features::Events;

struct CommonScreenWorld {
    // `prepare` may change the balance before the world is built.
    CommonScreenWorld(FakeUIManager& ui, bool eventWorld = false, NewLogic::TypedEntities::Features features = kAllTabs,
                      const std::function<void(Balance::GameBalance&)>& prepare = {}) {
        ScreenTestWorld::AddEvents(*world.balance, *world.events);
        if (prepare) prepare(*world.balance);
        auto& trade = world.balance->Trades->front();
        trade.CostMultiplier = Scripts::Utils::MathUtils::BigDouble(10.0);
        trade.CostExponent = Scripts::Utils::MathUtils::BigDouble(2.0);
        trade.MaxLevel = 10;
        world.Build(eventWorld);
        world.world->Start();
        world.parent->Resolve<NewLogic::Analytics::AnalyticsService>()->AddProvider(analytics);
        Get<GameLogic::Modules::IFeaturesModule>()->Activate(features);
        model = std::make_shared<UI::Models::CommonScreen::CommonScreenModel>(UI::Models::CommonScreen::CommonScreenModel::Services{
            executor, Get<GameLogic::Modules::Resource::IResourceModule>(), Get<GameLogic::Modules::Researchers::IResearchersModule>(), Get<GameLogic::Modules::Rank::IRankModule>(),
            Get<GameLogic::Modules::IFeaturesModule>(), Get<GameLogic::Modules::Events::IEventScheduleModule>(), Get<GameLogic::Modules::Trade::ITradeModule>(),
            world.parent->Resolve<NewLogic::Analytics::AnalyticsService>(), Get<Balance::MiscData>()});
        model->SetManager(ui.Self());
    }
    ~CommonScreenWorld() { model.reset(); }
    template <typename T>
    std::shared_ptr<T> Get() {
        return world.world->Container()->Resolve<T>();
    }
    void Wait(double seconds) {
        world.clock->Advance(Platform::TimeSpan(static_cast<int64_t>(seconds * 1e7)));
        world.updater.Frame(0.1f);
    }
    const std::string& Text() { return model->Data().FindElement(UI::Models::CommonScreen::BottomPanelElementType::Event)->BottomText().Value(); }

    CoreTests::TestWorld world;
    Platform::ScopedLocalTimeZone zone{world.clock};
    std::shared_ptr<RecordingScenarioExecutor> executor = std::make_shared<RecordingScenarioExecutor>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<UI::Models::CommonScreen::CommonScreenModel> model;
};

}  // namespace Support
