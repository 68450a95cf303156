#pragma once

// IResearcherLocalization: researcher (manager) names, descriptions and quotes ("researcher." + id
// + ".name", ".desc", ".quote"), stat names and patterns ("stat." + type in lower case, +
// ".format") and rarities ("rarity." + rarity in lower case). Each builder makes the key and
// returns a new live text of it.

#include <memory>
#include <string>

#include "Balance/ResearcherData.h"
#include "TypedEntities/ItemId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IResearcherLocalization {
public:
    virtual ~IResearcherLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetManagerName(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetManagerDescription(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetManagerQuote(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetStatName(Balance::ResearcherModeType modeType) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetStatFormat(Balance::ResearcherModeType modeType) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetRarityLocale(Balance::Rarity researcherRarity) = 0;
};

}  // namespace Localization
