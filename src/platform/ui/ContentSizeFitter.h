#pragma once

// ContentSizeFitter: sizes its node, along each axis it fits, to the minimum or preferred size
// the node asks for (from its layout group, text or layout element), keeping the anchors. It runs
// in the layout pass before the node's own group places the children.

#include "ui/Geometry.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public UiBehaviour {
public:
    // Throws InvalidOperationError when the object has a fitter already.
    ContentSizeFitter();
    ContentSizeFitter(FitMode horizontal, FitMode vertical);
    ~ContentSizeFitter() override;

    FitMode Fit(Axis axis) const { return _fit[static_cast<int>(axis)]; }
    void SetFit(Axis axis, FitMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Platform::Ui
