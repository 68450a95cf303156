#pragma once

// CanvasGroup: settings for a node and everything below it. Alpha multiplies into the alpha of
// every graphic below (groups above multiply too); a group that is not interactable makes every
// control below it not interactable; one that does not block raycasts lets the pointer pass
// through its whole subtree.

#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class CanvasGroup final : public UiBehaviour {
public:
    // Throws InvalidOperationError when the object has a canvas group already.
    CanvasGroup();
    ~CanvasGroup() override;

    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    // Controls below refresh their look at once.
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The product of the alphas of the active groups at and above `node`.
    static float EffectiveAlpha(const RectTransform& node);
    // False when an active group at or above `node` is not interactable.
    static bool AllowsInteraction(const RectTransform& node);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Platform::Ui
