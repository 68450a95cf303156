/*
 * Lets one confirm through per showing and passes it on to the reward view service. SetManager has
 * to run before the dialog is shown: it subscribes to ScreenShown, whose event for this type
 * clears _confirmed, and Close needs the same manager.
 */
#include "UI/Screens/NewKingdom/NewKingdomModel.h"

#include "errors/NotNull.h"

namespace UI::Screens::NewKingdom {

NewKingdomModel::NewKingdomModel(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                                 std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                 std::shared_ptr<UI::Models::Factories::RewardsDataFactory> factory,
                                 std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService)
    : _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")) {
    // The data lives no longer than the model, so its action may hold the model plainly.
    _data = std::make_shared<NewKingdomData>([this] { OnConfirm(); }, std::move(gachaModule), std::move(rankModule),
                                             std::move(factory));
}

NewKingdomModel::~NewKingdomModel() {
    _shown.Dispose();
    // A screen may still hold the data through Data(); disposing it clears the action that
    // captured this model, so a late Confirm does nothing.
    _data->Dispose();
}

void NewKingdomModel::SetManager(Platform::Engine::WeakRef<UI::Core::IUIManager> manager) {
    AbstractDialogModel::SetManager(std::move(manager));
    _shown.Dispose();
    if (auto* ui = _uiManager.Get())
        _shown = ui->ScreenShown().Subscribe([this](std::type_index type, const std::shared_ptr<UI::Core::IUIModel>&) {
            if (type == typeid(NewKingdomModel)) _confirmed = false;
        });
}

void NewKingdomModel::OnConfirm() {
    if (_confirmed) return;
    // Set before the calls below, so a confirm arriving while they run is already ignored.
    _confirmed = true;
    Close();
    _rewardViewService->StartRecording();
    _rewardViewService->RankUp();
    _rewardViewService->Show();
}

void NewKingdomModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<NewKingdomModel>();
}

}  // namespace UI::Screens::NewKingdom
