/*
 * Turns a reward, or an estimate of one, into a display row of icon, amount text and localized
 * name. Both CreateRewardDataItem overloads check the type, format the amount and then choose the
 * source of icon and name by type; they throw on bad data. The TryCreateRow overloads run them
 * inside Guarded, which logs the failure and gives null, so one bad reward need not stop a whole
 * list.
 */
#include "UI/Models/Factories/RewardsDataFactory.h"

#include <exception>

#include "Game/Assets/IconsManager.h"
#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Models/Rewards/RewardItemData.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::Factories {

namespace {

using Balance::Rewards::RewardType;
using Game::Assets::IconsManager;
using Localization::LocalizationFacade;
using TypedEntities::ItemId;

// The upper bound for CheckType. A reward type added after Gacha is rejected until this constant
// is moved to it.
constexpr int LastRewardType = static_cast<int>(RewardType::Gacha);

void CheckType(RewardType type) {
    const int value = static_cast<int>(type);
    // Needed because the switches below send unlisted values to their default branch, where a bad
    // number would be treated as an item.
    if (value < 0 || value > LastRewardType)
        throw Platform::ArgumentOutOfRangeError("Reward type " + std::to_string(value) + " is out of range");
}

std::shared_ptr<Rewards::IRewardItemData> MakeRow(Game::Assets::IconsManager::Sprite icon, std::string amount,
                                              std::shared_ptr<UI::Text::ILocale> name) {
    return std::make_shared<Rewards::RewardItemData>(std::move(icon), std::move(amount), std::move(name));
}

// The rarity's row; the id must be a Rarity member name.
std::shared_ptr<Rewards::IRewardItemData> RarityRow(Balance::Rarity rarity, std::string amount) {
    return MakeRow(IconsManager::GetRarityIcon(rarity), std::move(amount), LocalizationFacade::Researchers().GetRarityLocale(rarity));
}

// The rows of a chest and of items (resources, time skips) by the item's id.
std::shared_ptr<Rewards::IRewardItemData> ItemRow(RewardType type, const ItemId& id, std::string amount) {
    // Only the name depends on the type; the icon is looked up by id in the same way for chests
    // and other items.
    auto name = type == RewardType::Gacha ? LocalizationFacade::Gacha().GetChestName(id)
                                          : LocalizationFacade::Resources().GetResourceName(id);
    return MakeRow(IconsManager::GetIcon(id), std::move(amount), std::move(name));
}

// The row `make` gives, or nothing (logged) when it gives none or fails.
template <typename Make>
std::shared_ptr<Rewards::IRewardItemData> Guarded(RewardType type, const std::string& rewardId, Make make) {
    const std::string what = "The reward '" + rewardId + "' of type " + std::to_string(static_cast<int>(type));
    try {
        // A null row is logged as well, so a reward of type None passed to TryCreateRow leaves an
        // error in the log, while CreateRewardDataItem returns null for it silently.
        if (auto row = make()) return row;
        Platform::EngineLog::Error(what + " has no row; it is left out");
    } catch (const std::exception& error) {
        // Catches what derives from std::exception, including the range error of CheckType, since
        // that check runs inside `make`.
        Platform::EngineLog::Error(what + " has no row; it is left out: " + error.what());
    }
    return nullptr;
}

}  // namespace

RewardsDataFactory::RewardsDataFactory(std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule)
    : _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")) {}

RewardsDataFactory::Row RewardsDataFactory::CreateRewardDataItem(const Balance::Rewards::RewardData& reward) const {
    CheckType(reward.Reward);
    std::string amount = UI::Text::Formatter::Format(reward.Value, 4);
    switch (reward.Reward) {
        case RewardType::None: return nullptr;
        case RewardType::ResearcherByRarity:
            return RarityRow(GameLogic::ParseEnumName<Balance::Rarity>(reward.RewardId), std::move(amount));
        case RewardType::Researcher:
            // A named researcher is shown by its rarity, with that rarity's icon and name, so the
            // id has to be one the module knows.
            return RarityRow(_researchersModule->GetResearcher(ItemId(reward.RewardId))->Rarity(), std::move(amount));
        default: return ItemRow(reward.Reward, ItemId(reward.RewardId), std::move(amount));
    }
}

RewardsDataFactory::Row RewardsDataFactory::CreateRewardDataItem(const Estimation& estimation) const {
    CheckType(estimation.Type);
    std::string amount = AmountText(estimation);
    switch (estimation.Type) {
        case RewardType::None: return nullptr;
        case RewardType::ResearcherByRarity:
            return RarityRow(GameLogic::ParseEnumName<Balance::Rarity>(estimation.RewardId), std::move(amount));
        case RewardType::Researcher:
            // An estimate does not look up a researcher: RewardId is ignored, and the row gets the
            // common card icon with the general cards text.
            return MakeRow(IconsManager::GetRarityIcon(Balance::Rarity::CommonCard), std::move(amount),
                       UI::Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::Cards));
        default: return ItemRow(estimation.Type, ItemId(estimation.RewardId), std::move(amount));
    }
}

RewardsDataFactory::Row RewardsDataFactory::TryCreateRow(const Balance::Rewards::RewardData& reward) const {
    return Guarded(reward.Reward, reward.RewardId, [&] { return CreateRewardDataItem(reward); });
}

RewardsDataFactory::Row RewardsDataFactory::TryCreateRow(const Estimation& estimation) const {
    return Guarded(estimation.Type, estimation.RewardId, [&] { return CreateRewardDataItem(estimation); });
}

// The first form that is filled in wins: exact value, then range, then chance. With none of them
// the text is empty, and the row is still made.
std::string RewardsDataFactory::AmountText(const Estimation& estimation) {
    using UI::Text::Formatter;
    if (estimation.Value) return Formatter::Format(*estimation.Value, 4);
    // Both bounds are required; an estimate with just one falls through to the chance.
    if (estimation.MinValue && estimation.MaxValue)
        return Formatter::Format(*estimation.MinValue, 4) + "-" + Formatter::Format(*estimation.MaxValue, 4);
    // The chance is a fraction: 0.25 is multiplied by 100 to give 25, and the percent sign is
    // added. It does not pass through Formatter as the other amounts do.
    if (estimation.Chance) return (*estimation.Chance * Scripts::Utils::MathUtils::BigDouble(100.0)).ToString() + "%";
    return {};
}

}  // namespace UI::Models::Factories
