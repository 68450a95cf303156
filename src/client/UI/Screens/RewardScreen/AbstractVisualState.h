#pragma once

// AbstractVisualState<TItem>: the common life of a visual state for items of exactly TItem.
//   - SetData keeps an item of exactly TItem and calls OnSetData; any other item is ignored.
//   - StartState activates the state; without data it throws InvalidOperationError "Set data
//     first!"; otherwise the state view's Show, then OnEntered (the states show their buttons).
//   - EndState: the state view's Hide, then FinishEnd: OnExited, the data cleared, the state
//     deactivated, and the item reported finished to the model (which moves on only while that
//     item is current). A FinishEnd without data does nothing, so a state ends once per item.

#include <memory>
#include <typeinfo>
#include <utility>

#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "UI/Screens/RewardScreen/BaseVisualState.h"
#include "UI/Screens/RewardScreen/RewardScreenModel.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"

namespace UI::Screens::RewardScreen {

template <typename TItem>
class AbstractVisualState : public BaseVisualState {
public:
    // A state that does not animate through a state view (the summary) passes none.
    explicit AbstractVisualState(AbstractRewardStateView* animationState) : _animationState(animationState) {}

    const std::type_info& ItemType() const final { return typeid(TItem); }

    void Init(std::shared_ptr<RewardScreenModel> model) final {
        _model = std::move(model);
        OnInit(*_model);
    }

    void SetData(const std::shared_ptr<Modules::Rewards::IRewardScreenItem>& data) final {
        if (!data || typeid(*data) != typeid(TItem)) return;
        _data = std::static_pointer_cast<TItem>(data);
        OnSetData(*_data);
    }

    void StartState() override {
        Owner().SetActive(true);
        if (!_data) throw Platform::InvalidOperationError("Set data first!");
        if (auto* view = _animationState.Get()) view->Show(IsSpeedup(), [this] { OnEntered(); });
        else OnEntered();
    }

    void EndState() override {
        if (auto* view = _animationState.Get()) view->Hide(IsSpeedup(), [this] { FinishEnd(); });
        else FinishEnd();
    }

    const std::shared_ptr<TItem>& Data() const { return _data; }

protected:
    virtual void OnSetData(const TItem& data) = 0;
    virtual void OnInit(RewardScreenModel& model) = 0;
    virtual void OnEntered() = 0;
    virtual void OnExited() = 0;

    bool IsSpeedup() const { return _model && _model->IsSpeedUp().Value(); }
    RewardScreenModel* Model() const { return _model.get(); }

    void FinishEnd() {
        if (!_data) return;
        auto data = std::exchange(_data, nullptr);
        OnExited();
        Owner().SetActive(false);
        if (auto model = _model) model->Finished(*data);
    }

private:
    Platform::Engine::WeakRef<AbstractRewardStateView> _animationState;
    std::shared_ptr<RewardScreenModel> _model;
    std::shared_ptr<TItem> _data;
};

}  // namespace UI::Screens::RewardScreen
