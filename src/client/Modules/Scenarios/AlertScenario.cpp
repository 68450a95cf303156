/*
 * Runs an alert from showing it to acting on its answer. Execute lets the subclass build the
 * message and buttons, binds a model, waits until a button marks the shared Answer or the alert is
 * gone, and calls OnAnswered only in the first case. The button actions and the waiting routine
 * communicate only through that Answer.
 */
#include "Modules/Scenarios/AlertScenario.h"

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Alert/AlertModel.h"
#include "engine/Application.h"
#include "engine/Waits.h"

namespace Modules::Scenarios {

using UI::Models::Alert::AlertData;

std::string AlertScenario::GetLocale(const std::string& key) {
    if (!Localization::LocalizationFacade::IsSet()) return "no_locale";
    return Localization::LocalizationFacade::Common().GetRawLocale(TypedEntities::LocaleKey(key));
}

Platform::Engine::Routine AlertScenario::Execute() {
    // A fresh Answer for each run: buttons of an earlier alert keep marking their own old one and
    // cannot end this run.
    _answer = std::make_shared<Answer>();
    auto* ui = _uiManager.Get();
    if (!ui) co_return;
    auto model = std::make_shared<UI::Models::Alert::AlertModel>(Build(_answer));
    ui->ShowAndBind(model);
    // Answered, or gone without an answer (another alert took its place, the screens were cleared).
    auto over = [this, model] {
        if (_answer->Answered) return true;
        auto* manager = _uiManager.Get();
        // Checking the type alone is not enough, since another alert uses the same model class;
        // comparing with the captured model tells them apart. IsShown is tested before GetModel.
        return !manager || !manager->IsShown<UI::Models::Alert::AlertModel>() ||
               manager->GetModel<UI::Models::Alert::AlertModel>() != model;
    };
    // The condition reads _answer through this, so the scenario must stay alive until the routine
    // ends.
    co_await Platform::Engine::WaitUntil(over);
    if (_answer->Answered) OnAnswered(*_answer);
}

std::shared_ptr<AlertData> PurchaseFailedAlert::Build(const std::shared_ptr<Answer>& answer) {
    return std::make_shared<AlertData>(GetLocale("purchase.error.message"),
                                       AlertData::Choice{GetLocale("alert.OK"), [answer] { answer->Answered = true; }});
}

std::shared_ptr<AlertData> NoAdsAlert::Build(const std::shared_ptr<Answer>& answer) {
    return std::make_shared<AlertData>(GetLocale("noads.message"),
                                       AlertData::Choice{GetLocale("alert.OK"), [answer] { answer->Answered = true; }});
}

std::shared_ptr<AlertData> ExitGameScenario::Build(const std::shared_ptr<Answer>& answer) {
    return std::make_shared<AlertData>(GetLocale("exitdialog.message"),
                                       AlertData::Choice{GetLocale("alert.OK"),
                                                         [answer] {
                                                             // Only marks the wish to quit; the application is
                                                             // told to quit in OnAnswered, after the wait is
                                                             // over.
                                                             answer->Quit = true;
                                                             answer->Answered = true;
                                                         }},
                                       AlertData::Choice{GetLocale("alert.CANCEL"), [answer] { answer->Answered = true; }});
}

void ExitGameScenario::OnAnswered(const Answer& answer) {
    // Cancel is an answer too, so Answered alone cannot decide this.
    if (answer.Quit) Platform::Engine::Application::Current().Quit();
}

std::shared_ptr<AlertData> ProductionPurchaseAlert::Build(const std::shared_ptr<Answer>& answer) {
    return std::make_shared<AlertData>(GetLocale("productionalert.message"),
                                       AlertData::Choice{GetLocale("alert.OK"),
                                                         [answer, onOk = _onOk] {
                                                             // Runs before the answer is marked, so if onOk
                                                             // throws, the scenario stays unanswered. An empty
                                                             // onOk is allowed.
                                                             if (onOk) onOk();
                                                             answer->Answered = true;
                                                         }},
                                       AlertData::Choice{GetLocale("alert.CANCEL"), [] {}});
}

}  // namespace Modules::Scenarios
