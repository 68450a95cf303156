#pragma once

// ShippedScreenWorld: the shipped main world with a screen container holding what the dialog
// models ask for (ScreenTestWorld::BindScreenServices, a scripted scenario factory), and the
// game's sprites installed in IconsManager while it lives. For screenshots of dialogs.

#include <memory>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "support/ScreenTestWorld.h"
#include "support/ShippedContent.h"
#include "support/SpriteNames.h"

namespace App::Testing {

struct ShippedScreenWorld {
    ShippedScreenWorld() {
        auto provider = std::make_shared<Game::Assets::SpriteProvider>();
        provider->Inject(std::make_shared<NoIndustries>(), std::make_shared<SpriteNames>());
        Game::Assets::IconsManager::InitWithProvider(provider);
        world.balance = CoreTests::ShippedBalance("Balance/main");
        world.Build();
        screens = world.world->CreateSubContainer();
        Support::ScreenTestWorld::BindScreenServices(*screens, scenarios);
    }
    ~ShippedScreenWorld() { Game::Assets::IconsManager::Clear(); }
    ShippedScreenWorld(const ShippedScreenWorld&) = delete;
    ShippedScreenWorld& operator=(const ShippedScreenWorld&) = delete;

    CoreTests::TestWorld world;
    std::shared_ptr<Platform::Di::Container> screens;
    std::shared_ptr<Support::FakeScenarioFactory> scenarios = std::make_shared<Support::FakeScenarioFactory>();
};

}  // namespace App::Testing
