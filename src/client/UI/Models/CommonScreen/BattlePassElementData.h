#pragma once

// BattlePassElementData: the battle-pass tab; only the main world has it.

#include "UI/Models/CommonScreen/BaseFooterElementData.h"

namespace UI::Models::CommonScreen {

class BattlePassElementData final : public BaseFooterElementData {
public:
    BattlePassElementData(const GameLogic::Modules::IFeaturesModule& features, ClickAction clickAction)
        : BaseFooterElementData(BottomPanelElementType::BattlePass, features, Features::BattlePass, std::move(clickAction)) {}
};

}  // namespace UI::Models::CommonScreen
