/*
 * Connects the modules of one world to the analytics service. The constructor checks its arguments
 * and runs the Subscribe methods, whose callbacks turn a value change, a list change or a bus
 * message into an event through Fire. A reactive value hands its current value to a new
 * subscriber, so Skip with 1 drops that first call and leaves only real changes. Watches of single
 * missions sit in maps by id, because they end when the mission leaves its list; the other watches
 * last until Dispose. The subscribed callbacks capture `this`, so they must be released before the
 * sender's members are destroyed.
 */
#include "NewLogic/ClientServices/AnalyticEventSender.h"

#include <string>

#include "Analytics/Events/GameEvents/BattlePassEvents.h"
#include "Analytics/Events/GameEvents/CaravanEvent.h"
#include "Analytics/Events/GameEvents/BattlePassEvents.h"
#include "Analytics/Events/GameEvents/OfferEvents.h"
#include "Analytics/Events/GameEvents/ShopEvents.h"
#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Screens/Caravan/CaravanModel.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "Analytics/Events/GameEvents/ManagerEvents.h"
#include "Analytics/Events/GameEvents/ProductionEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "GameLogic/Messages/BpRewardTakeMessage.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"

namespace NewLogic::ClientServices {

namespace {

using namespace NewLogic::Analytics::Events::GameEvents;
using ::PlayerState::Missions::MissionStatus;
using ::Scripts::Utils::MathUtils::BigDouble;
using ::TypedEntities::ItemId;
using ::TypedEntities::Level;

// An id's text for an event; a null id (never one of the balance's) sends "" rather than failing
// inside the game's notification.
template <typename Id>
std::string Text(const Id& id) {
    return id.Value().value_or("");
}

}  // namespace

AnalyticEventSender::AnalyticEventSender(
    std::shared_ptr<Analytics::AnalyticsService> analyticsService,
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
    std::shared_ptr<UI::Core::IUIManager> uiManager)
    : _analytics(std::move(analyticsService)),
      _generators(std::move(generatorsModule)),
      _resources(std::move(resourceModule)),
      _messageBus(std::move(messageBus)) {
    // The pointers the sender keeps were already moved into members, so the members are checked
    // here, not the parameters. All checks come before the first subscription, so a missing
    // argument throws with nothing attached yet.
    Platform::NotNull(_analytics, "analyticsService");
    // This module and the others bound to local references are used only while subscribing and are
    // not stored. The references stay valid because the parameters hold the objects until the
    // constructor returns.
    const auto& researchers = *Platform::NotNull(researchersModule, "researchersModule");
    Platform::NotNull(_resources, "resourceModule");
    const auto& missions = *Platform::NotNull(missionsModule, "missionsModule");
    const auto& industries = *Platform::NotNull(industryModule, "industryModule");
    Platform::NotNull(_generators, "generatorsModule");
    const auto& trades = *Platform::NotNull(tradeModule, "tradeModule");
    Platform::NotNull(_messageBus, "messageBus");
    const auto& rank = *Platform::NotNull(rankModule, "rankModule");
    const auto& caravan = *Platform::NotNull(caravanModule, "caravanModule");

    SubscribeResearchers(researchers);
    SubscribeMissions(missions, rank);
    SubscribeProduction(industries, trades);
    // The screen manager and the battle pass are the two optional arguments, so they are tested
    // here instead of being passed through NotNull.
    if (uiManager) SubscribeScreens(*uiManager);
    SubscribeCaravan(caravan);
    if (battlePassModule) SubscribeBattlePass(*battlePassModule);
}

// The manager is the game's root screen manager, which outlives every world's sender.
void AnalyticEventSender::SubscribeScreens(UI::Core::IUIManager& uiManager) {
    _screenShown = uiManager.ScreenShown().Subscribe(
        [this](std::type_index type, std::shared_ptr<UI::Core::IUIModel> model) { OnScreenShown(type, model); });
    _screenHidden = uiManager.ScreenHidden().Subscribe([this](std::type_index type) { OnScreenHidden(type); });
}

// Matches the screen's type against each known model type and sends that screen's events; a type
// that matches none sends nothing. The model itself is needed only for the offer and the air drop,
// whose events carry data from it.
void AnalyticEventSender::OnScreenShown(std::type_index type, const std::shared_ptr<UI::Core::IUIModel>& model) {
    namespace GE = Analytics::Events::GameEvents;
    namespace ME = Analytics::Events::MarketingEvents;
    if (type == typeid(UI::Screens::Offers::OfferDialogModel)) {
        auto offer = std::dynamic_pointer_cast<UI::Screens::Offers::OfferDialogModel>(model);
        // The cast gives null for an empty model or one of another class. Without offer data there
        // is no id to report, so the dialog is left without callbacks as well.
        if (!offer || !offer->OfferData()) return;
        const std::string id = offer->OfferData()->Id().ToString();
        // Both callbacks belong to the dialog, which may outlive this sender. They therefore copy
        // the service pointer and the id, and do not use `this`.
        offer->SetCloseCallback([analytics = _analytics, id] { analytics->FireEvent(std::make_shared<const GE::CancelOffer>(id)); });
        offer->SetPurchaseCallback([analytics = _analytics, id] { analytics->FireEvent(std::make_shared<const GE::AcceptOffer>(id)); });
        Fire<GE::DisplayOffer>(id);
    } else if (type == typeid(UI::Screens::Caravan::CaravanModel)) {
        auto caravan = std::dynamic_pointer_cast<UI::Screens::Caravan::CaravanModel>(model);
        if (!caravan || !caravan->Data()) return;
        const auto& data = *caravan->Data();
        // The last argument is the negated ad flag: a drop paid with an ad passes false, any other
        // passes true.
        Fire<GE::CaravanEvent>(GE::CaravanEventType::Open, data.RewardRaw().Value(), !data.IsAd().Value());
        Fire<ME::CaravanTap>();
    } else if (type == typeid(UI::Screens::Boost::CommercialOfferModel)) {
        Fire<ME::BoosterTap>();
    } else if (type == typeid(UI::Screens::Shop::ShopScreenModel)) {
        Fire<GE::ShowShop>();
    } else if (type == typeid(UI::Screens::BattlePass::BattlePassScreenModel)) {
        Fire<GE::BpScreenShow>();
    } else if (type == typeid(UI::Screens::BattlePass::BattlePassOfferModel)) {
        Fire<ME::BpPremiumShow>();
    }
}

// Only screens with an event for closing are listed. The offer dialog is not among them, since the
// close callback set in OnScreenShown reports its cancelling.
void AnalyticEventSender::OnScreenHidden(std::type_index type) {
    namespace GE = Analytics::Events::GameEvents;
    if (type == typeid(UI::Screens::Shop::ShopScreenModel))
        Fire<GE::HideShop>();
    else if (type == typeid(UI::Screens::BattlePass::BattlePassScreenModel))
        Fire<GE::BpScreenHide>();
}

AnalyticEventSender::~AnalyticEventSender() { Dispose(); }

// Sets up two independent watches per researcher, one on the level and one on the card count.
// Researchers are read once, here, and each callback keeps its own copy of the id because it runs
// long after the loop has ended.
void AnalyticEventSender::SubscribeResearchers(
    const ::GameLogic::Modules::Researchers::IResearchersModule& researchersModule) {
    for (const auto& researcher : researchersModule.Researchers()) {
        const ItemId id = researcher->Id();
        _disposableList += Platform::Rx::Skip(researcher->Level(), 1).Subscribe([this, id](const Level& level) {
            if (level == Level::One()) {
                Fire<ManagerReceiveFirst>(Text(id), _resources->GetFlatAmount(id));
            } else {
                Fire<ManagerUpgrade>(Text(id), level.Value());
            }
        });
        // The count last reported has to survive between calls of the callback, so it lives in a
        // shared object that the callback keeps alive. It is filled before subscribing, so the
        // first change already has a count to compare with.
        auto state = std::make_shared<ResearcherState>(ResearcherState{_resources->GetFlatAmount(id)});
        _disposableList += Platform::Rx::Skip(_resources->GetResource(id), 1)
                               .Subscribe([this, id, state](const BigDouble& cards) {
                                   // Example with 10 cards at construction: a rise to 15 sends 5
                                   // and stores 15; a drop to 4 returns here and leaves 15 stored;
                                   // a rise to 12 is still not above 15 and sends nothing; a rise
                                   // to 18 sends 3.
                                   if (!(cards > state->PrevValue)) return;
                                   Fire<ManagerReceive>(Text(id), cards - state->PrevValue);
                                   // Read again from the module after the event was sent, not
                                   // taken from `cards`, so the stored value is the count held at
                                   // this point.
                                   state->PrevValue = _resources->GetFlatAmount(id);
                               });
    }
}

void AnalyticEventSender::SubscribeMissions(const ::GameLogic::Modules::Missions::IMissionsModule& missionsModule,
                                            const ::GameLogic::Modules::Rank::IRankModule& rankModule) {
    // Missions already in the list are watched first, with their present status skipped. The
    // observers attached after the loop handle later changes of the list, where an added mission
    // does report its status.
    const auto& active = missionsModule.ActiveMissions();
    for (const auto& mission : active) WatchMission(*mission, true);
    using MissionPtr = std::shared_ptr<::GameLogic::Modules::Missions::IMission>;
    _disposableList += active.ObserveAdd().Subscribe(
        [this](const Platform::Rx::CollectionAddEvent<MissionPtr>& added) { WatchMission(*added.Value, false); });
    _disposableList += active.ObserveRemove().Subscribe(
        [this](const Platform::Rx::CollectionRemoveEvent<MissionPtr>& removed) { OnMissionRemoved(*removed.Value); });
    _disposableList += Platform::Rx::Skip(rankModule.Rank(), 1).Subscribe([this](const Level& rank) {
        Fire<RankUp>(rank.Value());
    });
}

void AnalyticEventSender::WatchMission(const ::GameLogic::Modules::Missions::IMission& mission, bool skipCurrent) {
    const ::TypedEntities::MissionId id = mission.Id();
    // A watch left over for the same id would report every status twice.
    if (auto earlier = _missionSubscriptions.find(id); earlier != _missionSubscriptions.end()) {
        earlier->second.Dispose();
        _missionSubscriptions.erase(earlier);
    }
    // The entry exists before the subscription is made, because subscribing without Skip calls
    // OnMissionStatus at once. References to values of an unordered_map survive the insertion of
    // other entries, so `watch` stays usable while that call runs.
    auto& watch = _missionSubscriptions[id];
    auto onStatus = [this, id](const MissionStatus& status) { OnMissionStatus(id, status); };
    if (skipCurrent) {
        watch += Platform::Rx::Skip(mission.Status(), 1).Subscribe(std::move(onStatus));
    } else {
        // A mission that is already Started when added sends its Get event during this call.
        watch += mission.Status().Subscribe(std::move(onStatus));
    }
}

// Statuses other than these two send nothing here; Collected is handled in OnMissionRemoved, when
// the mission leaves the list.
void AnalyticEventSender::OnMissionStatus(const ::TypedEntities::MissionId& id, MissionStatus status) {
    if (status == MissionStatus::Started) Fire<MissionEvent>(Text(id), MissionEventType::Get);
    if (status == MissionStatus::Completed) Fire<MissionEvent>(Text(id), MissionEventType::Complete);
}

void AnalyticEventSender::OnMissionRemoved(const ::GameLogic::Modules::Missions::IMission& mission) {
    const auto found = _missionSubscriptions.find(mission.Id());
    // Returning before the event ties the reward report to a live watch: once the entry is erased,
    // a second removal of the same id sends nothing.
    if (found == _missionSubscriptions.end()) return;
    found->second.Dispose();
    _missionSubscriptions.erase(found);
    // The watch is already released, so the status is read from the mission itself. It tells a
    // mission whose reward was collected from one that left the list in another state.
    if (mission.Status().Value() == MissionStatus::Collected) {
        Fire<MissionEvent>(Text(mission.Id()), MissionEventType::ReceiveReward);
    }
}

// Walks the industries, generators and trades once; unlike the missions, these lists are not
// observed for additions. The id texts are made while subscribing and copied into the callbacks,
// so later events need no lookup.
void AnalyticEventSender::SubscribeProduction(const ::GameLogic::Modules::Industries::IIndustryModule& industryModule,
                                              const ::GameLogic::Modules::Trade::ITradeModule& tradeModule) {
    for (const auto& industryId : industryModule.Industries()) {
        _disposableList += Platform::Rx::Skip(industryModule.GetIndustry(industryId).IsUnlocked(), 1)
                               .Subscribe([this, id = Text(industryId)](const bool& unlocked) {
                                   if (unlocked) Fire<IndustryUnlock>(id);
                               });
    }
    for (const auto& generator : _generators->GetAllGenerators()) {
        _disposableList += Platform::Rx::Skip(generator->Status().IsUnlocked(), 1)
                               .Subscribe([this, id = Text(generator->Data().Id)](const bool& unlocked) {
                                   if (unlocked) Fire<ProductionUnlock>(id);
                               });
    }
    for (const auto& [tradeId, trader] : tradeModule.Trades()) {
        _disposableList += Platform::Rx::Skip(trader->TradeLevel(), 1).Subscribe([this, id = Text(tradeId)](const int& level) {
            Fire<IndustryTrade>(id, level);
        });
    }
    _generatorAmountSubscription = _messageBus->Subscribe<::GameLogic::Modules::Generators::GeneratorAmountChange>(
        [this](const ::GameLogic::Modules::Generators::GeneratorAmountChange& change) {
            // Production and amounts of zero or less stop here. The event carries the total, not
            // the change: for a purchase of 5 while the resource module reads 25, it sends 25.
            if (change.IsProduction || !(change.Amount.Qty() > BigDouble::Zero)) return;
            const ItemId& item = change.Amount.Resource();
            Fire<GeneratorUpgrade>(::Balance::ItemQuantity(item, _resources->GetFlatAmount(item)));
        });
}

void AnalyticEventSender::SubscribeCaravan(const ::GameLogic::Modules::Caravan::ICaravanModule& caravanModule) {
    // There is no Skip here, so the current value also reaches the callback, during construction.
    // A change to false sends nothing, and the next change to true sends Show again.
    _disposableList += caravanModule.CaravanEnable().Subscribe([this](const bool& enabled) {
        if (enabled) Fire<CaravanEvent>(CaravanEventType::Show, std::string());
    });
}

void AnalyticEventSender::SubscribeBattlePass(const ::GameLogic::Modules::BattlePass::IBattlePassModule& battlePassModule) {
    _disposableList += Platform::Rx::Skip(battlePassModule.Status().BattlePassLevel(), 1).Subscribe([this](const Level& level) {
        Fire<BpLevelUp>(level.Value());
    });
    // The same pattern as SubscribeMissions: watch what is there, then follow additions and
    // removals. Here a removal only releases the watch and sends nothing, since collected rewards
    // arrive as bus messages.
    const auto& missions = battlePassModule.Missions().Missions();
    for (const auto& mission : missions) WatchBpMission(*mission);
    using BpMissionPtr = std::shared_ptr<::GameLogic::Modules::BattlePass::IBattlePassMission>;
    _disposableList += missions.ObserveAdd().Subscribe(
        [this](const Platform::Rx::CollectionAddEvent<BpMissionPtr>& added) { WatchBpMission(*added.Value); });
    _disposableList += missions.ObserveRemove().Subscribe([this](const Platform::Rx::CollectionRemoveEvent<BpMissionPtr>& removed) {
        const auto found = _bpMissionsSubscriptions.find(Text(removed.Value->Mission().Id()));
        if (found == _bpMissionsSubscriptions.end()) return;
        found->second.Dispose();
        _bpMissionsSubscriptions.erase(found);
    });
    _bpRewardSubscription = _messageBus->Subscribe<::GameLogic::Messages::BpRewardTakeMessage>(
        [this](const ::GameLogic::Messages::BpRewardTakeMessage& message) {
            Fire<BpRewardCollected>(message.Level.Value(), message.IsPremium);
        });
}

// For an id already watched, the new subscription is made before the assignment releases the old
// one, because the right side of an assignment is evaluated first. Skip keeps the new watch silent
// during that overlap.
void AnalyticEventSender::WatchBpMission(const ::GameLogic::Modules::BattlePass::IBattlePassMission& slot) {
    const auto& mission = slot.Mission();
    // Copied when watched; a mission without a condition still counts, sent with an empty one.
    const ::Balance::ConditionData condition = mission.ConditionData().value_or(::Balance::ConditionData{});
    // Assigning disposes the watch held for the same id.
    _bpMissionsSubscriptions[Text(mission.Id())] =
        Platform::Rx::Skip(mission.Status(), 1).Subscribe([this, condition](const MissionStatus& status) {
            if (status == MissionStatus::Completed) Fire<BpMissionComplete>(condition);
        });
}

void AnalyticEventSender::Dispose() {
    _screenShown.Dispose();
    _screenHidden.Dispose();
    // Ends the list observers before the maps are emptied. In the other order, a mission added in
    // between would put a new watch into a map that had already been cleared.
    _disposableList.Dispose();
    // Taken out first, so that the map is never walked while a release could change it.
    auto missions = std::exchange(_missionSubscriptions, {});
    for (auto& entry : missions) entry.second.Dispose();
    _bpRewardSubscription.Dispose();
    _generatorAmountSubscription.Dispose();
    // Emptied the same way as the mission map. Both members are left empty, so the destructor's
    // call after an explicit Dispose finds no entries to release.
    auto bpMissions = std::exchange(_bpMissionsSubscriptions, {});
    for (auto& entry : bpMissions) entry.second.Dispose();
}

}  // namespace NewLogic::ClientServices
