#pragma once

// RewardsService: the world's IRewardViewService. Between StartRecording and Show it records the
// reward messages of the world's bus into one queue of reward screen items, in arrival order:
//   RankUpMessage           a rank-up item (as RankUp());
//   ChestRewardMessage      a ChestReward whose items are made each time they are read;
//   ItemRewardMessage       an ItemReward: Stored = the amount held when the message came, with the
//                           researcher and its card data when the item is a researcher;
//   ExperimentRewardMessage an ItemReward of the time skip: Stored = the count held now.
// RankUp() queues a RankReward of the current rank whose researchers unlocked at the next rank are
// read when shown; its Up() raises the rank.
// Show(): nothing recorded, or a single plain item (no researcher), stops (queue cleared, no more
// recording); otherwise the reward screen (RewardScreenModel over the queue itself) is shown and
// recording goes on, so rewards granted while it is open join it; its close stops.
// StartRecording while nothing is presented starts over with an empty queue; while a presentation
// is open it keeps that queue and records into it (its items are not dropped), and Show then only
// leaves the open screen to present them.

#include <memory>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Modules/Rewards/IRewardScreenItem.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Rewards/ItemReward.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace UI::Screens::RewardScreen {
class RewardScreenModel;
}

namespace Modules::Rewards {

class RewardsService final : public IRewardViewService, public Platform::Rx::IDisposable {
public:
    // Every argument is required (ArgumentNullError).
    RewardsService(std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                   std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                   std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                   std::shared_ptr<GameLogic::Modules::Researchers::IResearchersQueries> researchersQueries,
                   std::shared_ptr<UI::Core::IUIManager> uiManager,
                   std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule,
                   std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                   std::shared_ptr<UI::Models::Managers::ICardDataFactory> cardDataFactory);
    ~RewardsService() override;

    void StartRecording() override;
    void RankUp() override;
    void Show() override;
    void Dispose() override;

    bool IsRecording() const { return _subscriptions.Count() > 0; }
    bool IsPresenting() const;
    const std::shared_ptr<RewardQueue>& Items() const { return _items; }

private:
    // Makes item rewards of granted quantities; shared with the chest items, which may be read
    // after the service is gone.
    struct ItemMaker {
        std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> Researchers;
        std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources;
        std::shared_ptr<UI::Models::Managers::ICardDataFactory> Cards;
        std::shared_ptr<ItemReward> Make(const Balance::ItemQuantity& quantity) const;
    };

    void Stop();
    void Subscribe();

    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> _rankModule;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchersModule;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersQueries> _researchersQueries;
    std::shared_ptr<UI::Core::IUIManager> _uiManager;
    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> _timeSkipModule;
    std::shared_ptr<ItemMaker> _maker;
    std::shared_ptr<RewardQueue> _items = std::make_shared<RewardQueue>();
    Platform::Rx::DisposableList _subscriptions;
    std::weak_ptr<UI::Screens::RewardScreen::RewardScreenModel> _presentation;
    // Told to the close action of each presentation; cleared when the service goes.
    std::shared_ptr<RewardsService*> _self = std::make_shared<RewardsService*>(this);
};

}  // namespace Modules::Rewards
