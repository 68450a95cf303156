#include "Initialization/Tasks/InitClientSystemsTask.h"

#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/GameBalance.h"
#include "PluginsIntegration/Payments/IapProvider.h"
#include "Localization/LocalizationFacade.h"
#include "engine/Application.h"
#include "errors/NotNull.h"
#include "services/IDeviceInfo.h"
#include "services/IStoreBilling.h"

namespace Initialization::Tasks {

using PluginsIntegration::Payments::IapProvider;

void InitClientSystemsTask::OnExecute() {
    auto& logic = *Platform::NotNull(_gameModules, "gameModules")->Container();
    logic.Bind<IapProvider, PluginsIntegration::Payments::IIapProvider>([](Platform::Di::Container& c) {
        const auto balance = c.Resolve<Balance::GameBalance>();
        return std::make_shared<IapProvider>(
            balance->PurchaseData.value_or(std::vector<Balance::PurchaseData>{}),
            c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<Platform::Services::IStoreBilling>(),
            c.Resolve<Platform::Services::IDeviceInfo>(), Localization::LocalizationFacade::Instance(),
            [](double seconds, std::function<void()> action) {
                return Platform::Engine::Application::Current().Scheduler().Delay(
                    seconds, Platform::Engine::TimeKind::Real, std::move(action));
            });
    });
    (void)logic.Resolve<IapProvider>();
}

}  // namespace Initialization::Tasks
