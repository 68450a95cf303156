#pragma once

// The unlocked features over CommonState::ActiveFeatures, which is the saved truth: IsActive reads
// it directly and Activate writes it before publishing the new set.

#include <memory>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "PlayerState/CommonState.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules {

class FeaturesModule final : public IFeaturesModule {
public:
    // An empty state is an ArgumentNullError.
    explicit FeaturesModule(std::shared_ptr<PlayerState::CommonState> state);

    const Platform::Rx::IReadOnlyReactiveProperty<NewLogic::TypedEntities::Features>& ActiveFeatures() const override {
        return _activeFeatures;
    }
    bool IsActive(NewLogic::TypedEntities::Features featureFlags) const override;
    void Activate(NewLogic::TypedEntities::Features featureFlags) override;

private:
    std::shared_ptr<PlayerState::CommonState> _state;
    Platform::Rx::ReactiveProperty<NewLogic::TypedEntities::Features> _activeFeatures;
};

}  // namespace GameLogic::Modules
