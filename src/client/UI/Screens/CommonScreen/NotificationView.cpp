/*
 * Receives in-game notifications and shows them in the banner, from construction until disposal. A
 * newer notification overwrites the texts and plays the state again; nothing is queued.
 */
#include "UI/Screens/CommonScreen/NotificationView.h"

#include "UI/Core/InGameNotificationManager.h"

namespace UI::Screens::CommonScreen {

NotificationView::NotificationView(const Parts& parts)
    : _icon(&parts.Icon), _header(&parts.Header), _description(&parts.Description), _animator(&parts.Animator) {
    // Subscribed after the widget references are set, since the handler uses them through a bare
    // this.
    _notification = Core::InGameNotificationManager::OnNotification().Subscribe(
        [this](const std::string& icon, const std::string& header, const std::string& description) { Show(icon, header, description); });
}

// May follow OnDestroy, so Dispose has to accept a second call.
NotificationView::~NotificationView() { _notification.Dispose(); }

void NotificationView::Show(const std::string& icon, const std::string& header, const std::string& description) {
    if (auto* image = _icon.Get()) {
        image->SetSprite(icon);
        // No icon: no empty square.
        image->Owner().SetActive(!icon.empty());
    }
    if (auto* text = _header.Get()) text->SetString(header);
    if (auto* text = _description.Get()) text->SetString(description);
    if (auto* animator = _animator.Get()) animator->Play(ShowState);
}

}  // namespace UI::Screens::CommonScreen
