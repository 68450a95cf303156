#pragma once

// AppInit: builds the game's start-up graphs; the caller subscribes to the runner and starts it.
//
// CreateAppInit(ctx, onNetworkError): once per launch, in the root container. Its tasks, in
// registration order (what a task requires in brackets):
//   LoadLocalizationTask; LoadCommonResourceGroupTask (the group "common"); GetUserTrackTask; InitAdsTask [GetUserTrackTask]; InitAnalyticsTask [GetUserTrackTask];
//   InitNetworkTask (subscribes onNetworkError to the backend client's NetworkError);
//   AuthPlatformTask; AuthServerTask [InitAnalyticsTask, InitNetworkTask, AuthPlatformTask];
//   ResolveStateTask [AuthServerTask] (reads the local save itself); LoadEventsConfig.
// What they leave in the root container for every world: the ads adapter, AnalyticsService,
// HttpNetworkManager, the StateHolder and the EventsConfig.
//
// CreateWorldInit(ctx, worldId): once per world load, in the world's sub-container of the root
// container. Its tasks: LoadWorldBalance; FixStateTask [LoadWorldBalance] (with the save
// scheduler); LoadWorldResourceGroupTask (the group named by the world id); InitGameLogicTask
// [LoadWorldBalance, FixStateTask] over the root's EventsConfig; InitClientSystemsTask
// [InitGameLogicTask]; in the main world only InitTutorialTask [InitGameLogicTask,
// InitSceneTask]; InitSceneTask [InitGameLogicTask, LoadWorldBalance, InitAssetsManagementTask,
// InitClientSystemsTask]; StartGameTask [InitGameLogicTask, InitSceneTask];
// InitAssetsManagementTask [InitGameLogicTask, LoadWorldResourceGroupTask]: nine tasks in the
// main world, eight in an event world.
//
// The root container must hold what these tasks take from the platform: IResourceFolder,
// IDataFolder, IDeviceInfo, ServiceKeys, Data::AnalyticsSinks, IRewardedAds, ISocialService,
// IKeyValueStore, IGameServicesClient, ICrashReportingService and ICrashReporter,
// ILocalNotifications, IUrlOpener, the GameSettingsData, IUserIdProvider, the Game::Assets::GameResourcesManager
// and the screen manager (UI::Core::IUIManager). The local save file is the device's (IDeviceInfo).

#include <functional>
#include <memory>

#include "Initialization/Core/Initializer.h"
#include "TypedEntities/WorldId.h"
#include "di/Container.h"

namespace Initialization {

class AppInit final {
public:
    AppInit() = delete;

    static std::shared_ptr<Core::Initializer> CreateAppInit(std::shared_ptr<Platform::Di::Container> ctx,
                                                              std::function<void()> onNetworkError);
    // Resolves the EventsConfig that the app graph bound.
    static std::shared_ptr<Core::Initializer> CreateWorldInit(std::shared_ptr<Platform::Di::Container> ctx,
                                                                const TypedEntities::WorldId& worldId);
};

}  // namespace Initialization
