#pragma once

// NewKingdomModel: the new kingdom dialog's model, made once per world by the screen container and
// shown by type when the rank's missions are done. Data lists what the next rank pays.
//
// Confirm (Data()->Confirm, the dialog's one button) acts once per showing: it hides the dialog,
// then starts the rank-up presentation (IRewardViewService StartRecording, RankUp, Show), whose
// reward screen performs the rank-up. Further confirms are ignored until the screen manager shows
// the dialog again (ScreenShown). Close hides the dialog and is safe to repeat.

#include <memory>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Screens/NewKingdom/NewKingdomData.h"
#include "rx/Subscription.h"

namespace UI::Screens::NewKingdom {

class NewKingdomModel final : public UI::Core::AbstractDialogModel {
public:
    // Empty arguments are ArgumentNullErrors.
    NewKingdomModel(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> factory,
                    std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService);
    ~NewKingdomModel() override;
    NewKingdomModel(const NewKingdomModel&) = delete;
    NewKingdomModel& operator=(const NewKingdomModel&) = delete;

    std::shared_ptr<INewKingdomData> Data() const { return _data; }

    void SetManager(Platform::Engine::WeakRef<UI::Core::IUIManager> manager) override;
    void OnConfirm();
    void Close() override;

private:
    std::shared_ptr<NewKingdomData> _data;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardViewService;
    Platform::Rx::Subscription _shown;
    bool _confirmed = false;
};

}  // namespace UI::Screens::NewKingdom
