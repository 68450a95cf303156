#pragma once

// Mask: clips what is drawn below its node to the node's rectangle (its bounds in UI space), and
// the pointer cannot hit what it clips away. The node's own graphic is drawn unless
// ShowMaskGraphic is off.

#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class Mask final : public UiBehaviour {
public:
    // Throws InvalidOperationError when the object has a mask already.
    Mask();
    ~Mask() override;

    bool ShowMaskGraphic() const { return _showGraphic; }
    void SetShowMaskGraphic(bool show) { _showGraphic = show; }

private:
    bool _showGraphic = true;
};

}  // namespace Platform::Ui
