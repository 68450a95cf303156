/*
 * Assembles the two start-up graphs as runners and returns them unstarted, so the caller can still
 * subscribe. Registering fixes only the order in which tasks that are ready in the same pass
 * start; what really orders the work is the requirements each task declares. The world graph reads
 * a result of the app graph from the container, so the app graph has to finish first.
 */
#include "Initialization/AppInit.h"

#include "Initialization/Tasks/AuthPlatformTask.h"
#include "Initialization/Tasks/AuthServerTask.h"
#include "Initialization/Tasks/FixStateTask.h"
#include "Initialization/Tasks/GetUserTrackTask.h"
#include "Initialization/Tasks/InitAdsTask.h"
#include "Initialization/Tasks/InitAssetsManagementTask.h"
#include "Initialization/Tasks/InitAnalyticsTask.h"
#include "Initialization/Tasks/InitClientSystemsTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "Initialization/Tasks/InitNetworkTask.h"
#include "Initialization/Tasks/InitSceneTask.h"
#include "Initialization/Tasks/InitTutorialTask.h"
#include "Initialization/Tasks/LoadEventsConfig.h"
#include "Initialization/Tasks/LoadLocalizationTask.h"
#include "Initialization/Tasks/LoadResourceGroupTask.h"
#include "Initialization/Tasks/LoadWorldBalance.h"
#include "Initialization/Tasks/ResolveStateTask.h"
#include "Initialization/Tasks/StartGameTask.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "services/IDeviceInfo.h"

namespace Initialization {

// Registers each task under its exact class, and the runner refuses a second task of the same
// class. The handler is moved into InitNetworkTask, so nothing after that line may use it.
std::shared_ptr<Core::Initializer> AppInit::CreateAppInit(std::shared_ptr<Platform::Di::Container> ctx,
                                                            std::function<void()> onNetworkError) {
    auto runner = std::make_shared<Core::Initializer>(ctx);
    runner->RegisterTask(std::make_shared<Tasks::LoadLocalizationTask>());
    runner->RegisterTask(std::make_shared<Tasks::LoadCommonResourceGroupTask>());
    runner->RegisterTask(std::make_shared<Tasks::GetUserTrackTask>());
    runner->RegisterTask(std::make_shared<Tasks::InitAdsTask>());
    runner->RegisterTask(std::make_shared<Tasks::InitAnalyticsTask>());
    runner->RegisterTask(std::make_shared<Tasks::InitNetworkTask>(std::move(onNetworkError)));
    runner->RegisterTask(std::make_shared<Tasks::AuthPlatformTask>());
    runner->RegisterTask(std::make_shared<Tasks::AuthServerTask>());
    // IDeviceInfo is resolved here, while the graph is being built, so it must be bound before
    // this call and not by one of the tasks.
    runner->RegisterTask(std::make_shared<Tasks::ResolveStateTask>(
        std::make_shared<const StateLogic::StateReaderWriterUtils>(*ctx->Resolve<Platform::Services::IDeviceInfo>())));
    runner->RegisterTask(std::make_shared<Tasks::LoadEventsConfig>());
    return runner;
}

std::shared_ptr<Core::Initializer> AppInit::CreateWorldInit(std::shared_ptr<Platform::Di::Container> ctx,
                                                              const TypedEntities::WorldId& worldId) {
    // Resolved at once and not inside a task: calling this before LoadEventsConfig has completed
    // finds no config from the app graph.
    auto eventsConfig = ctx->Resolve<Balance::Events::EventsConfig>();
    auto runner = std::make_shared<Core::Initializer>(ctx);
    runner->RegisterTask(std::make_shared<Tasks::LoadWorldBalance>(worldId));
    runner->RegisterTask(std::make_shared<Tasks::FixStateTask>());
    runner->RegisterTask(std::make_shared<Tasks::LoadWorldResourceGroupTask>(worldId));
    runner->RegisterTask(
        std::make_shared<Tasks::InitGameLogicTask>(Tasks::InitGameLogicTask::SelectorFor(worldId), std::move(eventsConfig)));
    runner->RegisterTask(std::make_shared<Tasks::InitClientSystemsTask>());
    // An event world has no tutorial task, so no other task of this graph may require it: the
    // runner's tree check throws for a requirement that is not registered. It may stand before
    // InitSceneTask, which it requires, because requirements are looked up only after all tasks
    // are registered.
    if (worldId == TypedEntities::WorldId::Main()) runner->RegisterTask(std::make_shared<Tasks::InitTutorialTask>());
    runner->RegisterTask(std::make_shared<Tasks::InitSceneTask>(worldId));
    runner->RegisterTask(std::make_shared<Tasks::StartGameTask>());
    runner->RegisterTask(std::make_shared<Tasks::InitAssetsManagementTask>());
    return runner;
}

}  // namespace Initialization
