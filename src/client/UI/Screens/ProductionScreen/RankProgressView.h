#pragma once

// RankProgressView: the rank's progress under the mission panel: the segmented bar over the
// target, completed and to-collect counts, "{completed}/{target}" (written when the completed
// count changes), and the rank-up state (1 when the rank is complete in the main world; an event
// world always shows 0). The rank-up button runs RankUp. Init releases the previous binding.

#include "UI/Screens/ProductionScreen/RankProgressBar.h"
#include "UI/Screens/ProductionScreen/RankProgressData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class RankProgressView final : public Platform::Engine::Component {
public:
    static constexpr int NotCompleteState = 0;
    static constexpr int CompleteState = 1;

    struct Parts {
        Views::Elements::AbstractStateView& StateView;
        Platform::Ui::Text& LblRankProgress;
        ProductionScreen::RankProgressBar& RankProgressBar;
        Platform::Ui::Button& BtnRankUp;
    };

    explicit RankProgressView(const Parts& parts);

    // The data must outlive the binding.
    void Init(IRankProgressData& data);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _stateView;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRankProgress;
    Platform::Engine::WeakRef<ProductionScreen::RankProgressBar> _rankProgressBar;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnRankUp;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
