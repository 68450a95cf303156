/*
 * Keeps the tab's badge equal to the number of researchers whose CanUpgrade is true, with a full
 * count at each change instead of adding or subtracting one.
 */
#include "UI/Models/CommonScreen/ScienceElementData.h"

namespace UI::Models::CommonScreen {

ScienceElementData::ScienceElementData(const GameLogic::Modules::IFeaturesModule& features,
                                       const GameLogic::Modules::Researchers::IResearchersModule& researchers,
                                       ClickAction clickAction)
    : BaseFooterElementData(BottomPanelElementType::Cards, features, Features::Researchers, std::move(clickAction)) {
    // The callbacks keep this pointer to the module's own list, not a copy, so the list must
    // outlive the subscriptions.
    const auto* all = &researchers.Researchers();
    for (const auto& researcher : *all) {
        _disposableList += researcher->CanUpgrade().Subscribe([this, all](bool) {
            int count = 0;
            for (const auto& each : *all) count += each->CanUpgrade().Value() ? 1 : 0;
            _notificationsCounter.Set(count);
        });
    }
}

}  // namespace UI::Models::CommonScreen
