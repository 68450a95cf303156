/*
 * Keeps one map from key text to a shared live value and wraps those values in new text objects on
 * request. A getter turns its argument into a dotted key, and GetLocale finds or creates the entry
 * for it, so a text can be asked for before its table loads: it holds a placeholder until
 * SetLocalizationData writes the row into the same value. The FromTable flag tells table rows from
 * placeholders and prices, and both GetRawLocale and GetRankName go by it. Product prices share
 * the map under the product id.
 */
#include "Localization/Localization.h"

#include <cctype>

#include "GameLogic/EnumText.h"
#include "UI/Text/TextLocale.h"
#include "errors/NotNull.h"

namespace Localization {

namespace {

using TypedEntities::LocaleKey;

// "prefix" + text + "suffix".
std::string Join(std::string_view prefix, std::string_view text, std::string_view suffix) {
    // "rank.", "5" and ".name" give "rank.5.name"; reserving the full length first lets the
    // appends run without growing the buffer again.
    std::string key;
    key.reserve(prefix.size() + text.size() + suffix.size());
    key.append(prefix);
    key.append(text);
    key.append(suffix);
    return key;
}

// Puts an enum value's text into key form, "Common" becoming "common". The keys therefore depend
// on what EnumText returns: a changed enum text needs a changed table key.
template <typename E>
std::string LowerName(E value) {
    std::string name = GameLogic::EnumText(value);
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

Localization::Localization(std::shared_ptr<ILocalesProvider> localesProvider)
    : _localesProvider(Platform::NotNull(std::move(localesProvider), "localesProvider")) {}

// The initial text counts only for a new key; an existing entry keeps its text and flag. The
// returned reference stays valid while later keys are added, because unordered_map does not move
// its elements when it rehashes.
Localization::Entry& Localization::FindOrAdd(const std::string& key, std::string_view initial) {
    auto found = _locales.find(key);
    if (found == _locales.end()) {
        auto text = std::make_shared<Platform::Rx::ReactiveProperty<std::string>>(std::string(initial));
        found = _locales.emplace(key, Entry{std::move(text), false}).first;
    }
    return found->second;
}

// A key without a value gets a fresh live value that is not stored, so no table load reaches it.
// Any other key gets the shared one, added when missing with the key between underscores:
// "price.free" reads "_price.free_" until a table fills it.
RawLocaleValue Localization::GetRawLocaleValue(const LocaleKey& key) {
    if (!key.Value()) return std::make_shared<Platform::Rx::ReactiveProperty<std::string>>();
    const std::string& text = *key.Value();
    return FindOrAdd(text, Join("_", text, "_")).Text;
}

std::shared_ptr<UI::Text::ILocale> Localization::GetLocale(const LocaleKey& key) {
    // shared_from_this needs a shared_ptr that already owns the store, so this cannot run from the
    // constructor or on a store made on the stack.
    return std::make_shared<UI::Text::TextLocale>(key, GetRawLocaleValue(key), shared_from_this());
}

std::shared_ptr<UI::Text::ILocale> Localization::GetLocale(std::string key) { return GetLocale(LocaleKey(key)); }

// Looks up without adding an entry, unlike GetRawLocaleValue. A placeholder or a price has text
// but no table row behind it, so it gives NoLocale; a key without a value gives an empty string.
std::string Localization::GetRawLocale(const LocaleKey& key) const {
    if (!key.Value()) return {};
    auto found = _locales.find(*key.Value());
    if (found == _locales.end() || !found->second.FromTable) return std::string(NoLocale);
    return found->second.Text->Value();
}

void Localization::SetLanguage(SystemLanguage) {
    SetLocalizationData(_localesProvider->GetLocalization(SystemLanguage::English));
}

void Localization::SetLocalizationData(const LocaleTable& data) {
    for (const auto& row : data) {
        if (!row.first.Value()) continue;
        Entry& entry = FindOrAdd(*row.first.Value(), row.second);
        // Marked before the text is set, so a subscriber that calls GetRawLocale while being
        // notified is not given NoLocale for this key. Rows later in the loop still hold their old
        // text at that moment.
        entry.FromTable = true;
        entry.Text->Set(row.second);
    }
}

// Returns copies in the map's unspecified order, so a caller that needs a stable order must sort
// them.
std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_locales.size());
    for (const auto& entry : _locales) keys.push_back(entry.first);
    return keys;
}

// Shares its value with SetIapLocale, so the text and the price may come in either order.
std::shared_ptr<UI::Text::ILocale> Localization::GetIapLocale(const TypedEntities::IapId& iap) {
    return std::make_shared<UI::Text::TextLocale>(iap, FindOrAdd(iap.ToString(), "").Text);
}

void Localization::SetIapLocale(const TypedEntities::IapId& iap, const std::string& locale) {
    // For a new id FindOrAdd has already stored the price; Set matters for an entry that exists.
    // FromTable is left alone, so GetRawLocale still gives NoLocale for a product id that no table
    // defines.
    FindOrAdd(iap.ToString(), locale).Text->Set(locale);
}

// The key builders.
std::string Localization::KeyBuilder::RankName(TypedEntities::Level rank) {
    return Join("rank.", rank.ToString(), ".name");
}
// For rank 5, a world whose id prints as "moon" gives "rank.moon.5.name", and the main world gives
// "rank.5.name".
std::string Localization::KeyBuilder::RankName(TypedEntities::Level rank, const TypedEntities::WorldId& world) {
    if (world == TypedEntities::WorldId::Main()) return RankName(rank);
    return Join("rank.", world.ToString() + "." + rank.ToString(), ".name");
}
std::string Localization::KeyBuilder::ManagerName(const TypedEntities::ItemId& id) {
    return Join("researcher.", id.ToString(), ".name");
}
std::string Localization::KeyBuilder::ManagerDescription(const TypedEntities::ItemId& id) {
    return Join("researcher.", id.ToString(), ".desc");
}
std::string Localization::KeyBuilder::ManagerQuote(const TypedEntities::ItemId& id) {
    return Join("researcher.", id.ToString(), ".quote");
}
std::string Localization::KeyBuilder::StatName(Balance::ResearcherModeType modeType) {
    return Join("stat.", LowerName(modeType), "");
}
// A mode whose lower-case text is "speed" gives "stat.speed.format".
std::string Localization::KeyBuilder::StatFormat(Balance::ResearcherModeType modeType) {
    return Join("stat.", LowerName(modeType), ".format");
}
std::string Localization::KeyBuilder::Rarity(Balance::Rarity rarity) { return Join("rarity.", LowerName(rarity), ""); }
std::string Localization::KeyBuilder::IndustryName(const TypedEntities::ItemId& id) {
    return Join("industry.", id.ToString(), ".name");
}
std::string Localization::KeyBuilder::ResourceName(const TypedEntities::ItemId& id) {
    return Join("item.", id.ToString(), ".name");
}
std::string Localization::KeyBuilder::ResourceDescription(const TypedEntities::ItemId& id) {
    return Join("item.", id.ToString(), ".desc");
}
std::string Localization::KeyBuilder::ResourceAction(const TypedEntities::ItemId& id) {
    return Join("item.", id.ToString(), ".action");
}
std::string Localization::KeyBuilder::ResourceActioning(const TypedEntities::ItemId& id) {
    return Join("item.", id.ToString(), ".actioning");
}
std::string Localization::KeyBuilder::StoreItemName(const TypedEntities::StoreItemId& id) {
    return Join("store.", id.ToString(), ".name");
}
std::string Localization::KeyBuilder::StoreItemDescription(const TypedEntities::StoreItemId& id) {
    return Join("store.", id.ToString(), ".desc");
}
std::string Localization::KeyBuilder::ChestName(const TypedEntities::ItemId& id) {
    return Join("chest.", id.ToString(), ".name");
}
std::string Localization::KeyBuilder::ChestDescription(const TypedEntities::ItemId& id) {
    return Join("chest.", id.ToString(), ".desc");
}
std::string Localization::KeyBuilder::Condition(Balance::ConditionType condition) {
    return Join("condition.", LowerName(condition), "");
}
// The world's id stands in for an event id, so "moon" gives "event.moon.name".
std::string Localization::KeyBuilder::EventName(const TypedEntities::WorldId& worldId) {
    return Join("event.", worldId.ToString(), ".name");
}
std::string Localization::KeyBuilder::EventDesc(const TypedEntities::WorldId& worldId) {
    return Join("event.", worldId.ToString(), ".desc");
}

// The choice between the world's own name and the main one is made once, at the call. A text that
// fell back stays on the main key even if a later table brings the world's row, so the tables
// should be loaded first.
std::shared_ptr<UI::Text::ILocale> Localization::GetRankName(TypedEntities::Level rank,
                                                             const TypedEntities::WorldId& world) {
    const std::string own = KeyBuilder::RankName(rank, world);
    const auto found = _locales.find(own);
    // A placeholder under the world's key does not count as a name, hence the flag test. The
    // lookup uses find, so a world without its own row gains no entry here.
    if (found != _locales.end() && found->second.FromTable) return GetLocale(own);
    return GetLocale(KeyBuilder::RankName(rank));
}
// A copy of the text as it is now, which later loads do not change.
std::string Localization::GetRankNameRaw(TypedEntities::Level rank) const {
    return GetRawLocale(LocaleKey(KeyBuilder::RankName(rank)));
}
// This getter and those below go through GetLocale, so asking for an unknown key adds a
// placeholder entry that Keys then lists.
std::shared_ptr<UI::Text::ILocale> Localization::GetManagerName(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ManagerName(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetManagerDescription(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ManagerDescription(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetManagerQuote(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ManagerQuote(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetStatName(Balance::ResearcherModeType modeType) {
    return GetLocale(KeyBuilder::StatName(modeType));
}
// The text is the stored pattern; no value is filled in here.
std::shared_ptr<UI::Text::ILocale> Localization::GetStatFormat(Balance::ResearcherModeType modeType) {
    return GetLocale(KeyBuilder::StatFormat(modeType));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetRarityLocale(Balance::Rarity researcherRarity) {
    return GetLocale(KeyBuilder::Rarity(researcherRarity));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetIndustryName(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::IndustryName(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetResourceName(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ResourceName(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetResourceDescription(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ResourceDescription(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetResourceAction(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ResourceAction(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetResourceActioning(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ResourceActioning(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetStoreItemName(const TypedEntities::StoreItemId& id) {
    return GetLocale(KeyBuilder::StoreItemName(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetStoreItemDescription(const TypedEntities::StoreItemId& id) {
    return GetLocale(KeyBuilder::StoreItemDescription(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetChestName(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ChestName(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetChestDescription(const TypedEntities::ItemId& id) {
    return GetLocale(KeyBuilder::ChestDescription(id));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetConditionLocale(Balance::ConditionType condition) {
    return GetLocale(KeyBuilder::Condition(condition));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetEventName(const TypedEntities::WorldId& worldId) {
    return GetLocale(KeyBuilder::EventName(worldId));
}
std::shared_ptr<UI::Text::ILocale> Localization::GetEventDesc(const TypedEntities::WorldId& worldId) {
    return GetLocale(KeyBuilder::EventDesc(worldId));
}

}  // namespace Localization
