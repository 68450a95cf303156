#pragma once

// NotificationCountView: a badge with a count; its object is active exactly while the count is
// above zero.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Text.h"

namespace UI::Views::Elements {

class NotificationCountView final : public Platform::Engine::Component {
public:
    explicit NotificationCountView(Platform::Ui::Text& lblCount) : _lblCount(&lblCount) {}

    void SetNotification(int amount);

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCount;
};

}  // namespace UI::Views::Elements
