#pragma once

// Localization: the localization store. Every text the game shows, keyed by LocaleKey, as a live
// value: an entry, once made, is never removed or replaced, so a later load writes into the same
// value and every text built over it follows. One object serves every role interface; the app
// reaches it through LocalizationFacade. Made with std::make_shared (its texts keep it alive).
//
// The store also keeps each in-app product's localized price text under the product id.
// Main thread only; applying a table notifies each changed key's texts inside the loop.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Localization/IConditionLocalization.h"
#include "Localization/IEventsLocalization.h"
#include "Localization/IGachaLocalization.h"
#include "Localization/IIApsLocalization.h"
#include "Localization/ILocalesProvider.h"
#include "Localization/ILocalization.h"
#include "Localization/IRankLocalization.h"
#include "Localization/IResearcherLocalization.h"
#include "Localization/IResourcesAndGeneratorLocalization.h"
#include "Localization/IStoreLocalization.h"
#include "rx/ReactiveProperty.h"

namespace Localization {

class Localization final : public ILocalization,
                           public IRankLocalization,
                           public IResearcherLocalization,
                           public IResourcesAndGeneratorLocalization,
                           public IStoreLocalization,
                           public IGachaLocalization,
                           public IConditionLocalization,
                           public IIApsLocalization,
                           public IEventsLocalization,
                           public std::enable_shared_from_this<Localization> {
public:
    // The raw text of a key that no table defined.
    static constexpr std::string_view NoLocale = "no_locale";

    // Throws ArgumentNullError for an empty provider.
    explicit Localization(std::shared_ptr<ILocalesProvider> localesProvider);

    // ILocalization
    std::shared_ptr<UI::Text::ILocale> GetLocale(const TypedEntities::LocaleKey& key) override;
    std::string GetRawLocale(const TypedEntities::LocaleKey& key) const override;
    // Applies the English tables, whatever language is asked for.
    void SetLanguage(SystemLanguage language) override;
    RawLocaleValue GetRawLocaleValue(const TypedEntities::LocaleKey& key) override;

    // Sets each key's text (its texts are told at once) or adds it; keys the data lacks keep theirs.
    void SetLocalizationData(const LocaleTable& data);
    // The keys of every entry, placeholders and product ids included.
    std::vector<std::string> Keys() const;

    // IRankLocalization
    std::shared_ptr<UI::Text::ILocale> GetRankName(TypedEntities::Level rank, const TypedEntities::WorldId& world) override;
    std::string GetRankNameRaw(TypedEntities::Level rank) const override;
    // IResearcherLocalization
    std::shared_ptr<UI::Text::ILocale> GetManagerName(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetManagerDescription(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetManagerQuote(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetStatName(Balance::ResearcherModeType modeType) override;
    std::shared_ptr<UI::Text::ILocale> GetStatFormat(Balance::ResearcherModeType modeType) override;
    std::shared_ptr<UI::Text::ILocale> GetRarityLocale(Balance::Rarity researcherRarity) override;
    // IResourcesAndGeneratorLocalization
    std::shared_ptr<UI::Text::ILocale> GetIndustryName(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetResourceName(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetResourceDescription(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetResourceAction(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetResourceActioning(const TypedEntities::ItemId& id) override;
    // IStoreLocalization
    std::shared_ptr<UI::Text::ILocale> GetStoreItemName(const TypedEntities::StoreItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetStoreItemDescription(const TypedEntities::StoreItemId& id) override;
    // IGachaLocalization
    std::shared_ptr<UI::Text::ILocale> GetChestName(const TypedEntities::ItemId& id) override;
    std::shared_ptr<UI::Text::ILocale> GetChestDescription(const TypedEntities::ItemId& id) override;
    // IConditionLocalization
    std::shared_ptr<UI::Text::ILocale> GetConditionLocale(Balance::ConditionType condition) override;
    // IEventsLocalization
    std::shared_ptr<UI::Text::ILocale> GetEventName(const TypedEntities::WorldId& worldId) override;
    std::shared_ptr<UI::Text::ILocale> GetEventDesc(const TypedEntities::WorldId& worldId) override;
    // IIApsLocalization
    std::shared_ptr<UI::Text::ILocale> GetIapLocale(const TypedEntities::IapId& iap) override;
    void SetIapLocale(const TypedEntities::IapId& iap, const std::string& locale) override;

    // The keys the builders make, for code that needs the key itself (the content checks).
    struct KeyBuilder final {
        static std::string RankName(TypedEntities::Level rank);
        // The world's own rank name key; the main world's is RankName(rank).
        static std::string RankName(TypedEntities::Level rank, const TypedEntities::WorldId& world);
        static std::string ManagerName(const TypedEntities::ItemId& id);
        static std::string ManagerDescription(const TypedEntities::ItemId& id);
        static std::string ManagerQuote(const TypedEntities::ItemId& id);
        static std::string StatName(Balance::ResearcherModeType modeType);
        static std::string StatFormat(Balance::ResearcherModeType modeType);
        static std::string Rarity(Balance::Rarity rarity);
        static std::string IndustryName(const TypedEntities::ItemId& id);
        static std::string ResourceName(const TypedEntities::ItemId& id);
        static std::string ResourceDescription(const TypedEntities::ItemId& id);
        static std::string ResourceAction(const TypedEntities::ItemId& id);
        static std::string ResourceActioning(const TypedEntities::ItemId& id);
        static std::string StoreItemName(const TypedEntities::StoreItemId& id);
        static std::string StoreItemDescription(const TypedEntities::StoreItemId& id);
        static std::string ChestName(const TypedEntities::ItemId& id);
        static std::string ChestDescription(const TypedEntities::ItemId& id);
        static std::string Condition(Balance::ConditionType condition);
        static std::string EventName(const TypedEntities::WorldId& worldId);
        static std::string EventDesc(const TypedEntities::WorldId& worldId);
    };

private:
    struct Entry {
        std::shared_ptr<Platform::Rx::ReactiveProperty<std::string>> Text;
        bool FromTable = false;  // false for a placeholder or a product's price
    };

    // The entry of a key, made with `initial` when missing.
    Entry& FindOrAdd(const std::string& key, std::string_view initial);
    std::shared_ptr<UI::Text::ILocale> GetLocale(std::string key);

    std::unordered_map<std::string, Entry> _locales;
    std::shared_ptr<ILocalesProvider> _localesProvider;
};

}  // namespace Localization
