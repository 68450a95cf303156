#pragma once

// BaseVisualState: one visual state of the reward screen, made for one item class (ItemType, the
// exact class: a subclass is another class). The screen calls Init with its model, SetData with the
// current item, then StartState; the state ends itself with EndState and, once its disappear
// animation is done, reports its item finished to the model.

#include <memory>
#include <typeinfo>

#include "Modules/Rewards/IRewardScreenItem.h"
#include "engine/Component.h"

namespace UI::Screens::RewardScreen {

class RewardScreenModel;

class BaseVisualState : public Platform::Engine::Component {
public:
    virtual const std::type_info& ItemType() const = 0;
    virtual void Init(std::shared_ptr<RewardScreenModel> model) = 0;
    virtual void StartState() = 0;
    virtual void EndState() = 0;
    virtual void SetData(const std::shared_ptr<Modules::Rewards::IRewardScreenItem>& data) = 0;
};

}  // namespace UI::Screens::RewardScreen
