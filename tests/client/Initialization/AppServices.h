/*
 * Keeps one set of service objects in shared pointers and binds those same objects into a root
 * container, so a test can script and inspect through the members what the client uses through
 * interfaces. Binding the same object into a second container acts like a relaunch on the same
 * device, because the folder, store, clock and fakes carry over. A second object with the same
 * device id acts like the same device with its data gone. Changes to which pointer a member holds
 * must come before Bind, while changes inside a bound object are seen afterwards too.
 */
#pragma once

// AppServices: what a root container takes from the platform before the app start-up graph runs,
// for tests: the game's own resources, a real data folder in a fresh temporary folder (the local
// save, "NetworkOverride.txt"), a device with a scripted id, a manual clock, and fakes for the
// outside services. The screen manager is the test's to bind.
// Bind(root) binds them all; a test binds an HttpClient of its own to talk to a fake transport.

#include <memory>
#include <string>

#include "../../platform/services/TempFolder.h"
#include "Initialization/Data/AnalyticsSinks.h"
#include "PluginsIntegration/CrashReporting/CrashReporter.h"
#include "Settings/GameSettingsData.h"
#include "di/Container.h"
#include "resources/ResourceFolder.h"
#include "services/DataFolder.h"
#include "services/FakeAnalyticsSink.h"
#include "services/FakeCrashReportingService.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeGameServicesClient.h"
#include "services/FakeKeyValueStore.h"
#include "services/FakeLocalNotifications.h"
#include "services/FakeRewardedAds.h"
#include "services/FakeSocialService.h"
#include "services/FakeStoreBilling.h"
#include "services/FakeUrlOpener.h"
#include "services/FakeReviewPrompt.h"
#include "services/ServiceKeys.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "time/ManualClock.h"

namespace Initialization::Testing {

struct AppServices {
    // The default id is the same for all objects made without one, so two of them look like one
    // device to a shared backend, though their folders differ. Members are already built when the
    // body runs, so the device and the folder can be used here.
    explicit AppServices(std::string deviceId = "device-7f3a9c") {
        device->DeviceId = std::move(deviceId);
        // The same path is given to the data folder below, so code that asks the device and code
        // that asks the data folder reach the same files.
        device->DataPath = folder.Path();
    }

    // May be called for several containers in turn. The keys, the set of sinks and the crash
    // reporter are made anew for each call; the other bound objects are the shared members. Where
    // two types are given, the concrete one comes first and the interface second.
    void Bind(Platform::Di::Container& root) const {
        namespace S = Platform::Services;
        root.BindInstance<Platform::ResourceFolder, Platform::IResourceFolder>(resources);
        root.BindInstance<Platform::ManualClock, Platform::IClock>(clock);
        root.BindInstance<S::DataFolder, S::IDataFolder>(data);
        root.BindInstance<S::FakeDeviceInfo, S::IDeviceInfo>(device);
        root.BindInstance<S::ServiceKeys>(std::make_shared<S::ServiceKeys>());
        // The order is attribution, metrics, app. The three have the same type, so swapping them
        // would compile and only send records to the wrong sink.
        root.BindInstance<Data::AnalyticsSinks>(std::make_shared<Data::AnalyticsSinks>(Data::AnalyticsSinks{attribution, metrics, app}));
        root.BindInstance<S::FakeRewardedAds, S::IRewardedAds>(ads);
        root.BindInstance<S::FakeSocialService, S::ISocialService>(social);
        root.BindInstance<S::FakeKeyValueStore, S::IKeyValueStore>(store);
        root.BindInstance<S::FakeGameServicesClient, S::IGameServicesClient>(gameServices);
        root.BindInstance<S::FakeStoreBilling, S::IStoreBilling>(billing);
        root.BindInstance<S::FakeCrashReportingService, S::ICrashReportingService>(crashes);
        // Wraps the same fake that is bound above, so what goes through the reporter can be read
        // back with CrashContext.
        root.BindInstance<PluginsIntegration::CrashReporting::CrashReporter, PluginsIntegration::CrashReporting::ICrashReporter>(
            std::make_shared<PluginsIntegration::CrashReporting::CrashReporter>(crashes));
        root.BindInstance<Settings::GameSettingsData>(settings);
        root.BindInstance<S::FakeLocalNotifications, S::ILocalNotifications>(notifications);
        root.BindInstance<S::FakeUrlOpener, S::IUrlOpener>(urlOpener);
        root.BindInstance<S::FakeReviewPrompt, S::IReviewPrompt>(reviewPrompt);
        // Purchases and reward presentation of the screens, only when a test gives them.
        if (scenarios) root.BindInstance<Modules::Scenarios::IScenarioFactory>(scenarios);
        // An unset pointer is skipped rather than bound as null, so set the member before calling
        // Bind.
        if (rewardView) root.BindInstance<Modules::Rewards::IRewardViewService>(rewardView);
    }

    // The crash-reporting service's user id and custom keys, as a report would carry them.
    Platform::Services::CrashReport CrashContext() const {
        // The context is visible only on a report, so one is recorded and read back. Each call
        // leaves a "probe" report in the fake, which a test that counts reports must allow for.
        crashes->RecordNonFatal("probe", std::nullopt);
        return crashes->Reports().back();
    }

    // Declared first because members are built in order and the data folder below takes its path.
    // It is also destroyed last, after this object has let go of the other members.
    Platform::Services::Testing::TempFolder folder;
    // A fixed start makes results that depend on the time the same on each run.
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 5, 1, 9, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::ResourceFolder> resources = std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    std::shared_ptr<Platform::Services::DataFolder> data = std::make_shared<Platform::Services::DataFolder>(folder.Path());
    std::shared_ptr<Platform::Services::FakeDeviceInfo> device = std::make_shared<Platform::Services::FakeDeviceInfo>();
    std::shared_ptr<Platform::Services::FakeAnalyticsSink> attribution = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    std::shared_ptr<Platform::Services::FakeAnalyticsSink> metrics = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    std::shared_ptr<Platform::Services::FakeAnalyticsSink> app = std::make_shared<Platform::Services::FakeAnalyticsSink>();
    std::shared_ptr<Platform::Services::FakeRewardedAds> ads = std::make_shared<Platform::Services::FakeRewardedAds>();
    std::shared_ptr<Platform::Services::FakeSocialService> social = std::make_shared<Platform::Services::FakeSocialService>();
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = std::make_shared<Platform::Services::FakeKeyValueStore>();
    std::shared_ptr<Platform::Services::FakeGameServicesClient> gameServices =
        std::make_shared<Platform::Services::FakeGameServicesClient>();
    std::shared_ptr<Platform::Services::FakeStoreBilling> billing = std::make_shared<Platform::Services::FakeStoreBilling>();
    std::shared_ptr<Platform::Services::FakeUrlOpener> urlOpener = std::make_shared<Platform::Services::FakeUrlOpener>();
    std::shared_ptr<Platform::Services::FakeReviewPrompt> reviewPrompt = std::make_shared<Platform::Services::FakeReviewPrompt>();
    std::shared_ptr<Platform::Services::FakeCrashReportingService> crashes =
        std::make_shared<Platform::Services::FakeCrashReportingService>();
    // Built from the store, so it must stay declared after it; moved above, it would read a
    // pointer that is not yet initialised.
    std::shared_ptr<Settings::GameSettingsData> settings = std::make_shared<Settings::GameSettingsData>(store);
    std::shared_ptr<Platform::Services::FakeLocalNotifications> notifications =
        std::make_shared<Platform::Services::FakeLocalNotifications>();
    std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarios;
    std::shared_ptr<Modules::Rewards::IRewardViewService> rewardView;
};

}  // namespace Initialization::Testing
