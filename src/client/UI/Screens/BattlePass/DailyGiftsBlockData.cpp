/*
 * Builds the objects behind the daily gifts row and sends a tap on a gift back to the module. The
 * block subscribes to the module's list in its constructor and replaces the whole published list
 * on each notification instead of patching it. Each gift object carries its position in the
 * module's list, and that number is what Take hands back.
 */
#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"

#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "UI/Screens/BattlePass/RewardVisuals.h"
#include "errors/NotNull.h"

namespace UI::Screens::BattlePass {

DailyGiftRewardData::DailyGiftRewardData(std::shared_ptr<GameLogic::Modules::BattlePass::IDailyGiftItem> gift, int index,
                                         GameLogic::Modules::BattlePass::IBattlePassDailyGifts& gifts,
                                         const GameLogic::Modules::Researchers::IResearchersModule& researchers,
                                         std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService)
    : _gift(Platform::NotNull(std::move(gift), "gift")), _index(index), _gifts(gifts),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")) {
    // The researchers module is needed only here and is not kept. A reward that cannot be drawn
    // gives an empty icon, not an exception.
    _rewardIcon = RewardVisuals::GiftIcon(_gift->Reward(), researchers);
    _tokenIcon = Game::Assets::IconsManager::GetIcon(_gift->Points().Resource());
}

void DailyGiftRewardData::Take() {
    // Recording starts before the gift is taken, or the rewards granted inside TakeGift would be
    // missed by Show.
    _rewardViewService->StartRecording();
    _gifts.TakeGift(_index);
    _rewardViewService->Show();
}

DailyGiftsBlockData::DailyGiftsBlockData(GameLogic::Modules::BattlePass::IBattlePassDailyGifts& gifts,
                                         std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchers,
                                         std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService)
    : _gifts(gifts), _researchers(Platform::NotNull(std::move(researchers), "researchers")),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")) {
    _disposableList += _gifts.DailyGifts().Subscribe([this](const GameLogic::Modules::BattlePass::IBattlePassDailyGifts::Gifts& list) {
        GiftList data;
        data.reserve(list.size());
        // The index counts the module's entries, empty ones included. With entry 0 null and gifts
        // at 1 and 2, data has two elements that keep indices 1 and 2.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i])
                data.push_back(std::make_shared<DailyGiftRewardData>(list[i], static_cast<int>(i), _gifts, *_researchers,
                                                                     _rewardViewService));
        _giftList.SetValueAndForceNotify(std::move(data));
    });
}

DailyGiftsBlockData::~DailyGiftsBlockData() { Dispose(); }

void DailyGiftsBlockData::Dispose() { _disposableList.Dispose(); }

}  // namespace UI::Screens::BattlePass
