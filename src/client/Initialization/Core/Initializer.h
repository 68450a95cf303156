#pragma once

// Initializer: runs one start-up graph of tasks (IInitTask) in dependency order.
//
//     auto runner = std::make_shared<Initializer>(container);
//     runner->RegisterTask(std::make_shared<LoadLocalizationTask>());
//     runner->RegisterTask(std::make_shared<LoadStateTask>());      // IRequireTask<BackendAuthTask>, ...
//     _disposables += runner->OnCompleted().Subscribe([this] { OnAppReady(); });
//     _disposables += runner->Progress().Subscribe([this](float p) { _loading->SetProgress(p); });
//     runner->PrewarmDepCache();                                   // refuses a bad graph
//     runner->StartInit();
//
// The runner's routine runs on the persistent host (Utils::CoroutineRunner), the first pass inside
// StartInit. Each pass: when every task has completed, OnCompleted is raised once (its handlers
// are then dropped) and the routine ends; otherwise every task not started yet whose requirements
// have all completed is started, in registration order, then the routine waits 0.1 s of real time
// and sets Progress to the completed fraction. When a task completes, its stopwatch is logged
// ("[INIT] Complete init task {0} : {1}ms", read on the context's Platform::IMonotonicClock, a
// steady system clock when none is bound) and it is handed to each task that requires it, in
// registration order, before any of them starts.
//
// A task that fails (its Run or its routine throws, or a hand-over to it throws) is reported: an
// "[INIT] " error line in the engine log, a non-fatal report to the context's ICrashReporter when
// one is bound, and the Failed event with the task's name and the exception. The tasks that
// need it never start, so OnCompleted never fires; the other tasks run on.
//
// Destroying the runner stops its routine. Main thread only.

#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "Initialization/Core/IInitTask.h"
#include "Initialization/Core/IRequireTask.h"
#include "di/Container.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "rx/Event.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "time/IMonotonicClock.h"
#include "time/TimeSpan.h"

namespace Initialization::Core {

class Initializer final {
public:
    // How long the runner waits between passes, in real seconds.
    static constexpr double PassInterval = 0.1;

    // Throws ArgumentNullError for an empty context.
    explicit Initializer(std::shared_ptr<Platform::Di::Container> context);
    Initializer(const Initializer&) = delete;
    Initializer& operator=(const Initializer&) = delete;
    ~Initializer();

    // Registers a task under its own run-time type. Throws ArgumentNullError for an empty task,
    // ArgumentError when a task of that type is registered already, InvalidOperationError once
    // the runner has started.
    void RegisterTask(std::shared_ptr<IInitTask> task);

    // Builds the table of dependants and checks the graph (CheckTree). Call after the last
    // registration, before StartInit.
    void PrewarmDepCache();
    // Starts the runner; the first pass runs inside this call. Throws InvalidOperationError when
    // called twice or before PrewarmDepCache.
    void StartInit();
    // PrewarmDepCache, then StartInit.
    void Run();

    // Logs "Detected circular dependency: A -> B -> A" for each task type that requires itself
    // through others, and "Task X is not registered!" for each required type that no task has,
    // then throws InvalidOperationError "Illegal task tree structure!" when it found any.
    void CheckTree() const;

    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const { return _progress; }
    Platform::Rx::Event<>& OnCompleted() { return _onCompleted; }
    // (task type's name, the exception)
    Platform::Rx::Event<const std::string&, std::exception_ptr>& Failed() { return _failed; }

    // The name a task type is logged under: its class name without namespaces.
    static std::string TaskName(const std::type_info& type);

    // The registered tasks' names, in registration order.
    std::vector<std::string> TaskNames() const {
        std::vector<std::string> names;
        for (const auto& entry : _tasks) names.push_back(entry->Name);
        return names;
    }
    // The registered task of type T; empty when none is.
    template <typename T>
    std::shared_ptr<T> FindTask() const {
        const auto* entry = Find(std::type_index(typeid(T)));
        return entry ? std::dynamic_pointer_cast<T>(entry->Task) : nullptr;
    }

private:
    struct Entry {
        std::type_index Type;
        std::string Name;
        const std::type_info* Info;
        std::shared_ptr<IInitTask> Task;
        const std::vector<IRequireTask<>::Requirement>* Requirements;  // empty pointer: none
        Platform::Rx::DisposableList Subscriptions;
    };

    Platform::Engine::Routine Passes();
    bool IsRunnable(const Entry& entry) const;
    void Start(Entry& entry);
    void OnTaskCompleted(Entry& entry);
    void OnTaskFailed(Entry& entry, std::exception_ptr error);
    Entry* Find(const std::type_index& type) const;
    // Whether `target` is reached from the requirements of `from`; `path` gets the types in between.
    bool FindCycle(const std::type_index& target, const Entry& from, std::vector<const Entry*>& path,
                   std::set<std::type_index>& seen, std::set<std::type_index>& unregistered) const;

    std::shared_ptr<Platform::Di::Container> _context;
    std::shared_ptr<const Platform::IMonotonicClock> _clock;
    std::vector<std::unique_ptr<Entry>> _tasks;  // registration order
    std::map<std::type_index, Entry*> _byType;
    std::map<std::type_index, std::vector<Entry*>> _taskRequiredBy;
    std::set<std::type_index> _completedTasks;
    std::set<std::type_index> _failedTasks;
    std::map<std::type_index, Platform::TimeSpan> _timers;
    std::set<std::type_index> _todo;
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::Event<> _onCompleted{"Initializer.OnCompleted"};
    Platform::Rx::Event<const std::string&, std::exception_ptr> _failed{"Initializer.Failed"};
    Platform::Engine::RoutineHandle _routine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _prepared = false;
    bool _started = false;
};

}  // namespace Initialization::Core
