/*
 * Funnels float and double sources into one Apply, which narrows the value to the image's float
 * fill amount.
 */
#include "UI/Views/Elements/ProgressBarView.h"

namespace UI::Views::Elements {

void ProgressBarView::Init(const Platform::Rx::IObservable<float>& progress) {
    // The old source goes first, or two sources would write the same image in turn.
    _subscription.Dispose();
    _subscription = progress.Subscribe([this](const float& value) { Apply(value); });
}

void ProgressBarView::Init(const Platform::Rx::IObservable<double>& progress) {
    _subscription.Dispose();
    _subscription = progress.Subscribe([this](const double& value) { Apply(value); });
}

// Leaves the binding alone: the next value from a bound source overwrites this one.
void ProgressBarView::SetProgress(double value) {
    if (auto* image = _progressView.Get()) image->SetFillAmount(static_cast<float>(value));
}

void ProgressBarView::Apply(double value) {
    auto* image = _progressView.Get();
    if (!image) {
        _subscription.Dispose();
        return;
    }
    image->SetFillAmount(static_cast<float>(value));
}

}  // namespace UI::Views::Elements
