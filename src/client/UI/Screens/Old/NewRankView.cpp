/*
 * Switches a card between two image and text pairs and reports the switch through a stored
 * callback. Setup has to come before each presentation, since it both resets the pairs and
 * supplies the callback that RankUp uses up.
 */
#include "UI/Screens/Old/NewRankView.h"

#include <utility>

namespace UI::Screens::Old {

NewRankView::NewRankView(Parts parts)
    : _iconRank(&parts.IconRank),
      _nextRank(&parts.NextRank),
      _lblRank(&parts.LblRank),
      _rankName(&parts.RankName),
      _nextRankName(&parts.NextRankName),
      _moreLabel(&parts.MoreLabel) {
    for (auto* card : parts.UnlockItems) _unlockItems.emplace_back(card);
    _continue = parts.BtnContinue.Clicked().Subscribe([this] { RankUp(); });
}

void NewRankView::Setup(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    Show(_nextRank, false);
    Show(_nextRankName, false);
    Show(_iconRank, true);
    Show(_rankName, true);
}

void NewRankView::RankUp() {
    Show(_nextRank, true);
    Show(_nextRankName, true);
    Show(_iconRank, false);
    Show(_rankName, false);
    // Emptied before the call, so a second press runs nothing, and a callback that calls Setup
    // again does not lose its new completion.
    if (auto done = std::exchange(_onComplete, nullptr)) done();
}

void NewRankView::Show(Platform::Engine::WeakRef<Platform::Ui::Image>& image, bool shown) {
    if (auto* live = image.Get()) live->Owner().SetActive(shown);
}

void NewRankView::Show(Platform::Engine::WeakRef<Platform::Ui::Text>& text, bool shown) {
    if (auto* live = text.Get()) live->Owner().SetActive(shown);
}

}  // namespace UI::Screens::Old
