/*
 * Keeps an observable count for each time-skip item and mirrors it into the shared saved storage
 * through a subscription. Inject fills the counts and the durations together, and the other calls
 * look an item up by id and change its count, so saving needs no separate step. Using an item
 * takes one from the count, runs the simulator for the item's duration and then fires the message
 * with the result. Before Inject and after Dispose there is no simulator, and using an item
 * answers false.
 */
#include "GameLogic/Modules/TimeSkipModule.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "GameLogic/Modules/TimeSkipMessage.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/Format.h"

namespace GameLogic::Modules {

using TypedEntities::TimeSkipId;

namespace {
using Platform::NotNull;
}  // namespace

TimeSkipModule::TimeSkipModule(std::shared_ptr<PlayerState::WorldState> currentWorld)
    : _currentWorld(std::move(currentWorld)) {}

// An exception leaving a destructor would end the program, so a failing Dispose is logged instead.
TimeSkipModule::~TimeSkipModule() {
    try {
        Dispose();
    } catch (const std::exception& error) {
        Logic::Platform::Logger::Log::Error(error);
    }
}

void TimeSkipModule::Inject(std::shared_ptr<const std::vector<Balance::TimeSkipData>> timeSkips,
                            std::shared_ptr<PlayerState::CommonState> commonState,
                            std::shared_ptr<TimeWrapSimulator> offlineSimulator,
                            std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus) {
    NotNull(commonState, "commonState");
    _simulator = NotNull(std::move(offlineSimulator), "offlineSimulator");
    _messageBus = NotNull(std::move(messageBus), "messageBus");
    // Done before the early return, so the common state has a storage even when there is no table.
    if (!commonState->TimeSkips) commonState->TimeSkips = std::make_shared<PlayerState::TimeSkipStorage>();
    if (!timeSkips) return;

    for (const auto& data : *timeSkips) {
        if (_timeSkips.contains(data.Id))
            throw Platform::ArgumentError(
                Platform::Text::Format("An item with the same key has already been added. Key: {0}", data.Id.ToString()));
        const auto saved = commonState->TimeSkips->find(data.Id);
        auto count = std::make_unique<Platform::Rx::ReactiveProperty<std::int32_t>>(
            saved != commonState->TimeSkips->end() ? saved->second : 0);
        // Held by the storage itself, so the write-back never outlives what it writes to.
        _disposableList += count->Subscribe(
            [storage = commonState->TimeSkips, id = data.Id](const std::int32_t& value) { (*storage)[id] = value; });
        // The count lives on the heap, so moving its pointer into the map leaves its address and
        // its subscription intact.
        _timeSkips.emplace(data.Id, std::move(count));
        _skipTimes[data.Id] = data.Duration;
    }
}

// Shared lookup for the calls that treat an unknown id as an error; TryUseTimeSkip searches by
// itself because it answers false instead.
Platform::Rx::ReactiveProperty<std::int32_t>& TimeSkipModule::Count(const TimeSkipId& id) const {
    const auto found = _timeSkips.find(id);
    if (found == _timeSkips.end())
        throw Platform::KeyNotFoundError(Platform::Text::Format("No time skip with id {0} found!", id.ToString()));
    return *found->second;
}

const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& TimeSkipModule::GetSkipAmount(const TimeSkipId& skipId) const {
    return Count(skipId);
}

bool TimeSkipModule::TryUseTimeSkip(const TimeSkipId& id) {
    const auto found = _timeSkips.find(id);
    if (found == _timeSkips.end() || !_simulator) return false;
    auto& count = *found->second;
    if (count.Value() <= 0) return false;
    // The count drops before the payout, so its subscribers and the saved storage see the new
    // number first. With 3 held, 2 is stored, then the resources are paid, then the message goes
    // out.
    count.Set(count.Value() - 1);
    // Inject stores a duration for each id it gives a count, so an id found above has one here.
    const auto duration = _skipTimes.at(id);
    const auto reward = _simulator->Simulate(duration);
    _messageBus->Fire(TimeSkipMessage(id, duration, reward));
    return true;
}

void TimeSkipModule::AddTimeSkip(const TimeSkipId& id, std::int32_t amount) {
    auto& count = Count(id);
    // Held to the int range, so that a huge reward cannot wrap a count around to a negative one.
    const std::int64_t sum = static_cast<std::int64_t>(count.Value()) + amount;
    // With 2147483600 held, adding 100 gives 2147483700 in 64 bits, which is stored as 2147483647.
    count.Set(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max())));
}

void TimeSkipModule::EnsureTimeSkip(const TimeSkipId& id, std::int32_t amount) {
    auto& count = Count(id);
    // Raises the count to a minimum and does not add: with amount 5, a count of 2 becomes 5 and a
    // count of 7 stays 7, so repeating the call changes nothing.
    if (count.Value() < amount) count.Set(amount);
}

void TimeSkipModule::Dispose() {
    // The write-backs end first, so nothing the counts do while being disposed reaches the saved
    // storage. The counts stay in the map, so references given out by GetSkipAmount still point at
    // living objects.
    _disposableList.Dispose();
    for (auto& [id, count] : _timeSkips) count->Dispose();
    // A disposed module uses nothing, so it keeps nothing of the world either (the rewards applier,
    // which holds this module through its time-skip applier, lets go of that at teardown too).
    _simulator.reset();
    _messageBus.reset();
}

}  // namespace GameLogic::Modules
