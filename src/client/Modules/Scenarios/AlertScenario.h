#pragma once

// The alert scenarios: each shows one alert (message and buttons looked up as localization keys)
// and ends once a button was pressed, or once its alert is no longer shown (cleared with the
// screens), so that no scenario waits for an alert that is gone. The alert screen runs a button's
// action and then closes the alert (both buttons are its close buttons).
//
// | scenario                | message key               | buttons                                    |
// | PurchaseFailedAlert     | "purchase.error.message"  | "alert.OK"                                 |
// | NoAdsAlert              | "noads.message"           | "alert.OK"                                 |
// | ExitGameScenario        | "exitdialog.message"      | "alert.OK" (quits once ended), "alert.CANCEL" |
// | ProductionPurchaseAlert | "productionalert.message" | "alert.OK" (runs onOk), "alert.CANCEL" (nothing; the alert waits) |
//
// ExitGameScenario and ProductionPurchaseAlert have no caller in the game.

#include <functional>
#include <memory>
#include <string>

#include "Scenarios/AbstractScenario.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/Alert/AlertData.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

class AlertScenario : public ::Scenarios::AbstractScenario {
public:
    explicit AlertScenario(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager) : _uiManager(std::move(uiManager)) {}

    Platform::Engine::Routine Execute() override;
    bool IsAnswered() const { return _answer->Answered; }

    // The key's current text; "no_locale" for a key no table defines (or without tables).
    static std::string GetLocale(const std::string& key);

protected:
    // What the buttons mark; shared with their actions, which may outlive the scenario.
    struct Answer {
        bool Answered = false;
        bool Quit = false;
    };

    // The alert to show; its actions mark `answer` where the alert is answered.
    virtual std::shared_ptr<UI::Models::Alert::AlertData> Build(const std::shared_ptr<Answer>& answer) = 0;
    // Runs once the alert was answered.
    virtual void OnAnswered(const Answer&) {}

    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;

private:
    std::shared_ptr<Answer> _answer = std::make_shared<Answer>();
};

class PurchaseFailedAlert final : public AlertScenario {
public:
    using AlertScenario::AlertScenario;

protected:
    std::shared_ptr<UI::Models::Alert::AlertData> Build(const std::shared_ptr<Answer>& answer) override;
};

class NoAdsAlert final : public AlertScenario {
public:
    using AlertScenario::AlertScenario;

protected:
    std::shared_ptr<UI::Models::Alert::AlertData> Build(const std::shared_ptr<Answer>& answer) override;
};

class ExitGameScenario final : public AlertScenario {
public:
    using AlertScenario::AlertScenario;

protected:
    std::shared_ptr<UI::Models::Alert::AlertData> Build(const std::shared_ptr<Answer>& answer) override;
    void OnAnswered(const Answer& answer) override;
};

class ProductionPurchaseAlert final : public AlertScenario {
public:
    ProductionPurchaseAlert(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, std::function<void()> onOk)
        : AlertScenario(std::move(uiManager)), _onOk(std::move(onOk)) {}

protected:
    std::shared_ptr<UI::Models::Alert::AlertData> Build(const std::shared_ptr<Answer>& answer) override;

private:
    std::function<void()> _onOk;
};

}  // namespace Modules::Scenarios
