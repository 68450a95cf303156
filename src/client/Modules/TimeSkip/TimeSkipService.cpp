/*
 * A bus message builds the dialog's model at once, and the twirl's callback shows it later.
 * Disposal can fall between the two steps, so they share the `_alive` flag.
 */
#include "Modules/TimeSkip/TimeSkipService.h"

#include <utility>

#include "GameLogic/Modules/TimeSkipMessage.h"
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"
#include "errors/NotNull.h"

namespace Modules::TimeSkip {

TimeSkipService::TimeSkipService(std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                                 std::shared_ptr<UI::Core::IUIManager> uiManager, std::shared_ptr<const Balance::MiscData> miscData)
    : _uiManager(Platform::NotNull(std::move(uiManager), "uiManager")), _miscData(Platform::NotNull(std::move(miscData), "miscData")) {
    _subscription = Platform::NotNull(std::move(messageBus), "messageBus")
                        ->Subscribe<GameLogic::Modules::TimeSkipMessage>([this](const GameLogic::Modules::TimeSkipMessage& message) {
                            auto model = std::make_shared<UI::Models::SimpleReward::SimpleRewardInfoModel>(
                                Balance::ItemQuantity(_miscData->PrimaryResourceId, message.Reward), message.Duration, message.Id);
                            // The callback copies the manager, the model and the flag's pointer
                            // instead of capturing `this`, so it can still run after the service
                            // is destroyed.
                            _uiManager->Twirl([ui = _uiManager, model, alive = _alive] {
                                if (*alive) ui->ShowAndBind(model, ScreenName);
                            });
                        });
}

TimeSkipService::~TimeSkipService() { Dispose(); }

// Clears the flag before ending the subscription, so a twirl still pending finds it false.
void TimeSkipService::Dispose() {
    *_alive = false;
    _subscription.Dispose();
}

}  // namespace Modules::TimeSkip
