#pragma once

// The time-skip items: one count per item of the balance's TimeSkips table, read from and written
// back to CommonState::TimeSkips at every change (an item the save lacks is written with 0 at once),
// so both worlds share them. Using an item pays its duration through TimeWrapSimulator at the
// current rates (a running boost included) and announces a TimeSkipMessage; the world clock, the
// generators' cycles and the boost's time stay where they are.
//
// The world container creates the module with the running world's record, then calls Inject.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "PlayerState/CommonState.h"
#include "PlayerState/WorldState.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules {

class TimeSkipModule final : public ITimeSkipModule, public Platform::Rx::IDisposable {
public:
    explicit TimeSkipModule(std::shared_ptr<PlayerState::WorldState> currentWorld);
    TimeSkipModule(const TimeSkipModule&) = delete;
    TimeSkipModule& operator=(const TimeSkipModule&) = delete;
    ~TimeSkipModule() override;

    // Absent `timeSkips` is an empty table; a common state without its time-skip storage gets a new
    // one. Two rows with one id are an ArgumentError; other empty pointers an ArgumentNullError.
    void Inject(std::shared_ptr<const std::vector<Balance::TimeSkipData>> timeSkips,
                std::shared_ptr<PlayerState::CommonState> commonState, std::shared_ptr<TimeWrapSimulator> offlineSimulator,
                std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);

    const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& GetSkipAmount(const TypedEntities::TimeSkipId& skipId) const override;
    bool TryUseTimeSkip(const TypedEntities::TimeSkipId& id) override;
    void AddTimeSkip(const TypedEntities::TimeSkipId& id, std::int32_t amount) override;
    void EnsureTimeSkip(const TypedEntities::TimeSkipId& id, std::int32_t amount) override;
    // Releases the counts, their write-back and the simulator; a disposed module uses nothing.
    void Dispose() override;

private:
    Platform::Rx::ReactiveProperty<std::int32_t>& Count(const TypedEntities::TimeSkipId& id) const;

    std::map<TypedEntities::TimeSkipId, std::unique_ptr<Platform::Rx::ReactiveProperty<std::int32_t>>> _timeSkips;
    std::map<TypedEntities::TimeSkipId, TypedEntities::TimeStamp> _skipTimes;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<TimeWrapSimulator> _simulator;
    std::shared_ptr<PlayerState::WorldState> _currentWorld;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
};

}  // namespace GameLogic::Modules
