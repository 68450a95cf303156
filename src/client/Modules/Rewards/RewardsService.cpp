/*
 * Turns reward messages from the bus into a queue of screen items and hands that queue to the
 * reward screen. StartRecording subscribes, the handlers append to _items, and Show either stops
 * or binds a model over the same queue object, whose close action leads back to Stop. The queue is
 * shared with that model, so it is cleared in place and not replaced. Live subscriptions double as
 * the recording flag.
 */
#include "Modules/Rewards/RewardsService.h"

#include <exception>
#include <utility>

#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Messages/ExperimentRewardMessage.h"
#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Messages/RankUpMessage.h"
#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/RankReward.h"
#include "UI/Screens/RewardScreen/RewardScreenModel.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Modules::Rewards {

namespace Messages = GameLogic::Messages;
using Balance::ItemQuantity;
using UI::Screens::RewardScreen::RewardScreenModel;

RewardsService::RewardsService(std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                               std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                               std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                               std::shared_ptr<GameLogic::Modules::Researchers::IResearchersQueries> researchersQueries,
                               std::shared_ptr<UI::Core::IUIManager> uiManager,
                               std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule,
                               std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                               std::shared_ptr<UI::Models::Managers::ICardDataFactory> cardDataFactory)
    : _messageBus(Platform::NotNull(std::move(messageBus), "messageBus")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")),
      _researchersQueries(Platform::NotNull(std::move(researchersQueries), "researchersQueries")),
      _uiManager(Platform::NotNull(std::move(uiManager), "uiManager")),
      _timeSkipModule(Platform::NotNull(std::move(timeSkipModule), "timeSkipModule")),
      _maker(std::make_shared<ItemMaker>(ItemMaker{_researchersModule, Platform::NotNull(std::move(resourceModule), "resourceModule"),
                                                   Platform::NotNull(std::move(cardDataFactory), "cardDataFactory")})) {}

RewardsService::~RewardsService() { Dispose(); }

// The shared _self slot is emptied first: a screen that is still open keeps its close action,
// which then finds null instead of a destroyed service. Clearing _items also empties the queue of
// that open screen, as both hold the same object.
void RewardsService::Dispose() {
    *_self = nullptr;
    _subscriptions.Dispose();
    _items->clear();
}

bool RewardsService::IsPresenting() const {
    // The weak pointer does not keep the model alive, so a model that was released without
    // finishing also counts as no longer presenting.
    auto presentation = _presentation.lock();
    return presentation && !presentation->IsFinished();
}

std::shared_ptr<ItemReward> RewardsService::ItemMaker::Make(const ItemQuantity& quantity) const {
    // The held amount is read at this call: on arrival for an item message, but at each reading
    // for a chest's items.
    const ItemQuantity stored(quantity.Resource(), Resources->GetFlatAmount(quantity.Resource()));
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher;
    // Card data and researcher are passed together because ItemReward throws when just one is set;
    // Cards->Create must therefore not return null here.
    if (Researchers->TryGetResearcher(quantity.Resource(), researcher) && researcher)
        return std::make_shared<ItemReward>(stored, quantity, Cards->Create(researcher), researcher);
    return std::make_shared<ItemReward>(stored, quantity);
}

void RewardsService::StartRecording() {
    // Subscribing again while already recording would queue each reward twice, hence the
    // IsRecording check.
    if (IsPresenting()) {
        // The open screen goes on with its queue; keep recording into it.
        if (!IsRecording()) Subscribe();
        return;
    }
    // Drops subscriptions and items left by a recording that was never shown; otherwise two
    // StartRecording calls in a row would double every item.
    Stop();
    Subscribe();
}

void RewardsService::Subscribe() {
    // The handlers capture this, so the subscriptions must be disposed before the service is
    // destroyed.
    _subscriptions += _messageBus->Subscribe<Messages::RankUpMessage>([this](const Messages::RankUpMessage&) { RankUp(); });
    _subscriptions += _messageBus->Subscribe<Messages::ChestRewardMessage>([this](const Messages::ChestRewardMessage& message) {
        // The closure holds the maker and its own copy of the items, not the message or this, so
        // it can run long after the handler returned.
        _items->push_back(std::make_shared<ChestReward>(message.Chest, [maker = _maker, items = message.Items] {
            ItemRewards content;
            for (const auto& item : items) content.push_back(maker->Make(item));
            return content;
        }));
    });
    _subscriptions += _messageBus->Subscribe<Messages::ItemRewardMessage>(
        [this](const Messages::ItemRewardMessage& message) { _items->push_back(_maker->Make(message.Item)); });
    _subscriptions += _messageBus->Subscribe<Messages::ExperimentRewardMessage>([this](const Messages::ExperimentRewardMessage& message) {
        const TypedEntities::ItemId id(message.Id.ToString());
        // Stays 0 when the lookup throws, so the reward is still queued: a grant of 3 then shows 0
        // held and 3 granted.
        Scripts::Utils::MathUtils::BigDouble held(0.0);
        try {
            held = Scripts::Utils::MathUtils::BigDouble(static_cast<double>(_timeSkipModule->GetSkipAmount(message.Id).Value()));
        } catch (const std::exception& error) {
            Platform::EngineLog::Error("The time-skip reward '" + message.Id.ToString() + "' shows no count held: " + error.what());
        }
        _items->push_back(std::make_shared<ItemReward>(
            ItemQuantity(id, held), ItemQuantity(id, Scripts::Utils::MathUtils::BigDouble(static_cast<double>(message.Amount)))));
    });
}

void RewardsService::RankUp() {
    // The rank is read now, so two calls with no rise between them queue the same rank, while the
    // researcher list follows the rank at the time it is read.
    _items->push_back(std::make_shared<RankReward>(
        _rankModule->Rank().Value(),
        [maker = _maker, queries = _researchersQueries] {
            RankReward::Researchers researchers;
            for (const auto& id : queries->UnlocksAtNextRank())
                researchers.push_back(maker->Cards->Create(maker->Researchers->GetResearcher(id)));
            return researchers;
        },
        [rank = _rankModule] { rank->RankUp(); }));
}

void RewardsService::Show() {
    if (IsPresenting()) return;  // the open screen presents what was added to its queue
    // The size test comes first so that front() is not called on an empty queue. The cast gives
    // null for a chest or a rank-up, so one of those alone still gets a screen.
    const bool plainItem = _items->size() == 1 && [&] {
        auto item = std::dynamic_pointer_cast<ItemReward>(_items->front());
        return item && !item->Researcher();
    }();
    if (_items->empty() || plainItem) {
        Stop();
        return;
    }
    auto model = std::make_shared<RewardScreenModel>(_items, [self = _self] {
        if (auto* service = *self) service->Stop();
    });
    // Set before the screen is shown, so a StartRecording or Show call made during binding can
    // already see this presentation.
    _presentation = model;
    _uiManager->ShowAndBind(model);
}

void RewardsService::Stop() {
    _subscriptions.Dispose();
    _items->clear();
}

}  // namespace Modules::Rewards
