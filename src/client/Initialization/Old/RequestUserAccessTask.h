#pragma once

// RequestUserAccessTask: grants access at once (CanAccess) and completes. No graph registers it.

#include "Initialization/Core/SyncInitTask.h"

namespace Initialization::Old {

class RequestUserAccessTask final : public Core::SyncInitTask {
public:
    bool CanAccess() const { return _canAccess; }

protected:
    void OnExecute() override { _canAccess = true; }

private:
    bool _canAccess = false;
};

}  // namespace Initialization::Old
