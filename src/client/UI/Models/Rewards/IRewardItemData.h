#pragma once

// IRewardItemData: one display row of a reward: icon, localized name and amount text. Disposing it
// ends its live name.

#include <memory>
#include <optional>
#include <string>

#include "UI/Models/ChestInfo/RewardType.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"

namespace UI::Models::Rewards {

class IRewardItemData : public Platform::Rx::IDisposable {
public:
    virtual const std::optional<std::string>& Icon() const = 0;
    virtual const std::string& Amount() const = 0;
    virtual const std::shared_ptr<UI::Text::ILocale>& Name() const = 0;
    virtual ChestInfo::RewardType RewardType() const = 0;
};

}  // namespace UI::Models::Rewards
