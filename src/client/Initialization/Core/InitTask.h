#pragma once

// InitTask: what SyncInitTask and AsyncInitTask share: the two events, IsDone and the context
// their Run keeps. Complete() and Fail() end the task the one way or the other.

#include <exception>
#include <memory>

#include "Initialization/Core/IInitTask.h"

namespace Initialization::Core {

class InitTask : public IInitTask {
public:
    Platform::Rx::Event<IInitTask&>& OnCompleted() override { return _onCompleted; }
    Platform::Rx::Event<IInitTask&, std::exception_ptr>& OnFailed() override { return _onFailed; }
    bool IsDone() const override { return _isDone; }

protected:
    void Complete() {
        _isDone = true;
        _onCompleted.Raise(*this);
    }
    void Fail(std::exception_ptr error) { _onFailed.Raise(*this, std::move(error)); }

    std::shared_ptr<Platform::Di::Container> _context;

private:
    Platform::Rx::Event<IInitTask&> _onCompleted{"InitTask.OnCompleted"};
    Platform::Rx::Event<IInitTask&, std::exception_ptr> _onFailed{"InitTask.OnFailed"};
    bool _isDone = false;
};

}  // namespace Initialization::Core
