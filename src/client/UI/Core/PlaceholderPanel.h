#pragma once

// PlaceholderPanel: the short toast shown by features that have no screen yet. Ten toasts made
// from a template when the panel starts take turns: ShowPlaceholder shows the first idle one on
// top of the others; a finished toast is idle again, at the end of the queue. With all ten
// showing, a request shows nothing.

#include <deque>
#include <string>

#include "UI/Animations/AutoHide.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/TemplateRegistry.h"

namespace UI::Core {

class PlaceholderPanel final : public Platform::Engine::Component {
public:
    static constexpr int ToastCount = 10;

    // The toast template's root has an AutoHide.
    PlaceholderPanel(const Platform::Ui::TemplateRegistry& templates, std::string placeholderItem)
        : _templates(&templates), _placeholderItem(std::move(placeholderItem)) {}

    void ShowPlaceholder();
    std::size_t IdleCount() const { return _inactiveItems.size(); }

protected:
    void Start() override;

private:
    const Platform::Ui::TemplateRegistry* _templates;
    std::string _placeholderItem;
    std::deque<Platform::Engine::WeakRef<Animations::AutoHide>> _inactiveItems;
    Platform::Rx::DisposableList _subscriptions;
};

}  // namespace UI::Core
