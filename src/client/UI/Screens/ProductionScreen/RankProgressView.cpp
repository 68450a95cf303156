/*
 * Binds the rank label, state, button and bar to one data object. Init hands the three counts to
 * the bar, which subscribes to them itself, and follows the completed count and the completion
 * flag here.
 */
#include "UI/Screens/ProductionScreen/RankProgressView.h"

#include "text/Format.h"

namespace UI::Screens::ProductionScreen {

RankProgressView::RankProgressView(const Parts& parts)
    : _stateView(&parts.StateView),
      _lblRankProgress(&parts.LblRankProgress),
      _rankProgressBar(&parts.RankProgressBar),
      _btnRankUp(&parts.BtnRankUp) {}

void RankProgressView::Init(IRankProgressData& data) {
    Dispose();
    if (auto* bar = _rankProgressBar.Get()) bar->Init(data.TargetMissions(), data.CompletedMissions(), &data.MissionsToCollect());
    _disposableList += data.CompletedMissions().Subscribe([this, &data](int completed) {
        if (auto* label = _lblRankProgress.Get()) label->SetString(Platform::Text::Format("{0}/{1}", completed, data.TargetMissions().Value()));
    });
    _disposableList += data.RankComplete().Subscribe([this, &data](bool complete) {
        if (auto* state = _stateView.Get()) state->SetState(complete && !data.IsEvent() ? CompleteState : NotCompleteState);
    });
    if (auto* button = _btnRankUp.Get()) _disposableList += button->Clicked().Subscribe([&data] { data.RankUp(); });
}

void RankProgressView::Dispose() {
    _disposableList.Dispose();
    // The bar holds its own subscriptions to the same data, so without this call it would go on
    // following the old counts after the view has let go.
    if (auto* bar = _rankProgressBar.Get()) bar->Dispose();
}

}  // namespace UI::Screens::ProductionScreen
