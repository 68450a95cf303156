#pragma once

// Launch: one launch of the game over a data folder: the root container of the platform's
// services (a fake screen manager among them) and the world's owner over it, started at once.
// StepUntil runs the frames that carry it on.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "AppServices.h"
#include "Initialization/Data/StateHolder.h"
#include "Initialization/WorldOwner.h"
#include "UI/Core/IUIManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "rx/Subscription.h"
#include "support/FakeUIManager.h"

namespace Initialization::Testing {

struct Launch {
    Launch(AppServices& services, const std::string& address) {
        services.data->WriteText("NetworkOverride.txt", address);
        services.Bind(*root);
        screens = &Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
        root->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), screens));
        owner = std::make_shared<WorldOwner>(root);
        subscriptions += owner->WorldStarted().Subscribe([this] { ++worldsStarted; });
        subscriptions += owner->NetworkError().Subscribe([this] { ++networkErrors; });
        owner->Start();
    }
    std::shared_ptr<Data::StateHolder> Holder() const { return root->Resolve<Data::StateHolder>(); }

    std::shared_ptr<Platform::Di::Container> root = std::make_shared<Platform::Di::Container>();
    Support::FakeUIManager* screens = nullptr;
    std::shared_ptr<WorldOwner> owner;
    Platform::Rx::DisposableList subscriptions;
    int worldsStarted = 0;
    int networkErrors = 0;
};

// Frames of `seconds`, the game's clock moving with them and the platform sign-in answered, with
// a moment of real time in each for the backend's answers, until `done` (false when the frames
// ran out first).
inline bool StepUntil(Platform::Engine::Application& app, AppServices& services, const std::function<bool()>& done,
                      int frames = 2000, double seconds = 0.05) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        if (services.gameServices->PendingCount() > 0) services.gameServices->Answer(true, "ok");
        services.clock->Advance(Platform::TimeSpan::FromSeconds(seconds));
        app.Frame(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace Initialization::Testing
