#pragma once

#include <memory>

#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "PlayerState/Industries/IndustriesStatus.h"
#include "rx/ReactiveCollection.h"

namespace GameLogic::Modules::Industries {

class IndustriesStateWrap final : public IIndustriesStateWrap {
public:
    // The collection starts with the saved ids in the set's order. An absent record is an
    // ArgumentNullError: unlocks could not be saved.
    explicit IndustriesStateWrap(std::shared_ptr<PlayerState::Industries::IndustriesStatus> industriesState);

    const Platform::Rx::IReadOnlyReactiveCollection<TypedEntities::ItemId>& UnlockedIndustries() const override {
        return _unlockedIndustries;
    }
    void UnlockIndustry(const TypedEntities::ItemId& id) override;
    bool Contains(const TypedEntities::ItemId& id) const override;

private:
    Platform::Rx::ReactiveCollection<TypedEntities::ItemId> _unlockedIndustries;
    std::shared_ptr<PlayerState::Industries::IndustriesStatus> _industriesState;
};

}  // namespace GameLogic::Modules::Industries
