/*
 * Keeps the tab's badge equal to the number of traders whose CanTrade is true, by counting them
 * all again whenever one changes.
 */
#include "UI/Models/CommonScreen/IndustryElementData.h"

namespace UI::Models::CommonScreen {

IndustryElementData::IndustryElementData(const GameLogic::Modules::IFeaturesModule& features,
                                         const GameLogic::Modules::Trade::ITradeModule& trades, ClickAction clickAction)
    : BaseFooterElementData(BottomPanelElementType::Industry, features, Features::Trades, std::move(clickAction)) {
    for (const auto& entry : trades.Trades()) _trades.push_back(entry.second);
    // A separate loop, so that _trades is complete before a callback can count it.
    for (const auto& trader : _trades) _disposableList += trader->CanTrade().Subscribe([this](bool) { Recount(); });
}

void IndustryElementData::Recount() {
    // While locked, the badge keeps its previous number.
    if (_isLocked.Value()) return;
    int count = 0;
    // Traders with true, false and true give 2.
    for (const auto& trader : _trades) count += trader->CanTrade().Value() ? 1 : 0;
    _notificationsCounter.Set(count);
}

}  // namespace UI::Models::CommonScreen
