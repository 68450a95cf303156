#pragma once

// GeneratorView: one generator row of the production screen's list (the template "GeneratorView"
// of the "Production" set): the produce and science controls, the production block with the buy
// button, the manager card, the block shown while the generator is locked, and the cycle's bar.
// The row is shown while the generator is visible; the locked block replaces the others while it
// is locked; a generator without a manager shows no card. Rows are pooled: Init releases the
// previous binding (every sub-view's too) before binding, so a row bound twice reacts once. Every
// id filler gets the generator's id, for the tutorial's pointers.

#include <vector>

#include "Tutorial/RuleUiIdFiller.h"
#include "UI/Screens/ProductionScreen/GeneratorCardView.h"
#include "UI/Screens/ProductionScreen/GeneratorControlBlockView.h"
#include "UI/Screens/ProductionScreen/GeneratorData.h"
#include "UI/Screens/ProductionScreen/LockedProductionView.h"
#include "UI/Screens/ProductionScreen/UnlockedProductionView.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ProductionScreen {

class GeneratorView final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateSet = "Production";
    static constexpr const char* TemplateName = "GeneratorView";
    // The animator state played at every binding: the row fades in.
    static constexpr const char* AppearState = "Disapeared";
    static constexpr int LockedState = 0;
    static constexpr int UnlockedState = 1;

    struct Parts {
        Platform::Ui::Animator& Animator;
        Views::Elements::AbstractStateView& LockedStateView;
        GeneratorCardView& Card;
        GeneratorControlBlockView& ControlBlock;
        LockedProductionView& LockedProduction;
        Views::Elements::ProgressBarView& ProductionProgress;
        UnlockedProductionView& Production;
        std::vector<Tutorial::RuleUiIdFiller*> UiRuleFillers;
    };

    explicit GeneratorView(const Parts& parts);

    void Init(IGeneratorData& data);
    void Dispose();

    // The row under `root` (GeneratorViewStyle::RowSize); the price tooltip's content comes from
    // `templates`, which must outlive the row.
    static GeneratorView& Build(Platform::Ui::RectTransform& root, const Platform::Ui::TemplateRegistry& templates);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _lockedState;
    Platform::Engine::WeakRef<GeneratorCardView> _cardView;
    Platform::Engine::WeakRef<GeneratorControlBlockView> _controlBlockView;
    Platform::Engine::WeakRef<LockedProductionView> _lockedProductionView;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _productionProgressBar;
    Platform::Engine::WeakRef<UnlockedProductionView> _productionView;
    std::vector<Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller>> _uiRuleFillers;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
