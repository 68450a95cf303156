#pragma once

// RewardVisuals: the icons and names the battle-pass screen draws for a reward. A reward that
// cannot be drawn (an unknown type, a rarity id that is no Rarity name, an unknown researcher) is
// logged on the engine log and drawn without an icon and without a name, so one bad balance row
// never stops the world from starting or throws into a module's notification.

#include <memory>
#include <optional>
#include <string>

#include "Balance/Rewards/RewardData.h"
#include "UI/Text/ILocale.h"

namespace GameLogic::Modules::Researchers {
class IResearchersModule;
}

namespace UI::Screens::BattlePass {

struct RewardVisual {
    std::optional<std::string> Icon;
    // Empty: the reward has no name.
    std::shared_ptr<UI::Text::ILocale> Name;
};

class RewardVisuals final {
public:
    // A track reward: None and Researcher have no icon and no name; ResearcherByRarity the rarity's
    // icon and text; Gacha the chest's icon and name; Resources and Experiment the item's.
    static RewardVisual TrackReward(const Balance::Rewards::RewardData& reward);
    // A daily gift's icon: a rarity (named, or a researcher's own) or the item icon of the id.
    static std::optional<std::string> GiftIcon(const Balance::Rewards::RewardData& reward,
                                               const GameLogic::Modules::Researchers::IResearchersModule& researchers);
    // A quest's reward icon: the rarity icon for ResearcherByRarity, else the item icon of the id.
    static std::optional<std::string> QuestIcon(const Balance::Rewards::RewardData& reward);
    // The rarity text ("rarity.<name in lower case>") of a Rarity name; throws ArgumentError for
    // any other text.
    static std::shared_ptr<UI::Text::ILocale> RarityName(const std::string& rarityName);

private:
    template <typename Make>
    static auto Guarded(const Balance::Rewards::RewardData& reward, Make make) -> decltype(make());
};

}  // namespace UI::Screens::BattlePass
