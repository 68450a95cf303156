/*
 * Runs a graph of start-up tasks in timed passes. Registration collects the tasks, the prewarm
 * step inverts their requirements and rejects a broken graph, and the start queues every type in
 * _todo and launches the Passes routine. Each pass starts the queued tasks whose requirements have
 * completed; the tasks' events then record them as completed or failed, and a completed task is
 * handed to those that need it. A failed task never counts as completed, so what depends on it
 * stays unstarted and OnCompleted is not raised.
 */
#include "Initialization/Core/Initializer.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "Utils/CoroutineRunner.h"
#include "di/TypeName.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "text/Format.h"
#include "time/SystemMonotonicClock.h"

namespace Initialization::Core {

using Platform::EngineLog;

// The clock's initializer reads _context, so _context must stay declared before _clock in the
// class.
Initializer::Initializer(std::shared_ptr<Platform::Di::Container> context)
    : _context(Platform::NotNull(std::move(context), "context")), _clock(_context->TryResolve<Platform::IMonotonicClock>()) {
    if (!_clock) _clock = std::make_shared<Platform::SystemMonotonicClock>();
}

// Passes holds its own share of the flag, so after a handler has destroyed the runner it can still
// learn that the members are gone.
Initializer::~Initializer() {
    *_alive = false;
    if (_routine.IsRunning()) Utils::CoroutineRunner::Stop(_routine);
}

std::string Initializer::TaskName(const std::type_info& type) { return Platform::Di::ShortTypeName(type); }

void Initializer::RegisterTask(std::shared_ptr<IInitTask> task) {
    if (!task) throw Platform::ArgumentNullError("task");
    if (_started) throw Platform::InvalidOperationError("Tasks cannot be registered once the runner has started");
    IInitTask& object = *task;
    // Taken through a reference to the object, typeid gives the task's real class, the same key
    // that IRequireTask<T> lists.
    const std::type_info& info = typeid(object);
    const std::type_index type(info);
    if (_byType.contains(type))
        throw Platform::ArgumentError("An item with the same key has already been added. Key: " + TaskName(info));
    const auto* requiring = dynamic_cast<const IRequireTask<>*>(task.get());
    // Requirements points into the task itself and stays valid because the entry owns the task.
    // Entries live on the heap, so the raw pointers in _byType and _taskRequiredBy survive growth
    // of _tasks.
    std::unique_ptr<Entry> entry(
        new Entry{type, TaskName(info), &info, std::move(task), requiring ? &requiring->Requirements() : nullptr, {}});
    _byType.emplace(type, entry.get());
    _tasks.push_back(std::move(entry));
    _prepared = false;
}

Initializer::Entry* Initializer::Find(const std::type_index& type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

// Builds the reverse map: if B and C both require A, A maps to [B, C]. It is cleared first, so a
// repeated call adds no duplicates. A bad graph throws in CheckTree before _prepared is set.
void Initializer::PrewarmDepCache() {
    _taskRequiredBy.clear();
    for (const auto& entry : _tasks) {
        if (!entry->Requirements) continue;
        for (const auto& requirement : *entry->Requirements)
            _taskRequiredBy[std::type_index(*requirement.Type)].push_back(entry.get());
    }
    CheckTree();
    _prepared = true;
}

// Depth-first search for a way back to `target`. On success `path` keeps the tasks between the two
// ends; dead ends are popped. For A requiring B, B requiring C and C requiring A, the search from
// A leaves [B, C].
bool Initializer::FindCycle(const std::type_index& target, const Entry& from, std::vector<const Entry*>& path,
                              std::set<std::type_index>& seen, std::set<std::type_index>& unregistered) const {
    if (!from.Requirements) return false;
    for (const auto& requirement : *from.Requirements) {
        const std::type_index type(*requirement.Type);
        if (type == target) return true;
        const Entry* next = Find(type);
        if (!next) {
            if (unregistered.insert(type).second) EngineLog::Error("Task " + TaskName(*requirement.Type) + " is not registered!");
            continue;
        }
        // Stops endless recursion in a cycle that does not contain `target`; that cycle is found
        // when one of its own members is the target.
        if (!seen.insert(type).second) continue;
        path.push_back(next);
        if (FindCycle(target, *next, path, seen, unregistered)) return true;
        path.pop_back();
    }
    return false;
}

// Checks every task before throwing, so the log shows all problems at once. Each member of a cycle
// gets its own line, while a missing type is logged once because `unregistered` is shared by the
// searches.
void Initializer::CheckTree() const {
    std::set<std::type_index> unregistered;
    bool cycle = false;
    for (const auto& entry : _tasks) {
        std::vector<const Entry*> path;
        std::set<std::type_index> seen;
        if (!FindCycle(entry->Type, *entry, path, seen, unregistered)) continue;
        cycle = true;
        std::string line = "Detected circular dependency: " + entry->Name;
        for (const Entry* step : path) line += " -> " + step->Name;
        EngineLog::Error(line + " -> " + entry->Name);
    }
    if (cycle || !unregistered.empty()) throw Platform::InvalidOperationError("Illegal task tree structure!");
}

void Initializer::StartInit() {
    if (_started) throw Platform::InvalidOperationError("The runner has started already");
    if (!_prepared) throw Platform::InvalidOperationError("PrewarmDepCache must run before StartInit");
    _started = true;
    for (const auto& entry : _tasks) _todo.insert(entry->Type);
    _routine = Utils::CoroutineRunner::Run(Passes());
}

void Initializer::Run() {
    PrewarmDepCache();
    StartInit();
}

// A type leaves _todo when it starts or fails to take over a requirement, so no task is started
// twice.
bool Initializer::IsRunnable(const Entry& entry) const {
    if (!_todo.contains(entry.Type)) return false;
    if (!entry.Requirements) return true;
    return std::all_of(entry.Requirements->begin(), entry.Requirements->end(), [this](const auto& requirement) {
        return _completedTasks.contains(std::type_index(*requirement.Type));
    });
}

Platform::Engine::Routine Initializer::Passes() {
    const std::shared_ptr<bool> alive = _alive;
    for (;;) {
        // Also true for a runner without tasks, which completes at once and never reaches the
        // division below.
        if (_completedTasks.size() == _tasks.size()) {
            _onCompleted.Raise();
            if (*alive) _onCompleted.Clear();  // a handler may have let the runner go
            co_return;
        }
        // The list is fixed before anything starts: a task whose requirement completes during this
        // pass waits for the next one.
        std::vector<Entry*> runnable;
        for (const auto& entry : _tasks)
            if (IsRunnable(*entry)) runnable.push_back(entry.get());
        for (Entry* entry : runnable) {
            // A failure earlier in this pass may have dropped a task that this one needs.
            if (!_todo.contains(entry->Type)) continue;
            Start(*entry);
            // Starting a task can raise events whose handlers destroy the runner, so the flag is
            // read before any member is touched again.
            if (!*alive) co_return;
        }
        co_await Platform::Engine::WaitForRealSeconds(PassInterval);
        // With three of nine tasks completed this gives about 0.33. It is set before the loop
        // checks for the end, so progress reaches 1 before OnCompleted is raised.
        _progress.Set(static_cast<float>(_completedTasks.size()) / static_cast<float>(_tasks.size()));
    }
}

// The timer, the subscriptions and the removal from _todo all come before Run, because a task may
// complete or fail inside Run and the handlers rely on them.
void Initializer::Start(Entry& entry) {
    EngineLog::Info("[INIT] Starting init task " + entry.Name);
    _timers[entry.Type] = _clock->Elapsed();
    entry.Subscriptions += entry.Task->OnCompleted().Subscribe([this, &entry](IInitTask&) { OnTaskCompleted(entry); });
    entry.Subscriptions += entry.Task->OnFailed().Subscribe(
        [this, &entry](IInitTask&, std::exception_ptr error) { OnTaskFailed(entry, std::move(error)); });
    _todo.erase(entry.Type);
    try {
        entry.Task->Run(_context);
    } catch (...) {
        OnTaskFailed(entry, std::current_exception());
    }
}

// Hands the task over at the moment it completes, not when a dependant starts, so a dependant has
// received everything by the time IsRunnable accepts it.
void Initializer::OnTaskCompleted(Entry& entry) {
    if (_completedTasks.contains(entry.Type) || _failedTasks.contains(entry.Type)) return;
    entry.Subscriptions.Dispose();
    const Platform::TimeSpan elapsed = _clock->Elapsed() - _timers[entry.Type];
    _timers.erase(entry.Type);
    EngineLog::Info(Platform::Text::Format("[INIT] Complete init task {0} : {1}ms", entry.Name,
                                           elapsed.Ticks() / Platform::TimeSpan::TicksPerMillisecond));
    _completedTasks.insert(entry.Type);

    auto dependants = _taskRequiredBy.find(entry.Type);
    if (dependants == _taskRequiredBy.end()) return;
    for (Entry* dependant : dependants->second) {
        // A dependant that failed at an earlier hand-over receives nothing more.
        if (_failedTasks.contains(dependant->Type)) continue;
        for (const auto& requirement : *dependant->Requirements) {
            if (std::type_index(*requirement.Type) != entry.Type) continue;
            try {
                requirement.HandOver(*entry.Task);
            } catch (...) {
                // The dependant cannot start without what it failed to take over.
                _todo.erase(dependant->Type);
                OnTaskFailed(*dependant, std::current_exception());
            }
        }
    }
}

// Records the first failure only; a task that has already completed stays completed even if its
// Run throws afterwards. Dependants are not marked as failed.
void Initializer::OnTaskFailed(Entry& entry, std::exception_ptr error) {
    if (_completedTasks.contains(entry.Type) || !_failedTasks.insert(entry.Type).second) return;
    entry.Subscriptions.Dispose();
    _timers.erase(entry.Type);
    const std::string text = Platform::ErrorText(error);
    EngineLog::Error("[INIT] Init task " + entry.Name + " failed: " + text);
    try {
        if (auto reporter = _context->TryResolve<PluginsIntegration::CrashReporting::ICrashReporter>())
            reporter->ReportNonFatal("Init task " + entry.Name + " failed", error);
    } catch (const std::exception& reportError) {
        EngineLog::Exception(reportError);
    }
    _failed.Raise(entry.Name, error);
}

}  // namespace Initialization::Core
