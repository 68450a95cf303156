/*
 * Turns the payload string of a notification into an action on screen. Gaining focus starts a
 * routine that takes the payload from SystemNotifications and passes it to
 * ProcessNotificationData, which other code can also call directly. From there it goes to Process,
 * at once or after a wait for both dependencies, so Process runs only after IsReady has been true.
 */
#include "Notifications/NotificationDataProcessor.h"

#include <memory>
#include <utility>

#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "Notifications/SystemNotifications.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "engine/Application.h"
#include "engine/Waits.h"
#include "log/EngineLog.h"

namespace Notifications {

void NotificationDataProcessor::Init(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager,
                                     Scenarios::IScenarioExecutor* scenarioExecutor) {
    _uiManager = std::move(uiManager);
    _scenarioExecutor = scenarioExecutor;
}

void NotificationDataProcessor::OnEnable() {
    _focus = Platform::Engine::Application::Current().Events().FocusChanged().Subscribe([this](bool hasFocus) {
        if (!hasFocus) return;
        StartRoutine([this]() -> Platform::Engine::Routine {
            // The read is put off to the end of the frame, so a payload stored earlier in the same
            // frame is found too.
            co_await Platform::Engine::WaitForEndOfFrame();
            Platform::EngineLog::Info("[PUSHES] fetch data from focus");
            ProcessNotificationData(SystemNotifications::GetPayload());
        });
    });
}

void NotificationDataProcessor::OnDisable() { _focus.Dispose(); }

void NotificationDataProcessor::ProcessNotificationData(const std::string& payload) {
    if (payload.empty()) return;
    // The routine below captures the payload by value, since the caller's reference may be gone
    // before the wait ends.
    if (!IsReady()) {
        // Processed once Init has given both.
        StartRoutine([this, payload]() -> Platform::Engine::Routine {
            auto ready = [this] { return IsReady(); };
            co_await Platform::Engine::WaitUntil(ready);
            Process(payload);
        });
        return;
    }
    Process(payload);
}

void NotificationDataProcessor::Process(const std::string& payload) {
    Platform::EngineLog::Info("[PUSHES] Processing payload " + payload);
    auto* ui = _uiManager.Get();
    // The weak reference is resolved afresh here. When it gives null, the payload is dropped and
    // not queued again.
    if (!ui) return;
    if (payload == SystemNotifications::EVENT_START_PAYLOAD || payload == SystemNotifications::EVENT_END_PAYLOAD) {
        if (auto tabs = ui->GetModel<UI::Models::CommonScreen::CommonScreenModel>())
            tabs->BottomElementClicked(UI::Models::CommonScreen::BottomPanelElementType::Event);
    } else if (payload == SystemNotifications::SHOP_CHEST_PAYLOAD) {
        _scenarioExecutor->ExecuteScenario(std::make_shared<Modules::Scenarios::ShowShopWithCategory>(
            _uiManager, Modules::Scenarios::ShowShopWithCategory::ShopCategory::Chests));
    }
}

}  // namespace Notifications
