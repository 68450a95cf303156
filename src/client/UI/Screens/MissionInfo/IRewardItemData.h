#pragma once

// IRewardItemData: one reward row of the old mission info dialog: an icon, an amount text and a
// live name.

#include <memory>
#include <string>

#include "UI/Text/ILocale.h"

namespace UI::Screens::MissionInfo {

class IRewardItemData {
public:
    virtual ~IRewardItemData() = default;
    virtual std::string Icon() const = 0;
    virtual std::string Amount() const = 0;
    virtual std::shared_ptr<Text::ILocale> Name() const = 0;
};

}  // namespace UI::Screens::MissionInfo
