#pragma once

// RewardItemData: a reward row as RewardsDataFactory makes it. Every row it makes reports the
// Common row type. The name ends with the row (Dispose, or destruction).

#include <memory>
#include <optional>
#include <string>

#include "UI/Models/Rewards/IRewardItemData.h"

namespace UI::Models::Rewards {

class RewardItemData final : public IRewardItemData {
public:
    RewardItemData(std::optional<std::string> icon, std::string amount, std::shared_ptr<UI::Text::ILocale> name)
        : _icon(std::move(icon)), _amount(std::move(amount)), _name(std::move(name)) {}
    ~RewardItemData() override { Dispose(); }
    RewardItemData(const RewardItemData&) = delete;
    RewardItemData& operator=(const RewardItemData&) = delete;

    const std::optional<std::string>& Icon() const override { return _icon; }
    const std::string& Amount() const override { return _amount; }
    const std::shared_ptr<UI::Text::ILocale>& Name() const override { return _name; }
    ChestInfo::RewardType RewardType() const override { return _rewardType; }

    void Dispose() override {
        if (_name) _name->Dispose();
    }

private:
    std::optional<std::string> _icon;
    std::string _amount;
    std::shared_ptr<UI::Text::ILocale> _name;
    ChestInfo::RewardType _rewardType = ChestInfo::RewardType::Common;
};

}  // namespace UI::Models::Rewards
