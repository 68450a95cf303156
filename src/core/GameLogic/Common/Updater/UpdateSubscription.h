#pragma once

// Calls an updatable's Update from an updater's OnUpdate until disposed (or destroyed). The
// updatable is held weakly: a module released before its subscription is simply no longer called.

#include <memory>

#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Common/Updater/IUpdater.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Common::Updater {

class UpdateSubscription final : public Platform::Rx::IDisposable {
public:
    // An empty updatable is an ArgumentNullError.
    UpdateSubscription(IUpdater& updater, const std::shared_ptr<IUpdatable>& updatable);
    UpdateSubscription(const UpdateSubscription&) = delete;
    UpdateSubscription& operator=(const UpdateSubscription&) = delete;
    ~UpdateSubscription() override;

    void Dispose() override;

private:
    Platform::Rx::Subscription _subscription;
};

}  // namespace GameLogic::Common::Updater
