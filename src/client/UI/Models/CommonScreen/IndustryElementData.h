#pragma once

// IndustryElementData: the kingdom tab. Its badge counts the trades that can trade now; it is
// recounted at each change of a trade's CanTrade while the tab is unlocked (not when the lock
// lifts).

#include <memory>
#include <vector>

#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "UI/Models/CommonScreen/BaseFooterElementData.h"

namespace UI::Models::CommonScreen {

class IndustryElementData final : public BaseFooterElementData {
public:
    IndustryElementData(const GameLogic::Modules::IFeaturesModule& features, const GameLogic::Modules::Trade::ITradeModule& trades,
                        ClickAction clickAction);

private:
    void Recount();

    std::vector<std::shared_ptr<GameLogic::Modules::Trade::ITrader>> _trades;
};

}  // namespace UI::Models::CommonScreen
