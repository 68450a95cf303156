/*
 * Creates the service objects for one game world and registers them in its root container. Objects
 * that several services need are made first and shared: the data folder lies under the stores,
 * sinks and crash service, and the key-value store serves both the sign-in client and the
 * settings. Whatever is resolved later therefore works on the same instances. GameApp calls Bind
 * again with a new container for each load of the game scene.
 */
#include "DesktopServices.h"

#include "Initialization/Data/AnalyticsSinks.h"
#include "PluginsIntegration/CrashReporting/CrashReporter.h"
#include "Settings/GameSettingsData.h"
#include "services/AnalyticsSink.h"
#include "services/CrashReportingService.h"
#include "services/DataFolder.h"
#include "services/DeviceInfo.h"
#include "services/GameServicesClient.h"
#include "services/KeyValueStore.h"
#include "services/LocalNotifications.h"
#include "services/RewardedAds.h"
#include "services/ServiceKeys.h"
#include "services/SocialService.h"
#include "services/StoreBilling.h"
#include "services/UrlOpener.h"
#include "services/ReviewPrompt.h"
#include "time/SystemClock.h"
#include "time/SystemMonotonicClock.h"
#include "ui/PlaceholderVideo.h"
#include "ui/StoreConfirmDialog.h"

namespace App {

void DesktopServices::Bind(Platform::Di::Container& root, std::shared_ptr<Platform::ResourceFolder> resources,
                           const std::filesystem::path& dataFolder) {
    namespace S = Platform::Services;
    auto data = std::make_shared<S::DataFolder>(dataFolder);
    auto clock = std::make_shared<Platform::SystemClock>();
    auto store = std::make_shared<S::KeyValueStore>(data);
    auto crashes = std::make_shared<S::CrashReportingService>(data);
    // Each call makes a separate sink that differs just in its service name. The lambda captures
    // locals by reference, so it must not be kept beyond Bind.
    auto sink = [&](const char* service) { return std::make_shared<S::AnalyticsSink>(data, service, clock); };
    auto social = sink("social");
    auto monotonic = std::make_shared<Platform::SystemMonotonicClock>();
    // The phone's purchase dialog and rewarded video, drawn above the game.
    auto ads = std::make_shared<S::RewardedAds>();
    // The player gets the same monotonic clock instance that is bound below, so a replacement
    // clock has to be put in before this line.
    ads->SetVideoPlayer(Platform::Ui::PlaceholderVideo::Player(monotonic));
    // A missing catalogue text becomes "[]", an empty JSON array, so billing is still constructed.
    auto billing = std::make_shared<S::StoreBilling>(resources->LoadText("Billing/Catalogue").value_or("[]"), data);
    billing->SetConfirmation(Platform::Ui::StoreConfirmDialog::Confirmation());

    // The first type is the instance's own, the second the interface that consumers such as
    // GameApp::BuildGameScene resolve.
    root.BindInstance<Platform::ResourceFolder, Platform::IResourceFolder>(resources);
    root.BindInstance<S::DataFolder, S::IDataFolder>(data);
    root.BindInstance<Platform::SystemClock, Platform::IClock>(clock);
    root.BindInstance<Platform::SystemMonotonicClock, Platform::IMonotonicClock>(monotonic);
    root.BindInstance<S::DeviceInfo, S::IDeviceInfo>(std::make_shared<S::DeviceInfo>(data));
    root.BindInstance<S::ServiceKeys>(std::make_shared<S::ServiceKeys>());
    // The sinks fill AnalyticsSinks by position: attribution, metrics, app. Swapping two would
    // still compile but send events to the wrong sink.
    root.BindInstance<Initialization::Data::AnalyticsSinks>(std::make_shared<Initialization::Data::AnalyticsSinks>(
        Initialization::Data::AnalyticsSinks{sink("attribution"), sink("metrics"), sink("app")}));
    root.BindInstance<S::RewardedAds, S::IRewardedAds>(ads);
    root.BindInstance<S::SocialService, S::ISocialService>(std::make_shared<S::SocialService>(social));
    root.BindInstance<S::KeyValueStore, S::IKeyValueStore>(store);
    root.BindInstance<S::GameServicesClient, S::IGameServicesClient>(std::make_shared<S::GameServicesClient>(store));
    root.BindInstance<S::StoreBilling, S::IStoreBilling>(billing);
    root.BindInstance<S::CrashReportingService, S::ICrashReportingService>(crashes);
    // The reporter wraps the crash service bound just above, so both routes end in one object.
    root.BindInstance<PluginsIntegration::CrashReporting::CrashReporter, PluginsIntegration::CrashReporting::ICrashReporter>(
        std::make_shared<PluginsIntegration::CrashReporting::CrashReporter>(crashes));
    root.BindInstance<S::LocalNotifications, S::ILocalNotifications>(std::make_shared<S::LocalNotifications>(data));
    root.BindInstance<S::UrlOpener, S::IUrlOpener>(std::make_shared<S::UrlOpener>());
    root.BindInstance<S::ReviewPrompt, S::IReviewPrompt>(std::make_shared<S::ReviewPrompt>());
    // Bound under its concrete type alone, which is how GameApp resolves it.
    root.BindInstance<Settings::GameSettingsData>(std::make_shared<Settings::GameSettingsData>(store));
}

}  // namespace App
