/*
 * Keeps a queue of idle toasts: Start makes them inactive and queues them, ShowPlaceholder takes
 * one from the front, and the toast's Finished event puts it back at the end.
 */
#include "UI/Core/PlaceholderPanel.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace UI::Core {

void PlaceholderPanel::Start() {
    auto* panel = Platform::Ui::RectTransform::Of(Owner());
    for (int i = 0; i < ToastCount; ++i) {
        auto& toast = _templates->Instantiate<Animations::AutoHide>(_placeholderItem, panel);
        toast.Owner().SetActive(false);
        Platform::Engine::WeakRef<Animations::AutoHide> item(toast);
        _inactiveItems.push_back(item);
        _subscriptions += toast.Finished().Subscribe([this, item] { _inactiveItems.push_back(item); });
    }
}

void PlaceholderPanel::ShowPlaceholder() {
    // A toast destroyed while idle is dropped here and the next one is tried, so one request may
    // remove several entries.
    while (!_inactiveItems.empty()) {
        auto item = _inactiveItems.front();
        _inactiveItems.pop_front();
        if (auto* toast = item.Get(); toast && !toast->IsDestroyed()) {
            toast->Owner().SetAsLastSibling();
            toast->Show();
            return;
        }
    }
}

}  // namespace UI::Core
