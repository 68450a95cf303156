/*
 * Maps a reward to the icon and name to draw, choosing the source by reward type. The three
 * lookups that take a reward run their work inside Guarded, which turns an exception into a log
 * line and an empty result. Their switches can therefore throw for a type they do not handle.
 * RarityName stands apart and lets a bad name throw to its caller.
 */
#include "UI/Screens/BattlePass/RewardVisuals.h"

#include <exception>

#include "Balance/ResearcherData.h"
#include "Game/Assets/IconsManager.h"
#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Localization/LocalizationFacade.h"
#include "TypedEntities/ItemId.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace UI::Screens::BattlePass {

namespace {

using Balance::Rewards::RewardType;
using Game::Assets::IconsManager;
using Localization::LocalizationFacade;
using TypedEntities::ItemId;

Balance::Rarity ParseRarity(const std::string& name) { return GameLogic::ParseEnumName<Balance::Rarity>(name); }

}  // namespace

// The result type comes from the callable, so the lambdas below spell out their return type. That
// type must also be constructible from empty braces, which is what a failure returns: no icon, and
// for a RewardVisual a null name as well.
template <typename Make>
auto RewardVisuals::Guarded(const Balance::Rewards::RewardData& reward, Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const std::exception& error) {
        // The type is logged as a number, which works even for a value outside the enum.
        Platform::EngineLog::Error("The reward '" + reward.RewardId + "' of type " +
                                   std::to_string(static_cast<int>(reward.Reward)) + " cannot be shown: " + error.what());
        return {};
    }
}

std::shared_ptr<UI::Text::ILocale> RewardVisuals::RarityName(const std::string& rarityName) {
    return LocalizationFacade::Researchers().GetRarityLocale(ParseRarity(rarityName));
}

RewardVisual RewardVisuals::TrackReward(const Balance::Rewards::RewardData& reward) {
    return Guarded(reward, [&]() -> RewardVisual {
        // Built inside the guard, so an id that ItemId refuses with an exception is logged like
        // any other failure.
        const ItemId id(reward.RewardId);
        switch (reward.Reward) {
            case RewardType::None:
            case RewardType::Researcher:
                // An expected case, not an error: the result is empty but nothing is logged.
                return {};
            case RewardType::ResearcherByRarity: {
                // For this type RewardId holds a rarity name and not an item id.
                const auto rarity = ParseRarity(reward.RewardId);
                return {IconsManager::GetRarityIcon(rarity), LocalizationFacade::Researchers().GetRarityLocale(rarity)};
            }
            case RewardType::Gacha:
                return {IconsManager::GetIcon(id), LocalizationFacade::Gacha().GetChestName(id)};
            case RewardType::Resources:
            case RewardType::Experiment:
                return {IconsManager::GetIcon(id), LocalizationFacade::Resources().GetResourceName(id)};
        }
        // Reached only by a value with no case above. Guarded catches it, so the caller sees an
        // empty visual.
        throw Platform::ArgumentOutOfRangeError("Reward type " + std::to_string(static_cast<int>(reward.Reward)) + " is out of range");
    });
}

std::optional<std::string> RewardVisuals::GiftIcon(const Balance::Rewards::RewardData& reward,
                                                   const GameLogic::Modules::Researchers::IResearchersModule& researchers) {
    return Guarded(reward, [&]() -> std::optional<std::string> {
        switch (reward.Reward) {
            case RewardType::ResearcherByRarity:
                return IconsManager::GetRarityIcon(ParseRarity(reward.RewardId));
            case RewardType::Researcher:
                // Here RewardId names one researcher, and the icon shown is that of the
                // researcher's rarity.
                return IconsManager::GetRarityIcon(researchers.GetResearcher(ItemId(reward.RewardId))->Rarity());
            case RewardType::Resources:
            case RewardType::Experiment:
            case RewardType::Gacha:
                return IconsManager::GetItemIcon(ItemId(reward.RewardId));
            case RewardType::None:
                // Falls to the throw below, so a gift of type None is logged as an error, whereas
                // TrackReward accepts None silently.
                break;
        }
        throw Platform::ArgumentError("no icon for reward type : " + std::to_string(static_cast<int>(reward.Reward)));
    });
}

std::optional<std::string> RewardVisuals::QuestIcon(const Balance::Rewards::RewardData& reward) {
    return Guarded(reward, [&]() -> std::optional<std::string> {
        // There is no switch here: every type other than ResearcherByRarity has its RewardId
        // looked up as an item id, with no check of the type itself.
        if (reward.Reward == RewardType::ResearcherByRarity) return IconsManager::GetRarityIcon(ParseRarity(reward.RewardId));
        return IconsManager::GetIcon(ItemId(reward.RewardId));
    });
}

}  // namespace UI::Screens::BattlePass
