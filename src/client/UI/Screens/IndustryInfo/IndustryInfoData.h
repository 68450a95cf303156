#pragma once

// IndustryInfoData: the data of the old industry info dialog, a production info data with the
// producer's name, the resource's icon and name and a description. It is made empty: nothing
// fills it in the game (the setters serve its owner).

#include <memory>
#include <string>
#include <vector>

#include "UI/Screens/ProductionInfo/ProductionInfoData.h"

namespace UI::Screens::IndustryInfo {

class IndustryInfoData final : public ProductionInfo::IProductionInfoData {
public:
    const TypedEntities::ItemId& SelfId() const override { return _selfId; }
    const TypedEntities::ItemId& ResourceId() const override { return _resourceId; }
    const std::vector<std::shared_ptr<ProductionInfo::IBonusItemData>>& Bonuses() const override { return _bonuses; }
    const std::vector<std::shared_ptr<ProductionScreen::PriceItemData>>& Price() const override { return _price; }
    const std::shared_ptr<Models::Managers::IManagerInfoData>& ManagerData() const override { return _managerData; }

    void SetSelfId(TypedEntities::ItemId id) { _selfId = std::move(id); }
    void SetResourceId(TypedEntities::ItemId id) { _resourceId = std::move(id); }

    std::string ProductionName;
    std::string ResourceIcon;
    std::string ResourceName;
    std::string Description;

private:
    TypedEntities::ItemId _selfId;
    TypedEntities::ItemId _resourceId;
    std::vector<std::shared_ptr<ProductionInfo::IBonusItemData>> _bonuses;
    std::vector<std::shared_ptr<ProductionScreen::PriceItemData>> _price;
    std::shared_ptr<Models::Managers::IManagerInfoData> _managerData;
};

}  // namespace UI::Screens::IndustryInfo
