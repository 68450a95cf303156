#pragma once

// TutorialBlockTemplate: builds UIRoot's "TutorialBlock" node: a stretched overlay that takes no
// tap itself, with
//   InputLock                    a clear image (held by the block, never a raycast target)
//   HintArrow/Arrow              the arrow on its own canvas (sorting order per step), above every screen
//   spetch_top, spetch_center,   the speech points: a bubble with a wrapped label, a clear click
//   spetch_bottom                handler, and a "NEVER_LOCK" marker so that a locked screen can tap them
// The arrow and the points start hidden.

#include "Tutorial/TutorialBlock.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace Tutorial {

struct TutorialBlockStyle {
    static constexpr Platform::Ui::Vector2 ArrowSize{140.0f, 140.0f};
    static constexpr int ArrowOrder = 10;
    static constexpr Platform::Ui::Vector2 BubbleSize{900.0f, 260.0f};
    // Distance of the top and bottom points from their screen edge (bubble centre).
    static constexpr float EdgeOffset = 420.0f;
    // White text on a dark bubble: readable over the light and the dark screens, and white text is the
    // software renderer's fast path (tinted text costs several times as much).
    static constexpr Platform::Ui::Color BubbleColor = Platform::Ui::Color::Rgba(0x24507AFF);
    static constexpr Platform::Ui::Color TextColor = Platform::Ui::Color::White();
    static constexpr float FontSize = 46.0f;
    static constexpr float MinFontSize = 30.0f;
    static constexpr float TextPadding = 36.0f;
};

class TutorialBlockTemplate final {
public:
    static constexpr const char* NodeName = "TutorialBlock";
    static constexpr const char* ArrowSprite = "hint_arrow";
    static constexpr const char* BubbleSprite = "speech_bubble";
    static constexpr const char* Top = "spetch_top";
    static constexpr const char* Center = "spetch_center";
    static constexpr const char* Bottom = "spetch_bottom";

    // Makes the node under `parent` and returns its block.
    static TutorialBlock& Build(Platform::Ui::RectTransform& parent);
};

}  // namespace Tutorial
