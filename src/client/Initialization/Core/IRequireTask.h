#pragma once

// IRequireTask<T>: what a start-up task declares for each task it needs. The runner starts the
// task only after every task it requires has completed, and hands each of them over first through
// SetRequirement, where the task copies the results it needs:
//
//     class LoadStateTask final : public AsyncInitTask, public IRequireTask<BackendAuthTask> {
//         void SetRequirement(BackendAuthTask& auth) override { _serverState = auth.ServerState(); }
//         ...
//     };
//
// T is the required task's own class (tasks are registered under their exact type). Each
// IRequireTask<T> lists T in the task's IRequireTask<> (the marker, shared by all of them through
// virtual inheritance), which is where the runner reads the requirements from. SetRequirement is
// pure, so a task that declares a requirement without taking it over does not compile.

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Initialization/Core/IInitTask.h"

namespace Initialization::Core {

template <typename TTask = void>
class IRequireTask;

// The marker: the requirements of one task, in the order its IRequireTask<T> bases are declared.
template <>
class IRequireTask<void> {
public:
    struct Requirement {
        const std::type_info* Type;
        std::function<void(IInitTask&)> HandOver;  // calls SetRequirement with the completed task
    };

    virtual ~IRequireTask() = default;
    const std::vector<Requirement>& Requirements() const { return _requirements; }

protected:
    IRequireTask() = default;
    IRequireTask(const IRequireTask&) = default;
    IRequireTask& operator=(const IRequireTask&) = default;

private:
    template <typename T>
    friend class IRequireTask;

    std::vector<Requirement> _requirements;
};

template <typename TTask>
class IRequireTask : public virtual IRequireTask<void> {
public:
    virtual void SetRequirement(TTask& task) = 0;

protected:
    IRequireTask() {
        static_assert(std::is_base_of_v<IInitTask, TTask>, "A task can require only another start-up task");
        _requirements.push_back(
            {&typeid(TTask), [this](IInitTask& done) { SetRequirement(dynamic_cast<TTask&>(done)); }});
    }
    IRequireTask(const IRequireTask&) = delete;
    IRequireTask& operator=(const IRequireTask&) = delete;
};

}  // namespace Initialization::Core
