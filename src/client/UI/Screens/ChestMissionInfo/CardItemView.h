#pragma once

// CardItemView: one card estimate of a chest's contents: a label following a live text and a
// state view showing the card's rarity (the rarity's number is the state).

#include "Balance/ResearcherData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::ChestMissionInfo {

class CardItemView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    CardItemView(Platform::Ui::Text& label, UI::Views::Elements::AbstractStateView& stateView)
        : _label(&label), _stateView(&stateView) {}

    // A cell's parts on `root`: its back tinted by rarity and the "Label".
    static CardItemView& Build(Platform::Ui::RectTransform& root);

    // The text must outlive the binding (until Dispose or the next Init).
    void Init(Balance::Rarity rarity, const Platform::Rx::IReadOnlyReactiveProperty<std::string>& text);
    void Dispose() override { _disposableList.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _label;
    Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> _stateView;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ChestMissionInfo
