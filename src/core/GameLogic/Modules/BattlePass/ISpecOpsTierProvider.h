#pragma once

#include "TypedEntities/SpecOpsTrackId.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// The reward track the player follows, chosen by rank; the empty id until the pass is enabled.
class ISpecOpsTierProvider {
public:
    virtual ~ISpecOpsTierProvider() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::SpecOpsTrackId>& CurrentTrackId() const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
