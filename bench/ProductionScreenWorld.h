#pragma once

// ProductionWorld: the production tab bound to a main world of the shipped balance (the game's
// sprites installed while it lives), every farmland generator owned, its list rebound to all 20
// pooled rows (the farmland's five generators, each shown by four rows: the repeated rows log that
// their UI ids are carried already, once, while the world is built). Change() is one frame's
// change: every generator gains a unit and its cycle runs on. For the drawing benchmarks.

#include <memory>
#include <vector>

#include "../tests/app/support/SpriteNames.h"
#include "../tests/client/support/FakeRewardViewService.h"
#include "../tests/core/support/FakeEventScheduleModule.h"
#include "../tests/client/support/FakeScenarioFactory.h"
#include "../tests/client/support/FakeUIManager.h"
#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Localization/LocalizationFacade.h"
#include "OffscreenHost.h"
#include "SdlApplicationHost.h"
#include "ShippedMainWorld.h"
#include "ShippedResources.h"
#include "ScreenServices.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreen.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveCollection.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"


namespace BenchScreens {
namespace ProductionParts {

namespace M = GameLogic::Modules;
using namespace UI::Screens::ProductionScreen;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

inline const char* const Farmland[] = {"field", "farmstead", "hamlet", "manor", "barony"};

// The shipped main world with every farmland generator owned and the screen bound, its list
// rebound to 20 rows.
struct ProductionWorld {
    ProductionWorld(const Platform::IResourceFolder& folder, Platform::Engine::Application& app)
        : main(folder, app, {}) {
        auto sprites = std::make_shared<Game::Assets::SpriteProvider>();
        sprites->Inject(main.world->Container()->Resolve<M::Industries::IIndustryModule>(),
                        std::make_shared<App::Testing::SpriteNames>());
        Game::Assets::IconsManager::InitWithProvider(sprites);
        screens = main.world->CreateSubContainer();
        auto& ui = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
        screens->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
        // No event calendar in this world: an idle schedule.
        screens->BindInstance<CoreTests::FakeEventScheduleModule, M::Events::IEventScheduleModule>(
            std::make_shared<CoreTests::FakeEventScheduleModule>());
        BenchScreens::BindScreenServices(*screens);
        resources = screens->Resolve<M::Resource::IResourceModule>();
        generators = screens->Resolve<M::Generators::GeneratorsModule>();
        for (const char* id : Farmland) resources->SetAmount(TypedEntities::ItemId(id), BigDouble(10.0));
        model = ProductionScreenModel::Create(*screens);
        ui.Bind(model);
        ProductionScreenTemplates::Register(registry);
        PriceTooltipContent::Register(registry);

        canvas.Add<Platform::Ui::Canvas>();
        auto& screen = registry.Instantiate<ProductionScreen>(ProductionScreen::TemplateName, &canvas);
        screen.Bind(model);
        screen.Show();
        model->OnIndustrySelect(0);
        const auto& shown = model->Data().CurrentGenerators();
        for (int i = 0; i < GeneratorsView::Count; ++i) rows.Add(shown.At(static_cast<std::size_t>(i) % shown.Count()));
        list = screen.Owner().FindChild("List")->GetComponent<GeneratorsView>();
        list->Bind(rows);
    }
    ~ProductionWorld() {
        if (screens) screens->Dispose();
        Game::Assets::IconsManager::Clear();
    }

    // One unit more of every generator, and every idle cycle started again.
    void Change() {
        for (const char* id : Farmland) {
            const TypedEntities::ItemId item(id);
            resources->AddAmount(item, BigDouble(1.0));
            auto generator = generators->GetGenerator(item);
            if (!generator->IsProduction().Value()) generator->StartGeneration();
        }
        main.clock->Advance(Platform::TimeSpan(166667));
    }

    BenchScreens::ShippedMainWorld main;
    std::shared_ptr<Platform::Di::Container> screens;
    std::shared_ptr<M::Resource::IResourceModule> resources;
    std::shared_ptr<M::Generators::GeneratorsModule> generators;
    std::shared_ptr<ProductionScreenModel> model;
    Platform::Ui::TemplateRegistry registry;
    Platform::Ui::RectTransform& canvas = Platform::Ui::RectTransform::Create("Canvas");
    Platform::Rx::ReactiveCollection<std::shared_ptr<IGeneratorData>> rows;
    GeneratorsView* list = nullptr;
};

}  // namespace ProductionParts

using ProductionParts::ProductionWorld;

}  // namespace BenchScreens
