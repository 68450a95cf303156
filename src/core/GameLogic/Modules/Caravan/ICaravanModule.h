#pragma once

#include <memory>

#include "GameLogic/Modules/Caravan/ICaravan.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Caravan {

// The air drops of a world: the one on show, its countdown, its price, and collecting it.
class ICaravanModule {
public:
    virtual ~ICaravanModule() = default;

    // The fraction of the show duration still left: 1 when it appears, 0 when it ends.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& CaravanProgress() const = 0;
    // Time left until the current air drop ends (below zero once it has ended).
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& EnableTime() const = 0;
    // An air drop may be collected.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CaravanEnable() const = 0;
    // The air drop on show; empty when there is none.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::shared_ptr<ICaravan>>& Caravan() const = 0;
    // What collecting the current air drop costs: a rewarded ad, or nothing.
    virtual const TypedEntities::Price& CaravanPrice() const = 0;
    // The kind with this id; empty when there is none.
    virtual std::shared_ptr<ICaravan> GetAirDropReward(int id) const = 0;
    // Pays the reward of the air drop on offer, once; without one on offer it pays nothing.
    virtual void TakeReward(const Balance::ItemQuantity& reward) = 0;
    virtual void CancelAirDrop() = 0;
    // While paused no air drop appears and the time left does not run.
    virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace GameLogic::Modules::Caravan
