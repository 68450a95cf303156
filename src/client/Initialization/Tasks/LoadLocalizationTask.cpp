#include "Initialization/Tasks/LoadLocalizationTask.h"

#include <memory>

#include "QOXLocalization/LocalizationFacade.h"
#include "QOXLocalization/ResourcesLocalesProvider.h"
#include "engine/Waits.h"
#include "resources/IResourceFolder.h"
#include "services/ICrashReportingService.h"

namespace Initialization::Tasks {

Platform::Engine::Routine LoadLocalizationTask::OnExecute() {
    co_await Platform::Engine::WaitForEndOfFrame();
    auto provider = std::make_shared<QOXLocalization::ResourcesLocalesProvider>(
        _context->Resolve<Platform::IResourceFolder>(),
        _context->TryResolve<Platform::Services::ICrashReportingService>());
    auto localization = std::make_shared<QOXLocalization::Localization>(std::move(provider));
    QOXLocalization::LocalizationFacade::SetLocalization(localization);
    localization->SetLanguage(QOXLocalization::SystemLanguage::English);
}

}  // namespace Initialization::Tasks
