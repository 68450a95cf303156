/*
 * Holds the table of cheat commands and runs them on modules resolved from the game's container.
 * Each entry pairs a parameter list with a lambda that unpacks the values by index; Run checks
 * that they are present, calls the lambda and turns an exception into the error text the screen
 * shows. The container is held weakly, so an open cheat screen does not keep a finished world
 * alive. ResetProgressAndQuit continues after its call has returned, as a routine that ends by
 * quitting the application.
 */
#include "Cheats/CheatScreenModel.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Modules/Events/EventScheduleModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/RankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "StateLogic/StateSaveScheduler.h"
#include "Tutorial/TutorialExecutor.h"
#include "TypedEntities/FeatureNames.h"
#include "TypedEntities/Features.h"
#include "TypedEntities/TimeStamp.h"
#include "Utils/CoroutineRunner.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/IDeviceInfo.h"
#include "text/Format.h"
#include "time/IMonotonicClock.h"

namespace Cheats {

namespace {

namespace M = GameLogic::Modules;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Type = CheatParameterType;

// Makes a parameter without a list of choices; with no fallback it carries no default value.
CheatParameter Typed(std::string name, Type type, std::optional<CheatValue> fallback = std::nullopt) {
    return {std::move(name), type, std::move(fallback), {}};
}

template <typename T>
T Arg(const std::vector<CheatValue>& values, std::size_t index) {
    // A missing index or a value of another type throws here, and Run reports it like any other
    // failed command.
    return std::get<T>(values.at(index));
}

// What a failed command shows: its message, without a type name.
std::string FailureText(const std::exception_ptr& failure) {
    // Rethrowing is how the exception behind the pointer can be caught by type; anything not
    // derived from std::exception gets the fixed text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "The command failed";
    }
}

}  // namespace

CheatScreenModel::CheatScreenModel(const std::shared_ptr<Platform::Di::Container>& container)
    : _container(Platform::NotNull(container, "container")) {
    // These lambdas and the command lambdas below hold a bare this, so they must not be called
    // after the model is gone, and a copied model's table would still act on the original. The
    // choices are computed when asked for, not here.
    auto events = [this] { return GetEvents(); };
    auto features = [this] { return GetFeatures(); };
    // The type and index given to Arg must match the parameter list: AddResearcher reads index 0
    // as a string and index 1 as an int, as its list declares them.
    _commands = {
        {"SetRank", {Typed("rankValue", Type::Int, std::int32_t{1})}, [this](const auto& v) { SetRank(Arg<std::int32_t>(v, 0)); }},
        {"SetEventNow", {{"eventId", Type::String, std::nullopt, events}}, [this](const auto& v) { SetEventNow(Arg<std::string>(v, 0)); }},
        {"UnlockFeature", {{"feature", Type::String, std::nullopt, features}},
         [this](const auto& v) { UnlockFeature(Arg<std::string>(v, 0)); }},
        {"SkipTime", {Typed("time", Type::String, std::string("1h"))}, [this](const auto& v) { SkipTime(Arg<std::string>(v, 0)); }},
        {"AddHard", {Typed("hard", Type::Int, std::int32_t{10000})}, [this](const auto& v) { AddHard(Arg<std::int32_t>(v, 0)); }},
        {"SkipTutorials", {}, [this](const auto&) { SkipTutorials(); }},
        {"ResetProgressAndQuit", {}, [this](const auto&) { ResetProgressAndQuit(); }},
        {"AddResearcher", {Typed("id", Type::String), Typed("amount", Type::Int)},
         [this](const auto& v) { AddResearcher(Arg<std::string>(v, 0), Arg<std::int32_t>(v, 1)); }},
        {"AddResource", {Typed("id", Type::String), Typed("amount", Type::Int)},
         [this](const auto& v) { AddResource(Arg<std::string>(v, 0), Arg<std::int32_t>(v, 1)); }},
        {"TestCrash", {}, [this](const auto&) { TestCrash(); }},
    };
}

// The reference points into the model's own table, so it is good only while the model lives.
const CheatCommand& CheatScreenModel::Command(std::string_view name) const {
    for (const auto& command : _commands)
        if (command.Name == name) return command;
    throw Platform::KeyNotFoundError("No cheat command " + std::string(name));
}

// Clears the last error, then returns true if the command did not throw. That is not proof of an
// effect: AddResearcher returns quietly for an unknown id, and this still gives true.
bool CheatScreenModel::Run(const CheatCommand& command, const std::vector<std::optional<CheatValue>>& arguments) {
    _error.Set("");
    std::vector<CheatValue> values;
    for (std::size_t i = 0; i < command.Parameters.size(); ++i) {
        const auto& parameter = command.Parameters[i];
        // A list that is too short and an empty entry count alike, and the parameter's default is
        // not consulted: SetRank with no arguments gives "SetRank: The parameter 'rankValue' has
        // no value". Surplus arguments are ignored.
        if (i >= arguments.size() || !arguments[i]) {
            _error.Set(command.Name + ": The parameter '" + parameter.Name + "' has no value");
            return false;
        }
        values.push_back(*arguments[i]);
    }
    try {
        command.Run(values);
        return true;
    } catch (...) {
        _error.Set(command.Name + ": " + FailureText(std::current_exception()));
        return false;
    }
}

// The returned pointer keeps the world alive while the caller uses it, so callers that need it for
// several steps store it in a local.
std::shared_ptr<Platform::Di::Container> CheatScreenModel::Container() const {
    auto container = _container.lock();
    if (!container) throw Platform::InvalidOperationError("The world of the cheat screen is gone");
    return container;
}

std::vector<std::string> CheatScreenModel::GetEvents() const {
    std::vector<std::string> events;
    const auto config = Container()->TryResolve<Balance::Events::EventsConfig>();
    // With no event configuration or schedule the list of choices is simply empty.
    if (!config || !config->EventsSchedule) return events;
    // Flattens the schedule in order; a world that occurs in several entries is listed each time.
    for (const auto& entry : *config->EventsSchedule)
        for (const auto& world : entry.Events) events.push_back(world.ToString());
    return events;
}

std::vector<std::string> CheatScreenModel::GetFeatures() const {
    std::vector<std::string> names;
    for (const auto name : NewLogic::TypedEntities::FeatureNames()) names.emplace_back(name);
    return names;
}

void CheatScreenModel::Close() {
    if (auto* manager = _uiManager.Get()) manager->Hide<CheatScreenModel>();
}

// Looks the rank up in the balance before forcing it, so a rank without an entry is refused with
// the module untouched. A balance without ranks refuses every value.
void CheatScreenModel::SetRank(int rankValue) {
    auto container = Container();
    const auto& ranks = container->Resolve<Balance::GameBalance>()->Ranks;
    bool known = false;
    if (ranks)
        for (const auto& rank : *ranks) known = known || rank.Rank.Value() == rankValue;
    if (!known) throw Platform::ArgumentOutOfRangeError(Platform::Text::Format("No balance for rank {0}", rankValue));
    container->Resolve<M::Rank::RankModule>()->SetRankForce(TypedEntities::Level(rankValue));
}

void CheatScreenModel::SetEventNow(const std::string& eventId) {
    Container()->Resolve<M::Events::EventScheduleModule>()->SetEventNow(TypedEntities::WorldId(eventId));
}

void CheatScreenModel::UnlockFeature(const std::string& feature) {
    NewLogic::TypedEntities::Features flags;
    try {
        // Parsing comes before the module is touched, so bad text activates nothing; the error is
        // rethrown with the parameter's name and the text entered.
        flags = NewLogic::TypedEntities::ParseFeatureNames(feature);
    } catch (const Platform::FormatError&) {
        throw Platform::FormatError("The parameter 'feature' names no feature: '" + feature + "'");
    }
    Container()->Resolve<M::IFeaturesModule>()->Activate(flags);
}

void CheatScreenModel::SkipTime(const std::string& time) {
    const auto span = TypedEntities::TimeStamp::Parse(time);
    // Parse reads text it does not understand as 0 s; only "0" itself means no time.
    const auto first = time.find_first_not_of(" \t");
    const auto last = time.find_last_not_of(" \t");
    // For " 0 " first and last are both 1, so the trimmed text is "0" and zero is accepted;
    // unreadable text such as "abc" is refused. The npos test must come first, because on blank
    // text substr would throw std::out_of_range instead of this message.
    if (span.Value() == 0 && (first == std::string::npos || time.substr(first, last - first + 1) != "0"))
        throw Platform::FormatError("The parameter 'time' holds no duration: '" + time + "'");
    Container()->Resolve<M::TimeWrapSimulator>()->Simulate(span);
}

void CheatScreenModel::AddHard(int hard) {
    auto container = Container();
    // The currency's id comes from the balance, so without this section there is nothing to add
    // to.
    const auto& misc = container->Resolve<Balance::GameBalance>()->MiscBalance;
    if (!misc) throw Platform::InvalidOperationError("The balance names no hard currency");
    container->Resolve<M::Resource::IResourceModule>()->AddAmount(misc->HardCurrencyId, BigDouble(hard));
}

void CheatScreenModel::SkipTutorials() {
    auto executor = Container()->TryResolve<Tutorial::TutorialExecutor>();
    if (!executor) throw Platform::InvalidOperationError("No tutorial runs in this world");
    executor->SkipAll();
}

// Waits, sends an empty save to the backend, deletes the local state only if that succeeded, then
// quits either way. A call while a reset is under way does nothing.
void CheatScreenModel::ResetProgressAndQuit() {
    if (_isBusy->Value()) return;
    auto container = Container();
    // The required services are resolved before anything changes: if one is missing, the exception
    // reaches Run with saving still active and the busy flag clear.
    auto network = container->Resolve<HttpNetwork::HttpNetworkManager>();
    auto file = std::make_shared<StateLogic::StateReaderWriterUtils>(*container->Resolve<Platform::Services::IDeviceInfo>());
    std::shared_ptr<const Platform::IMonotonicClock> clock = container->TryResolve<Platform::IMonotonicClock>();
    // Done before the wait and the deletion, since a scheduler still at work could write the state
    // file again after DeleteState.
    if (auto scheduler = container->TryResolve<StateLogic::StateSaveScheduler>()) scheduler->Dispose();
    _isBusy->Set(true);
    // The routine holds only what it needs: the model may go with the world meanwhile.
    Utils::CoroutineRunner::Run([network, file, clock, busy = _isBusy]() -> Platform::Engine::Routine {
        // The captures live in the lambda object, not in the coroutine frame, so the runner has to
        // keep the lambda until the routine ends.
        if (clock) {
            const auto start = clock->Elapsed();
            // The start time lives in the coroutine frame, so the predicate's reference to it
            // stays valid across suspensions.
            co_await Platform::Engine::WaitUntil(
                [&] { return (clock->Elapsed() - start).TotalSeconds() >= ResetWaitSeconds; });
        } else {
            co_await Platform::Engine::WaitForRealSeconds(ResetWaitSeconds);
        }
        // A default-constructed request carries none of the current progress.
        auto save = network->Save(HttpNetwork::SaveRequestData{});
        co_await *save;
        if (save->Error()) {
            // The backend still holds the progress and would give it back at the next start, over
            // a deleted local save; so the local save (just written) stays as well.
            Platform::EngineLog::Error("The backend did not take the reset; the progress is kept");
        } else {
            try {
                // A failed deletion is logged and caught here so that the routine still clears the
                // busy flag and quits.
                file->DeleteState();
            } catch (const std::exception& error) {
                Platform::EngineLog::Error(std::string("The local save could not be deleted: ") + error.what());
            }
        }
        busy->Set(false);
        Platform::Engine::Application::Current().Quit();
    });
}

void CheatScreenModel::AddResearcher(const std::string& id, int amount) {
    auto container = Container();
    std::shared_ptr<M::Researchers::IResearcher> researcher;
    // The researcher found is not used further: the lookup only proves that the id names one, and
    // the amount is then added as a resource under the same id.
    if (!container->Resolve<M::Researchers::IResearchersModule>()->TryGetResearcher(TypedEntities::ItemId(id), researcher))
        return;
    container->Resolve<M::Resource::IResourceModule>()->AddAmount(TypedEntities::ItemId(id), BigDouble(amount));
}

void CheatScreenModel::AddResource(const std::string& id, int amount) {
    try {
        // Container() is inside the try as well, so a world that is gone is also passed over
        // without an error.
        Container()->Resolve<M::Resource::IResourceModule>()->AddAmount(TypedEntities::ItemId(id), BigDouble(amount));
    } catch (...) {
        // A developer's shortcut: an unknown item is simply not added.
    }
}

void CheatScreenModel::TestCrash() {
    // Locks the pointer directly because Container() would throw for a missing world, and Run
    // would catch that before the abort.
    if (auto container = _container.lock())
        if (auto reporter = container->TryResolve<PluginsIntegration::CrashReporting::ICrashReporter>())
            reporter->ReportNonFatal("TestCrash", nullptr);
    // An error line: the engine log writes its sinks out at every warning or worse.
    Platform::EngineLog::Error("TestCrash: ending the app");
    // Ends the process without unwinding, so Run's catch does not see it and no destructors run;
    // whatever must be kept has to be written before this.
    std::abort();
}

}  // namespace Cheats
