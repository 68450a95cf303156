#pragma once

// ProgressBarView: an image whose fill amount (0 to 1) follows a reactive number. A value that
// arrives once the image is gone ends the binding instead.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IObservable.h"
#include "rx/Subscription.h"
#include "ui/Image.h"

namespace UI::Views::Elements {

class ProgressBarView final : public Platform::Engine::Component {
public:
    explicit ProgressBarView(Platform::Ui::Image& progressView) : _progressView(&progressView) {}

    // Each drops the previous binding.
    void Init(const Platform::Rx::IObservable<float>& progress);
    void Init(const Platform::Rx::IObservable<double>& progress);
    void SetProgress(double value);
    void Dispose() { _subscription.Dispose(); }
    bool IsBound() const { return !_subscription.IsDisposed(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Apply(double value);

    Platform::Engine::WeakRef<Platform::Ui::Image> _progressView;
    Platform::Rx::Subscription _subscription;
};

}  // namespace UI::Views::Elements
