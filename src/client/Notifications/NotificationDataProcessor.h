#pragma once

// NotificationDataProcessor: acts on the payload of the notification that opened the game (a
// component; nothing in the game adds it to a scene object or calls Init yet, so payloads are kept
// by SystemNotifications and never acted on).
//   - Init(uiManager, scenarioExecutor) keeps both;
//   - on focus gained: at the end of that frame, "[PUSHES] fetch data from focus", then the payload
//     SystemNotifications::GetPayload hands out (once);
//   - ProcessNotificationData(payload): an empty payload does nothing. Without both dependencies
//     it waits, a frame at a time, until Init has given them, then processes the same payload.
//     Otherwise "[PUSHES] Processing payload <payload>"; "EventStart" or "EventEnd" taps the event
//     tab of the bound tab bar (CommonScreenModel), when there is one; "ShopChest" opens the shop
//     at the chests (ShowShopWithCategory on the executor); any other payload does nothing.

#include <string>

#include "Scenarios/IScenarioExecutor.h"
#include "UI/Core/IUIManager.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Notifications {

class INotificationDataProcessor {
public:
    virtual ~INotificationDataProcessor() = default;
    virtual void Init(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, Scenarios::IScenarioExecutor* scenarioExecutor) = 0;
    virtual void ProcessNotificationData(const std::string& payload) = 0;
};

class NotificationDataProcessor final : public Platform::Engine::Component, public INotificationDataProcessor {
public:
    // The executor must outlive this component (the world's executor, on a scene object).
    void Init(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, Scenarios::IScenarioExecutor* scenarioExecutor) override;
    void ProcessNotificationData(const std::string& payload) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsReady() const { return _uiManager.IsAlive() && _scenarioExecutor; }
    void Process(const std::string& payload);

    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    Scenarios::IScenarioExecutor* _scenarioExecutor = nullptr;
    Platform::Rx::Subscription _focus;
};

}  // namespace Notifications
