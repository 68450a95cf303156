#pragma once

// AnalyticEventSender: turns what happens in one loaded world into analytics events. The game logic
// does not talk to analytics; it reports its changes as reactive values and bus messages, and the
// sender watches those and fires one record per relevant change through AnalyticsService, inside
// the notification that caused it, so records reach the providers in the order of the changes.
//
// Only changes after construction are reported, except where noted:
//   - researchers: a level change to 1 is ManagerReceiveFirst with the cards held at that moment,
//     any other level ManagerUpgrade; cards rising above the count last reported (at first the
//     count at construction) are ManagerReceive of the part above it, and the count then held
//     becomes the one last reported (spent cards are not reported; the next report waits until
//     the count rises above the last one);
//   - missions: Started is MissionEvent Get, Completed is Complete. A mission added to the active
//     list reports its status at once as well. A mission that leaves the list while Collected is
//     ReceiveReward; leaving releases its watch. Removing a mission that is not watched does
//     nothing; adding one whose id is watched already replaces the earlier watch;
//   - every rank change is RankUp;
//   - an industry or generator becoming unlocked is IndustryUnlock / ProductionUnlock, every
//     trade level change IndustryTrade;
//   - GeneratorAmountChange of a purchase (not production) with a positive amount is
//     GeneratorUpgrade with the generator's new total; generators spent as a cost fire nothing;
//   - each time the air drop becomes collectable, also when it already is at construction,
//     CaravanEvent Show;
//   - with a battle pass: each level change is BpLevelUp, each BpRewardTakeMessage
//     BpRewardCollected, and a battle-pass mission becoming Completed BpMissionComplete. Its
//     missions are watched by their id text from when they are in the list or added to it (the
//     status they have then is not reported); adding one whose id is watched replaces the earlier
//     watch, removing it releases the watch.
//   - with a screen manager, its screens (exact model type): the offer dialog shown is
//     DisplayOffer, after its close action is set to fire CancelOffer and its purchase action
//     AcceptOffer (the offer's store item id); the air-drop dialog shown is CaravanEvent Open
//     (its reward, free when not paid with an ad) then CaravanTap; the boost offer BoosterTap; the
//     shop ShowShop, hidden HideShop; the battle-pass screen BpScreenShow, hidden BpScreenHide; its
//     premium offer BpPremiumShow.
//
// Dispose (also run by the destructor) releases every watch; afterwards nothing fires.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "Analytics/AnalyticsService.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "TypedEntities/MissionId.h"
#include "UI/Core/IUIManager.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace NewLogic::ClientServices {

class AnalyticEventSender final : public Platform::Rx::IDisposable {
public:
    // The cards of one researcher last reported (at first the count at construction).
    struct ResearcherState {
        ::Scripts::Utils::MathUtils::BigDouble PrevValue;
    };

    // Subscribes researchers, missions and rank, production, the air drop and, when there is a
    // battle pass, the battle pass, in that order. The battle-pass module may be empty; any other
    // empty pointer is an ArgumentNullError.
    AnalyticEventSender(std::shared_ptr<Analytics::AnalyticsService> analyticsService,
                        std::shared_ptr<::GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                        std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resourceModule,
                        std::shared_ptr<::GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                        std::shared_ptr<::GameLogic::Modules::Industries::IIndustryModule> industryModule,
                        std::shared_ptr<::GameLogic::Modules::Generators::GeneratorsModule> generatorsModule,
                        std::shared_ptr<::GameLogic::Modules::Trade::ITradeModule> tradeModule,
                        std::shared_ptr<::Utils::MessageBus::IMessageBus> messageBus,
                        std::shared_ptr<::GameLogic::Modules::Rank::IRankModule> rankModule,
                        std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> caravanModule,
                        std::shared_ptr<::GameLogic::Modules::BattlePass::IBattlePassModule> battlePassModule,
                        std::shared_ptr<UI::Core::IUIManager> uiManager = nullptr);
    AnalyticEventSender(const AnalyticEventSender&) = delete;
    AnalyticEventSender& operator=(const AnalyticEventSender&) = delete;
    ~AnalyticEventSender() override;

    void Dispose() override;

private:
    void SubscribeResearchers(const ::GameLogic::Modules::Researchers::IResearchersModule& researchersModule);
    void SubscribeMissions(const ::GameLogic::Modules::Missions::IMissionsModule& missionsModule,
                           const ::GameLogic::Modules::Rank::IRankModule& rankModule);
    void SubscribeProduction(const ::GameLogic::Modules::Industries::IIndustryModule& industryModule,
                             const ::GameLogic::Modules::Trade::ITradeModule& tradeModule);
    void SubscribeCaravan(const ::GameLogic::Modules::Caravan::ICaravanModule& caravanModule);
    void SubscribeBattlePass(const ::GameLogic::Modules::BattlePass::IBattlePassModule& battlePassModule);
    void SubscribeScreens(UI::Core::IUIManager& uiManager);
    void OnScreenShown(std::type_index type, const std::shared_ptr<UI::Core::IUIModel>& model);
    void OnScreenHidden(std::type_index type);

    // Watches the mission's status; with skipCurrent false its current status is reported at once.
    void WatchMission(const ::GameLogic::Modules::Missions::IMission& mission, bool skipCurrent);
    void OnMissionRemoved(const ::GameLogic::Modules::Missions::IMission& mission);
    void OnMissionStatus(const ::TypedEntities::MissionId& id, ::PlayerState::Missions::MissionStatus status);
    void WatchBpMission(const ::GameLogic::Modules::BattlePass::IBattlePassMission& slot);

    template <typename Event, typename... Args>
    void Fire(Args&&... args) {
        _analytics->FireEvent(std::make_shared<const Event>(std::forward<Args>(args)...));
    }

    std::shared_ptr<Analytics::AnalyticsService> _analytics;
    std::shared_ptr<::GameLogic::Modules::Generators::GeneratorsModule> _generators;
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<::Utils::MessageBus::IMessageBus> _messageBus;
    // Every watch that lives as long as the sender.
    Platform::Rx::DisposableList _disposableList;
    // One entry per active mission watched: its status watch.
    std::unordered_map<::TypedEntities::MissionId, Platform::Rx::DisposableList> _missionSubscriptions;
    Platform::Rx::Subscription _bpRewardSubscription;
    Platform::Rx::Subscription _generatorAmountSubscription;
    // One entry per battle-pass mission watched, by the text of its id: its status watch.
    std::unordered_map<std::string, Platform::Rx::Subscription> _bpMissionsSubscriptions;
    Platform::Rx::Subscription _screenShown;
    Platform::Rx::Subscription _screenHidden;
};

}  // namespace NewLogic::ClientServices
