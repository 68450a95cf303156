#pragma once

// ScienceElementData: the managers tab. Its badge counts the researchers that can be upgraded,
// recounted at each change of any researcher's CanUpgrade, locked or not.

#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "UI/Models/CommonScreen/BaseFooterElementData.h"

namespace UI::Models::CommonScreen {

class ScienceElementData final : public BaseFooterElementData {
public:
    ScienceElementData(const GameLogic::Modules::IFeaturesModule& features,
                       const GameLogic::Modules::Researchers::IResearchersModule& researchers, ClickAction clickAction);
};

}  // namespace UI::Models::CommonScreen
