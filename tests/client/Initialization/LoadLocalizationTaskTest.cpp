/*
 * Checks that the task fills the static localization facade with the English texts one frame after
 * Run, not during it, and that it leaves a breadcrumb for crash reports. The texts come from a
 * folder in memory and the crash service is a fake, both reached through the container.
 */
#include "Initialization/Tasks/LoadLocalizationTask.h"

#include <gtest/gtest.h>

#include <memory>

#include "Localization/LocalizationFacade.h"
#include "di/Container.h"
#include "engine/HeadlessApplication.h"
#include "services/FakeCrashReportingService.h"
#include "support/MemoryResourceFolder.h"

namespace Initialization::Tasks {
namespace {

TEST(LoadLocalizationTaskTest, MakesTheFacadesStoreAtTheEndOfItsFirstFrameAndLoadsEnglish) {
    Platform::Engine::HeadlessApplication app;
    // The facade is reached through static calls, so the test starts with none set; one left from
    // elsewhere would spoil the IsSet check below.
    Localization::ScopedLocalizationFacade restore(nullptr);
    auto resources = std::make_shared<Support::MemoryResourceFolder>();
    resources->Add("Localization/English/Common.txt", "Key;Locale\nalert.OK;OK\n");
    auto crashes = std::make_shared<Platform::Services::FakeCrashReportingService>();
    auto context = std::make_shared<Platform::Di::Container>();
    context->BindInstance<Support::MemoryResourceFolder, Platform::IResourceFolder>(resources);
    context->BindInstance<Platform::Services::FakeCrashReportingService, Platform::Services::ICrashReportingService>(
        crashes);

    auto task = std::make_shared<LoadLocalizationTask>();
    task->Run(context);
    EXPECT_FALSE(Localization::LocalizationFacade::IsSet());
    app.Frame(0.1);
    ASSERT_TRUE(task->IsDone());
    EXPECT_EQ(Localization::LocalizationFacade::Common().GetRawLocale(TypedEntities::LocaleKey("alert.OK")), "OK");
    // Breadcrumbs can be read here only as part of a report, so a probe error is recorded to bring
    // out the one the task left.
    crashes->RecordNonFatal("probe", std::nullopt);
    EXPECT_EQ(crashes->Reports().at(0).Breadcrumbs.front(), "Load localization");
}

}  // namespace
}  // namespace Initialization::Tasks
