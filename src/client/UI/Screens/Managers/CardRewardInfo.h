#pragma once

// CardRewardInfo: a card reward's label holder in the reward templates; it has no behaviour of
// its own.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Text.h"

namespace UI::Screens::Managers {

class CardRewardInfo final : public Platform::Engine::Component {
public:
    explicit CardRewardInfo(Platform::Ui::Text& label) : _label(&label) {}

    Platform::Ui::Text* Label() const { return _label.Get(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _label;
};

}  // namespace UI::Screens::Managers
