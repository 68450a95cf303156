/*
 * Puts together the modules behind a production screen so that tests can build real models on top
 * of scripted parts. The constructor loads the templates and binds the scripted air drop;
 * MakeModel then passes the fakes and the modules resolved from the container to a new model. The
 * fakes are shared with that model, so a test steers it by changing them at any time afterwards.
 * Redirect has to be called on each model whose dialogs are to be recorded, and a test that shows
 * the screen calls it after showing.
 */
#pragma once

// ProductionScreenWorld: the production option of ScreenTestWorld (industries smelter, forge,
// farmland with farm1..farm6, vale with vale1..vale4) with the production templates loaded, a
// scripted rank (rank 1, three active missions, five to the next rank), scripted missions and a
// scripted air drop (also what the dialog factory resolves), and MakeModel for the screen's model.
// `dialogs` records the dialogs the model opens once Redirect has pointed the model at it.

#include <algorithm>
#include <memory>

#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "engine/GameObject.h"
#include "support/FakeCaravanModule.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeMission.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/FakeScienceCollectors.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace ProductionScreenTests {

namespace M = GameLogic::Modules;
using UI::Screens::ProductionScreen::ProductionScreenData;
using UI::Screens::ProductionScreen::ProductionScreenModel;

struct ProductionScreenWorld {
    explicit ProductionScreenWorld(Support::ScreenTestWorld::Locales texts = {})
        : world(Support::ScreenTestWorld::Kind::Production, texts, [](Platform::Ui::TemplateRegistry& registry) {
              UI::Screens::ProductionScreen::ProductionScreenTemplates::Register(registry);
              UI::Screens::ProductionScreen::PriceTooltipContent::Register(registry);
          }) {
        // The member initialisers have finished by now, so `caravan` exists although it is
        // declared below `world`. The container gets the same object that MakeModel passes on, so
        // a drop offered by a test is one drop for both.
        world.screens->BindInstance<Support::FakeCaravanModule, M::Caravan::ICaravanModule>(caravan);
        features = world.Resolve<M::IFeaturesModule>();
    }

    std::shared_ptr<ProductionScreenModel> MakeModel() {
        // The values are matched by position, so their order has to follow the order of the fields
        // in Modules. The science collectors and the event schedule are new for each model; rank,
        // missions, caravan and features are the fixture's own and shared between models.
        ProductionScreenData::Modules modules{world.Resolve<M::Researchers::IResearchersModule>(),
                                              std::make_shared<Support::FakeScienceCollectors>(),
                                              world.Resources(),
                                              rank,
                                              missions,
                                              world.Resolve<M::Generators::GeneratorsModule>(),
                                              world.Resolve<M::Industries::IIndustryModule>(),
                                              world.Resolve<GameLogic::Common::ITimeProvider>(),
                                              world.Resolve<M::Boost::IBoostModule>(),
                                              caravan,
                                              world.Resolve<M::Gacha::IGachaModule>(),
                                              std::make_shared<CoreTests::FakeEventScheduleModule>(),
                                              world.Resolve<Utils::MessageBus::IMessageBus>(),
                                              features,
                                              world.Resolve<Balance::MiscData>()};
        return std::make_shared<ProductionScreenModel>(std::move(modules), world.Resolve<UI::Models::Factories::DynamicModelsFactory>(),
                                                       world.rewardView);
    }
    // The dialogs the model opens go to `dialogs`.
    void Redirect(ProductionScreenModel& model) { model.SetManager(dialogs.Self()); }
    // Turns an industry's id into its tab index. An unknown id gives the number of industries, one
    // past the last valid index, and not -1, so a misspelt name shows up as an index out of range.
    int IndexOf(const char* industry) {
        const auto& ids = world.Resolve<M::Industries::IIndustryModule>()->Industries();
        return static_cast<int>(std::find(ids.begin(), ids.end(), TypedEntities::ItemId(industry)) - ids.begin());
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Support::ScreenTestWorld world;
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1, 3, 5);
    std::shared_ptr<CoreTests::FakeMissionsModule> missions = std::make_shared<CoreTests::FakeMissionsModule>();
    std::shared_ptr<Support::FakeCaravanModule> caravan = std::make_shared<Support::FakeCaravanModule>();
    std::shared_ptr<M::IFeaturesModule> features;
    // A reference to a component that belongs to its game object; the fixture does not delete it.
    Support::FakeUIManager& dialogs = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
};

}  // namespace ProductionScreenTests
