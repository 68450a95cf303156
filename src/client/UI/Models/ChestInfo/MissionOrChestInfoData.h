#pragma once

// MissionOrChestInfoData: what the chest and mission info dialog binds, in one of three forms.
//   Mission form: title "mission.title"; a chest reward shows the chest's display id (its mimic)
//     by icon and name, but the content of the chest id itself; any other reward shows its
//     resource name and icon and its one row. MissionData is the mission's own row.
//   Chest form: the display id's chest name and icon, "rank.x" following the rank, the content of
//     the chest id itself and a purchase button for the price.
//   Information form: the chest form without a purchase button.
// Dispose (also on destruction) ends the texts, the content's rows and the mission row.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameLogic/Modules/Missions/IMission.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"
#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Models/ProductionScreen/MissionItemData.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/IPurchaseBtnData.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Rank {
class IRankModule;
}

namespace UI::Models::ChestInfo {

class IChestMissionInfoData {
public:
    virtual ~IChestMissionInfoData() = default;

    virtual const std::optional<std::string>& Icon() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Name() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& SubName() const = 0;
    virtual const IChestContent& ChestContent() const = 0;
    // Empty outside the mission form.
    virtual std::shared_ptr<ProductionScreen::IMissionItemData> MissionData() const = 0;
    // Empty outside the chest form.
    virtual std::shared_ptr<UI::Views::Elements::IPurchaseBtnData> PurchaseBtnData() const = 0;
};

class MissionOrChestInfoData final : public IChestMissionInfoData, public Platform::Rx::IDisposable {
public:
    using GachaModule = std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>;
    using RankModule = std::shared_ptr<GameLogic::Modules::Rank::IRankModule>;
    using MissionAction = ProductionScreen::MissionItemData::ClickAction;
    using PurchaseAction = std::function<void(const TypedEntities::Price&)>;

    // Mission form.
    MissionOrChestInfoData(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission, MissionAction onClick,
                           GachaModule gachaModule, RankModule rankModule,
                           const Factories::RewardsDataFactory& rewardsDataFactory);
    // Chest form.
    MissionOrChestInfoData(const TypedEntities::ItemId& gachaId, GachaModule gachaModule, RankModule rankModule,
                           TypedEntities::Price price, PurchaseAction onClick,
                           const Factories::RewardsDataFactory& rewardsDataFactory);
    // Information form.
    MissionOrChestInfoData(const TypedEntities::ItemId& gachaId, GachaModule gachaModule, RankModule rankModule,
                           const Factories::RewardsDataFactory& rewardsDataFactory);
    ~MissionOrChestInfoData() override;
    MissionOrChestInfoData(const MissionOrChestInfoData&) = delete;
    MissionOrChestInfoData& operator=(const MissionOrChestInfoData&) = delete;

    const std::optional<std::string>& Icon() const override { return _icon; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Name() const override { return _nameLocale->Locale(); }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& SubName() const override {
        return _subnameLocale->Locale();
    }
    const IChestContent& ChestContent() const override { return *_chestContent; }
    std::shared_ptr<ProductionScreen::IMissionItemData> MissionData() const override { return _missionInfoData; }
    std::shared_ptr<UI::Views::Elements::IPurchaseBtnData> PurchaseBtnData() const override { return _purchaseBtnData; }

    void Dispose() override;

private:
    MissionOrChestInfoData(GachaModule gachaModule, RankModule rankModule);
    // The chest and information forms' name, rank text, content and icon.
    void SetChest(const TypedEntities::ItemId& gachaId, const Factories::RewardsDataFactory& rewardsDataFactory);

    std::optional<std::string> _icon;
    std::shared_ptr<UI::Views::Elements::IPurchaseBtnData> _purchaseBtnData;
    std::shared_ptr<UI::Text::ILocale> _nameLocale;
    std::shared_ptr<UI::Text::ILocale> _subnameLocale;
    std::shared_ptr<ProductionScreen::MissionItemData> _missionInfoData;
    GachaModule _gachaModule;
    RankModule _rankModule;
    std::optional<TypedEntities::ItemId> _gachaId;
    std::shared_ptr<GameLogic::Modules::Missions::IMission> _mission;
    std::shared_ptr<ChestInfo::ChestContent> _chestContent;
};

}  // namespace UI::Models::ChestInfo
