/*
 * Checks the text store from a missing key through later loads, with a table provider whose rows
 * each test sets by hand. A test takes a live text with GetLocale, then brings rows in either
 * through SetLanguage, which asks the provider, or through SetLocalizationData, which hands them
 * over directly. It reads the outcome from the live text and from GetRawLocale, which differ for
 * an absent key: the first holds the key between underscores, the second gives "no_locale". The
 * later tests cover the keys that the name methods compose and the static facade that offers the
 * store under several interfaces.
 */
#include "Localization/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Text/ILocale.h"
#include "errors/Error.h"
#include "support/TableLocalesProvider.h"

namespace Localization {
namespace {

using TypedEntities::LocaleKey;

class LocalizationTest : public testing::Test {
protected:
    std::shared_ptr<Support::TableLocalesProvider> provider = std::make_shared<Support::TableLocalesProvider>();
    // Members initialise in declaration order, so the provider has to stand above the store that
    // takes it. The fixture keeps its own pointer to fill the table after the store is built.
    std::shared_ptr<Localization> store = std::make_shared<Localization>(provider);
};

TEST_F(LocalizationTest, AMissingKeyShowsItsPlaceholderUntilALoadBringsIt) {
    auto text = store->GetLocale(LocaleKey("x.y"));
    std::vector<std::string> seen;
    // Subscribing delivers the current value at once, which is why the list checked below begins
    // with "_x.y_" and not with "Hello".
    auto subscription = text->Locale().Subscribe([&](const std::string& value) { seen.push_back(value); });
    EXPECT_EQ(store->GetRawLocale(LocaleKey("x.y")), "no_locale");  // a placeholder is no table's text

    // The table is filled before SetLanguage, because that call is what fetches it. Nobody has
    // asked for "alert.OK" yet, so reading it later shows that a load also stores keys without a
    // live text.
    provider->Table = {{LocaleKey("x.y"), "Hello"}, {LocaleKey("alert.OK"), "OK"}};
    store->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(seen, (std::vector<std::string>{"_x.y_", "Hello"}));
    EXPECT_EQ(store->GetRawLocale(LocaleKey("x.y")), "Hello");
    // One entry means that neither building the store nor reading a missing key asked the
    // provider; the single SetLanguage did.
    EXPECT_EQ(provider->Asked, std::vector<SystemLanguage>{SystemLanguage::English});

    // A later table changes the same live text; keys it lacks keep theirs.
    store->SetLocalizationData({{LocaleKey("x.y"), "Hi"}});
    EXPECT_EQ(text->Locale().Value(), "Hi");
    EXPECT_EQ(store->GetRawLocale(LocaleKey("alert.OK")), "OK");
    EXPECT_EQ(store->GetRawLocale(LocaleKey("never.asked")), "no_locale");
}

TEST_F(LocalizationTest, ANullKeyReadsEmptyAndAddsNothing) {
    EXPECT_EQ(store->GetLocale(LocaleKey::None())->Locale().Value(), "");
    EXPECT_EQ(store->GetRawLocale(LocaleKey::None()), "");
    // This must come before the request for "a": it shows that the null reads left no entry, while
    // asking for an unknown key does add one, even with no table holding it.
    EXPECT_TRUE(store->Keys().empty());
    store->GetLocale(LocaleKey("a"));
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"a"});
}

TEST_F(LocalizationTest, APriceReadsEmptyUntilSetAndExpandsNoNestedKeys) {
    // The nested key gets a real text so that an expansion would be noticed: the price would then
    // read "$0.99 Rank".
    store->SetLocalizationData({{LocaleKey("rank.x"), "Rank"}});
    const TypedEntities::IapId product("brindlemoor.gems.pouch");
    auto price = store->GetIapLocale(product);
    EXPECT_EQ(price->Locale().Value(), "");
    store->SetIapLocale(product, "$0.99 {locale:rank.x}");
    EXPECT_EQ(price->Locale().Value(), "$0.99 {locale:rank.x}");
    // A second request gives the same text, so the price is kept under the product id and is not
    // lost with the first object.
    EXPECT_EQ(store->GetIapLocale(product)->Locale().Value(), "$0.99 {locale:rank.x}");
}

TEST_F(LocalizationTest, KeyBuildersMakeTheirKeys) {
    using Balance::ConditionType;
    using Balance::Rarity;
    using Balance::ResearcherModeType;
    const TypedEntities::ItemId item("Farm");  // ids lower-case themselves
    // Each row pairs a call with the key it must compose. The store is a parameter so that one row
    // can run before and after its text is loaded. The item id "Farm" gives "farm", the store item
    // id "Gems_Pouch" keeps its capitals, and a condition value without a name, 99, falls back to
    // its number.
    const std::pair<std::function<std::shared_ptr<UI::Text::ILocale>(Localization&)>, const char*> cases[] = {
        {[](Localization& l) { return l.GetRankName(TypedEntities::Level(3), TypedEntities::WorldId::Main()); }, "rank.3.name"},
        {[&](Localization& l) { return l.GetManagerName(item); }, "researcher.farm.name"},
        {[&](Localization& l) { return l.GetManagerDescription(item); }, "researcher.farm.desc"},
        {[&](Localization& l) { return l.GetManagerQuote(item); }, "researcher.farm.quote"},
        {[](Localization& l) { return l.GetStatName(ResearcherModeType::GeneratorCritChance); },
         "stat.generatorcritchance"},
        {[](Localization& l) { return l.GetStatFormat(ResearcherModeType::GeneratorCritChance); },
         "stat.generatorcritchance.format"},
        {[](Localization& l) { return l.GetRarityLocale(Rarity::RareCard); }, "rarity.rarecard"},
        {[&](Localization& l) { return l.GetIndustryName(item); }, "industry.farm.name"},
        {[&](Localization& l) { return l.GetResourceName(item); }, "item.farm.name"},
        {[&](Localization& l) { return l.GetResourceDescription(item); }, "item.farm.desc"},
        {[&](Localization& l) { return l.GetResourceAction(item); }, "item.farm.action"},
        {[&](Localization& l) { return l.GetResourceActioning(item); }, "item.farm.actioning"},
        {[](Localization& l) { return l.GetStoreItemName(TypedEntities::StoreItemId("Gems_Pouch")); },
         "store.Gems_Pouch.name"},
        {[](Localization& l) { return l.GetStoreItemDescription(TypedEntities::StoreItemId("p")); }, "store.p.desc"},
        {[&](Localization& l) { return l.GetChestName(item); }, "chest.farm.name"},
        {[&](Localization& l) { return l.GetChestDescription(item); }, "chest.farm.desc"},
        {[](Localization& l) { return l.GetConditionLocale(ConditionType::RankReached); }, "condition.rankreached"},
        {[](Localization& l) { return l.GetConditionLocale(static_cast<ConditionType>(99)); }, "condition.99"},
        {[](Localization& l) { return l.GetEventName(TypedEntities::WorldId("river_fair")); }, "event.river_fair.name"},
        {[](Localization& l) { return l.GetEventDesc(TypedEntities::WorldId("river_fair")); }, "event.river_fair.desc"},
    };
    // The first call must find nothing, so its placeholder spells out the composed key, such as
    // "_rank.3.name_"; the second reads the text just loaded. Keys must not repeat among the rows,
    // since an already loaded key would fail the placeholder check.
    for (const auto& c : cases) {
        const std::string key = c.second;
        EXPECT_EQ(c.first(*store)->Locale().Value(), "_" + key + "_");
        store->SetLocalizationData({{LocaleKey(key), "text of " + key}});
        EXPECT_EQ(c.first(*store)->Locale().Value(), "text of " + key);
    }
    // Relies on the loop having loaded "rank.3.name"; level 4 was never loaded and so gets the raw
    // fallback.
    EXPECT_EQ(store->GetRankNameRaw(TypedEntities::Level(3)), "text of rank.3.name");
    EXPECT_EQ(store->GetRankNameRaw(TypedEntities::Level(4)), "no_locale");
}

TEST_F(LocalizationTest, TheFacadeServesOneStoreUnderEveryFace) {
    {
        ScopedLocalizationFacade facade(store);
        EXPECT_TRUE(LocalizationFacade::IsSet());
        // The store has several interface bases, whose addresses within one object can differ, so
        // each check converts the pointer to the interface that the accessor returns.
        EXPECT_EQ(&LocalizationFacade::Common(), static_cast<ILocalization*>(store.get()));
        EXPECT_EQ(&LocalizationFacade::Rank(), static_cast<IRankLocalization*>(store.get()));
        EXPECT_EQ(&LocalizationFacade::Iaps(), static_cast<IIApsLocalization*>(store.get()));
        EXPECT_EQ(&LocalizationFacade::Events(), static_cast<IEventsLocalization*>(store.get()));
    }
    // Installing null counts as not set, and an accessor then throws instead of returning a
    // reference to nothing.
    ScopedLocalizationFacade none(nullptr);
    EXPECT_FALSE(LocalizationFacade::IsSet());
    EXPECT_THROW(LocalizationFacade::Common(), Platform::NullReferenceError);
    EXPECT_THROW(std::make_shared<Localization>(nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace Localization
