/*
 * Gathers the title, subtitle, icon, content and optional button or mission row for one dialog
 * form. Each public constructor first delegates to the private one, which checks and stores the
 * modules, and then fills in its form; the two chest-based forms share SetChest. Each form must
 * set both locales and the content, because Name, SubName and ChestContent dereference them
 * unchecked.
 */
#include "UI/Models/ChestInfo/MissionOrChestInfoData.h"

#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/Elements/PurchaseBtnData.h"
#include "errors/NotNull.h"

namespace UI::Models::ChestInfo {

namespace {

using Game::Assets::IconsManager;
using Localization::LocalizationFacade;
using TypedEntities::ItemId;

}  // namespace

// Once this constructor has finished, the object counts as constructed, so if the body of a
// delegating constructor throws, the destructor still runs on a partly filled object.
MissionOrChestInfoData::MissionOrChestInfoData(GachaModule gachaModule, RankModule rankModule)
    : _gachaModule(Platform::NotNull(std::move(gachaModule), "gachaModule")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")) {}

MissionOrChestInfoData::MissionOrChestInfoData(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission,
                                               MissionAction onClick, GachaModule gachaModule, RankModule rankModule,
                                               const Factories::RewardsDataFactory& rewardsDataFactory)
    : MissionOrChestInfoData(std::move(gachaModule), std::move(rankModule)) {
    _mission = Platform::NotNull(std::move(mission), "mission");
    _nameLocale = UI::Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::MissionTitle);
    const auto& reward = _mission->Reward();
    const ItemId id(reward.RewardId);
    if (reward.Reward == Balance::Rewards::RewardType::Gacha) {
        // Two ids are in play: if chest A has mimic B, the icon and name come from B while the
        // estimate is asked for A. Swapping them would list the wrong contents.
        const ItemId display = _gachaModule->GetMimicId(id);
        _icon = IconsManager::GetIcon(display);
        _subnameLocale = LocalizationFacade::Gacha().GetChestName(display);
        _chestContent = std::make_shared<ChestInfo::ChestContent>(id, _gachaModule, rewardsDataFactory);
    } else {
        _subnameLocale = LocalizationFacade::Resources().GetResourceName(id);
        _chestContent = std::make_shared<ChestInfo::ChestContent>(reward, rewardsDataFactory);
        _icon = IconsManager::GetIcon(id);
    }
    // The row gets the stored _mission, as the parameter was moved from above; onClick is moved
    // last because nothing after it needs it.
    _missionInfoData = std::make_shared<ProductionScreen::MissionItemData>(_mission, _gachaModule, std::move(onClick));
}

MissionOrChestInfoData::MissionOrChestInfoData(const ItemId& gachaId, GachaModule gachaModule, RankModule rankModule,
                                               TypedEntities::Price price, PurchaseAction onClick,
                                               const Factories::RewardsDataFactory& rewardsDataFactory)
    : MissionOrChestInfoData(std::move(gachaModule), std::move(rankModule)) {
    SetChest(gachaId, rewardsDataFactory);
    // The chest is set up first, so a failure in its estimate leaves no button behind.
    _purchaseBtnData = std::make_shared<UI::Views::Elements::PurchaseBtnData>(std::move(price), std::move(onClick));
}

MissionOrChestInfoData::MissionOrChestInfoData(const ItemId& gachaId, GachaModule gachaModule, RankModule rankModule,
                                               const Factories::RewardsDataFactory& rewardsDataFactory)
    : MissionOrChestInfoData(std::move(gachaModule), std::move(rankModule)) {
    SetChest(gachaId, rewardsDataFactory);
}

void MissionOrChestInfoData::SetChest(const ItemId& gachaId, const Factories::RewardsDataFactory& rewardsDataFactory) {
    const ItemId display = _gachaModule->GetMimicId(gachaId);
    _gachaId = gachaId;
    _nameLocale = LocalizationFacade::Gacha().GetChestName(display);
    _subnameLocale = UI::Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::RankX);
    // Binds the rank property itself as parameter "0" rather than its current value, so a rank
    // change while the dialog is open reaches the subtitle.
    _subnameLocale->BindReactiveParam("0", _rankModule->Rank());
    _chestContent = std::make_shared<ChestInfo::ChestContent>(gachaId, _gachaModule, rewardsDataFactory);
    _icon = IconsManager::GetIcon(display);
}

MissionOrChestInfoData::~MissionOrChestInfoData() { Dispose(); }

// The null checks are needed because the mission row exists in one form only and because a
// constructor that threw may have left other members empty. The pointers are not reset, so
// destruction after an explicit call disposes the parts again.
void MissionOrChestInfoData::Dispose() {
    if (_nameLocale) _nameLocale->Dispose();
    if (_subnameLocale) _subnameLocale->Dispose();
    if (_missionInfoData) _missionInfoData->Dispose();
    if (_chestContent) _chestContent->Dispose();
}

}  // namespace UI::Models::ChestInfo
