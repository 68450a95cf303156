/*
 * Bridges one updatable to an updater's plain per-frame event through a handler that owns nothing.
 */
#include "GameLogic/Common/Updater/UpdateSubscription.h"

#include "errors/Error.h"

namespace GameLogic::Common::Updater {

UpdateSubscription::UpdateSubscription(IUpdater& updater, const std::shared_ptr<IUpdatable>& updatable) {
    if (!updatable) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'updatable')");
    std::weak_ptr<IUpdatable> weak = updatable;
    _subscription = updater.SubscribeOnUpdate([weak] {
        // The locked pointer keeps the target alive until its Update returns, even if that call
        // drops the last other owner.
        if (auto target = weak.lock()) target->Update();
    });
}

UpdateSubscription::~UpdateSubscription() { Dispose(); }

void UpdateSubscription::Dispose() { _subscription.Dispose(); }

}  // namespace GameLogic::Common::Updater
