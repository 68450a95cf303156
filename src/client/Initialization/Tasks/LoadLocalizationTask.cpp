/*
 * Publishes a new localization store through the facade one frame end after the start, then fills
 * it with English.
 */
#include "Initialization/Tasks/LoadLocalizationTask.h"

#include <memory>

#include "Localization/LocalizationFacade.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "engine/Waits.h"
#include "resources/IResourceFolder.h"
#include "services/ICrashReportingService.h"

namespace Initialization::Tasks {

Platform::Engine::Routine LoadLocalizationTask::OnExecute() {
    co_await Platform::Engine::WaitForEndOfFrame();
    // The folder must be bound, while crash reporting is optional and may be null here.
    auto provider = std::make_shared<Localization::ResourcesLocalesProvider>(
        _context->Resolve<Platform::IResourceFolder>(),
        _context->TryResolve<Platform::Services::ICrashReportingService>());
    auto localization = std::make_shared<Localization::Localization>(std::move(provider));
    Localization::LocalizationFacade::SetLocalization(localization);
    // The facade already shares this store, so the language loaded here is what its users see.
    localization->SetLanguage(Localization::SystemLanguage::English);
}

}  // namespace Initialization::Tasks
