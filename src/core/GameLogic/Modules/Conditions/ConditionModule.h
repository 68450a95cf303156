#pragma once

// ConditionModule: the world's factory of conditions. It keeps the compound conditions it builds
// and disposes them when it is disposed; one that its owner disposes first leaves the module's
// list at once, so conditions replaced during play (a rank-up rebuilds every generator's) do not
// pile up until the world is torn down.
//
// The modules bound after it in the world container (unlocked industries, rank, trades,
// researchers) come through providers that resolve them when a condition first needs them, so
// that making the condition module never builds them early. A kind whose provider is empty is an
// InvalidOperationError at creation, except the researchers: a world without a researchers module
// (an empty provider, or one that gives nothing) has nobody to level up, so its upgrade conditions
// keep their starting counter.

#include <functional>
#include <memory>
#include <vector>

#include "Balance/GameBalance.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "PlayerState/State.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"

namespace NewLogic::GameLogic::Modules::Conditions {

class ConditionModule final : public IConditionModule, public Platform::Rx::IDisposable {
public:
    template <typename T>
    using Provider = std::function<std::shared_ptr<T>()>;
    using IndustriesProvider = Provider<::GameLogic::Modules::Industries::IIndustriesStateWrap>;
    using RankProvider = Provider<::GameLogic::Modules::Rank::IRankModule>;
    using TradeProvider = Provider<::GameLogic::Modules::Trade::ITradeModule>;
    using ResearchersProvider = Provider<::GameLogic::Modules::Researchers::IResearchersModule>;

    ConditionModule(std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resourceModule,
                    std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                    std::shared_ptr<const Balance::GameBalance> gameBalance,
                    std::shared_ptr<const PlayerState::State> state, IndustriesProvider unlockedIndustries = {},
                    RankProvider rankModule = {}, TradeProvider tradeModule = {},
                    ResearchersProvider researchers = {});
    ConditionModule(const ConditionModule&) = delete;
    ConditionModule& operator=(const ConditionModule&) = delete;
    ~ConditionModule() override;

    // Errors, all raised at creation: a type of None or above 14 is an ArgumentOutOfRangeError; a
    // rank condition without a threshold an ArgumentError "Condition of type {0} require threshold,
    // but dont have it!"; a researcher-cards condition whose id is neither "any" nor a Rarity name
    // an ArgumentError; a trade condition on "any" or on an item without a trade an ArgumentError;
    // an id the resource module does not hold fails as its lookup does.
    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data) override;
    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data,
                                               BigDouble counter) override;
    std::shared_ptr<ICondition> CreateCondition(std::span<const std::optional<Balance::ConditionData>> data) override;

    // Disposes the compound conditions built so far and not disposed yet.
    void Dispose() override;

private:
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    std::shared_ptr<const Balance::GameBalance> _gameBalance;
    std::shared_ptr<const PlayerState::State> _state;
    IndustriesProvider _unlockedIndustries;
    RankProvider _rankModule;
    TradeProvider _tradeModule;
    ResearchersProvider _researchers;
    // The compound conditions not disposed yet; shared with their dispose handlers, which may run
    // after the module is gone.
    std::shared_ptr<std::vector<std::shared_ptr<ICondition>>> _disposableList =
        std::make_shared<std::vector<std::shared_ptr<ICondition>>>();
};

}  // namespace NewLogic::GameLogic::Modules::Conditions
