#pragma once

// CheatScreenModel: the model of the developer's cheat screen. Its commands are a table, in the
// order of the screen's rows, each with its parameters (name, type, declared default, and for a
// drop-down the provider of its choices) and the call that runs it:
//
//   SetRank(rankValue = 1)         the rank set directly, when the world's rank table has it
//                                  (else "No balance for rank {0}")
//   SetEventNow(eventId: GetEvents) the schedule entry listing that event world starts now
//   UnlockFeature(feature: GetFeatures) activates the named feature flag
//   SkipTime(time = "1h")          the time-skip production of that span (TimeStamp text)
//   AddHard(hard = 10000)          adds the balance's hard currency
//   SkipTutorials()                completes every tutorial scenario
//   ResetProgressAndQuit()         see below
//   AddResearcher(id, amount)      adds cards of a researcher; another id adds nothing
//   AddResource(id, amount)        adds an item; every error is swallowed
//   TestCrash()                    records "TestCrash" as a non-fatal report, flushes the logs and
//                                  ends the process with std::abort (no handler of ours runs)
//
// Run() clears Error, then runs the command; an argument without a value (a parameter without a
// default that was never given one) is an error naming the parameter, and nothing runs. Any
// other failure of a command (a bad feature name or time text among them) goes to Error as well,
// so a tap never throws.
//
// ResetProgressAndQuit: disposes the world's save scheduler (which saves once more), sets IsBusy,
// then on the persistent routine host: waits ResetWaitSeconds on the monotonic clock (real-time
// frames when none is bound), sends the backend a save with neither state nor small state and
// waits for its answer, deletes the local save and its backup, clears IsBusy and quits the app.
// When the backend does not take the reset, the local save is kept too (the backend would hand the
// old progress back at the next start anyway), the failure is logged and the app still quits.
// A second call while busy does nothing.
//
// The commands resolve what they use from the world's screen container at the moment they run;
// the model holds it weakly (the container keeps the model).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "UI/Core/AbstractScreenModel.h"
#include "rx/ReactiveProperty.h"

namespace Platform::Di {
class Container;
}

namespace Cheats {

enum class CheatParameterType { String, Int, Long, Double, Float };

using CheatValue = std::variant<std::string, std::int32_t, std::int64_t, double, float>;

struct CheatParameter {
    std::string Name;
    CheatParameterType Type = CheatParameterType::String;
    std::optional<CheatValue> Default;
    // Set for a drop-down: the choices, asked for when the row is built.
    std::function<std::vector<std::string>()> Choices;
};

struct CheatCommand {
    std::string Name;
    std::vector<CheatParameter> Parameters;
    // One value per parameter, each of the parameter's type.
    std::function<void(const std::vector<CheatValue>&)> Run;
};

class CheatScreenModel final : public UI::Core::AbstractScreenModel {
public:
    static constexpr double ResetWaitSeconds = 10.0;

    // Throws ArgumentNullError for an empty container.
    explicit CheatScreenModel(const std::shared_ptr<Platform::Di::Container>& container);

    const std::vector<CheatCommand>& Commands() const { return _commands; }
    // The command of that name; KeyNotFoundError when there is none.
    const CheatCommand& Command(std::string_view name) const;

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBusy() const { return *_isBusy; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Error() const { return _error; }

    // Runs `command` with one argument per parameter (absent: it has no value); see above. False
    // when it failed (Error tells why).
    bool Run(const CheatCommand& command, const std::vector<std::optional<CheatValue>>& arguments);
    // Shows a failure that happened outside a command (an input that could not be read).
    void ShowError(std::string text) { _error.Set(std::move(text)); }

    // Every event world the events calendar lists, entry by entry.
    std::vector<std::string> GetEvents() const;
    // The names of the feature flags.
    std::vector<std::string> GetFeatures() const;
    // Hides the cheat screen.
    void Close();

    void SetRank(int rankValue);
    void SetEventNow(const std::string& eventId);
    void UnlockFeature(const std::string& feature);
    void SkipTime(const std::string& time);
    void AddHard(int hard);
    void SkipTutorials();
    void ResetProgressAndQuit();
    void AddResearcher(const std::string& id, int amount);
    void AddResource(const std::string& id, int amount);
    [[noreturn]] void TestCrash();

private:
    std::shared_ptr<Platform::Di::Container> Container() const;

    std::weak_ptr<Platform::Di::Container> _container;
    std::vector<CheatCommand> _commands;
    std::shared_ptr<Platform::Rx::ReactiveProperty<bool>> _isBusy = std::make_shared<Platform::Rx::ReactiveProperty<bool>>(false);
    Platform::Rx::ReactiveProperty<std::string> _error;
};

}  // namespace Cheats
