/*
 * Turns a plain UI tree into a modal dialog by adding a blocker under its content and an animator
 * on its root. AddStockAnimator makes sure the root has a canvas group, then takes its controller
 * from StockAnimations, which finds the panel by its name path below the root. The panel must
 * therefore already be in place under the root.
 */
#include "UI/Core/ModalDialog.h"

#include <string>

#include "errors/Error.h"
#include "ui/CanvasGroup.h"
#include "ui/Curve.h"
#include "ui/Image.h"

namespace UI::Core::ModalDialog {

using Platform::Ui::AnimatedProperty;
using Platform::Ui::AnimationTrack;
using Platform::Ui::Curve;
using Platform::Ui::Ease;
using Platform::Ui::RectTransform;

Platform::Ui::RectTransform& AddBlocker(RectTransform& root, Platform::Ui::Color dim) {
    root.Stretch();
    auto& blocker = RectTransform::Create(BlockerName, &root).Stretch();
    // As first sibling the blocker lies beneath the dialog's other children, so they still get
    // their own taps.
    blocker.Owner().SetAsFirstSibling();
    blocker.Add<Platform::Ui::Image>().SetColor(dim);
    return blocker;
}

namespace {

// The path of names from below `root` down to `node`.
std::string PathBelow(const RectTransform& root, const RectTransform& node) {
    std::string path;
    // Climbs from the node and puts each name in front: for Body/Panel under the root, the path is
    // first "Panel", then "Body/Panel". The root's own name is left out, and a climb that runs out
    // of parents throws.
    for (const RectTransform* at = &node; at != &root; at = at->Parent()) {
        if (!at) throw Platform::ArgumentError("The panel '" + node.Name() + "' is not under the dialog '" + root.Name() + "'");
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

// Alpha goes on the root and scale on the panel, so the blocker fades with the dialog but is not
// scaled with a panel that sits beside it.
Platform::Ui::AnimatorState State(const char* name, float seconds, float fromAlpha, float toAlpha, float fromScale,
                                  float toScale, Ease ease, const std::string& panel) {
    Platform::Ui::AnimatorState state{name, seconds, false, 1.0f, {}};
    state.Tracks.emplace_back("", AnimatedProperty::Alpha, Curve::Between(fromAlpha, toAlpha, seconds, ease));
    for (AnimatedProperty scale : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        state.Tracks.emplace_back(panel, scale, Curve::Between(fromScale, toScale, seconds, ease));
    return state;
}

}  // namespace

std::shared_ptr<const Platform::Ui::AnimatorController> StockAnimations(const RectTransform& root, const RectTransform& panel) {
    std::string path = PathBelow(root, panel);
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}});
    // The panel grows from 0.9 to 1 in 0.2 s; OutBack passes the end value briefly before settling
    // on it.
    controller->AddState(State("Show", ShowSeconds, 0.0f, 1.0f, ShowFromScale, 1.0f, Ease::OutBack, path));
    controller->AddState(State("Hide", HideSeconds, 1.0f, 0.0f, 1.0f, HideToScale, Ease::InQuad, path));
    return controller;
}

Platform::Ui::Animator& AddStockAnimator(RectTransform& root, const RectTransform& panel) {
    // A canvas group the template already has is kept.
    if (!root.GetCanvasGroup()) root.Add<Platform::Ui::CanvasGroup>();
    return root.Add<Platform::Ui::Animator>(StockAnimations(root, panel));
}

}  // namespace UI::Core::ModalDialog
