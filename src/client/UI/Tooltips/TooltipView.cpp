/*
 * Makes a content from its template, shows it in the frame and destroys it on hiding. The frame is
 * activated last in Show, after the content has taken its data, so a failure leaves it hidden.
 */
#include "UI/Tooltips/TooltipView.h"

#include "engine/GameObject.h"

namespace UI::Tooltips {

void TooltipView::Awake() { Owner().SetActive(false); }

void TooltipView::Show(TailLocation tail, const Platform::Ui::TemplateRegistry& templates,
                       std::string_view contentTemplate, const std::any& data) {
    if (Owner().ActiveSelf() || _isShown) return;
    if (auto* node = Platform::Ui::RectTransform::Of(Owner())) {
        switch (tail) {
            // The frame is placed by its pivot: with the tail on top, the pivot is the middle of
            // the top edge and the bubble hangs below the target.
            case TailLocation::Top: node->SetPivot({0.5f, 1.0f}); break;
            case TailLocation::Bottom: node->SetPivot({0.5f, 0.0f}); break;
            case TailLocation::Left: node->SetPivot({0.0f, 0.5f}); break;
            case TailLocation::Right: node->SetPivot({1.0f, 0.5f}); break;
        }
    }
    auto& item = templates.Instantiate<AbstractTooltipContent>(contentTemplate, _content.Get());
    try {
        item.Init(data);
    } catch (...) {
        item.Owner().SetActive(false);
        item.Owner().Destroy();
        throw;
    }
    _contentItem = &item;
    item.Owner().SetActive(true);
    // The enumerator's number is the state index, so the tail view's states must follow the order
    // of TailLocation.
    if (auto* tailState = _tailState.Get()) tailState->SetState(static_cast<int>(tail));
    Owner().SetActive(true);
    _isShown = true;
}

void TooltipView::Hide() {
    if (!_isShown) return;
    if (auto* item = _contentItem.Get()) {
        item->Owner().SetActive(false);  // gone at once, though freed at the end of the frame
        item->Owner().Destroy();
    }
    _contentItem.Reset();
    Owner().SetActive(false);
    _isShown = false;
}

}  // namespace UI::Tooltips
