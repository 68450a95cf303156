#pragma once

// RankCard: a researcher card unlocked by a rank (no caller): its icon and its frame by rarity
// (the frame state is the rarity's index - 1).

#include "Logic/Models/Game/Science/Science.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"

namespace UI::Screens::Old {

class RankCard final : public Platform::Engine::Component {
public:
    RankCard(Platform::Ui::Image& icon, UI::Views::Elements::AbstractStateView& frames) : _icon(&icon), _frames(&frames) {}

    void Setup(const Logic::Models::Game::Science::CardItem& item);

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> _frames;
};

}  // namespace UI::Screens::Old
