#pragma once

// IndustryInfoModel: the model of the old industry info dialog. Nothing in the game makes one.
// The previous-generation industry and module it is made from are not used. OnUpgrade is not
// implemented; Close hides the dialog (safe to repeat).

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Screens/IndustryInfo/IndustryInfoData.h"

namespace Logic::Game::Industries {
class IndustryManager;
}
namespace Modules::Old {
class IManagersModule;
}

namespace UI::Screens::IndustryInfo {

class IndustryInfoModel final : public Core::AbstractDialogModel {
public:
    IndustryInfoModel(const Logic::Game::Industries::IndustryManager* industry, const Modules::Old::IManagersModule* managers);

    const std::shared_ptr<IndustryInfoData>& Data() const { return _data; }
    // NotImplementedError.
    void OnUpgrade();
    void Close() override;

private:
    std::shared_ptr<IndustryInfoData> _data = std::make_shared<IndustryInfoData>();
};

}  // namespace UI::Screens::IndustryInfo
