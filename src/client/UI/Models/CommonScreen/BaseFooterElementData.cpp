/*
 * Drives a bottom-bar tab's lock from the active features and passes clicks to its callback.
 */
#include "UI/Models/CommonScreen/BaseFooterElementData.h"

namespace UI::Models::CommonScreen {

BaseFooterElementData::BaseFooterElementData(BottomPanelElementType type, const GameLogic::Modules::IFeaturesModule& features,
                                             Features flag, ClickAction clickAction)
    : _clickAction(std::move(clickAction)), _type(type) {
    _disposableList += features.ActiveFeatures().Subscribe([this, flag](const Features& active) {
        // With flag 3 and active 1 the mask gives 1, not 3, so the tab locks.
        _isLocked.Set((active & flag) != flag);
    });
}

void BaseFooterElementData::Click() {
    if (_clickAction) _clickAction(_type);
}

}  // namespace UI::Models::CommonScreen
