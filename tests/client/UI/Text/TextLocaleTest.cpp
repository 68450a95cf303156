#include "UI/Text/TextLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "TypedEntities/Level.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "rx/ReactiveProperty.h"
#include "support/TableLocalesProvider.h"

namespace UI::Text {
namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::LocaleKey;

class TextLocaleTest : public testing::Test {
protected:
    // The key's live text in the store.
    std::shared_ptr<ILocale> Text(const std::string& key) { return store->GetLocale(LocaleKey(key)); }
    void Set(std::initializer_list<std::pair<const char*, const char*>> rows) {
        Localization::LocaleTable table;
        for (const auto& row : rows) table.emplace_back(LocaleKey(row.first), row.second);
        store->SetLocalizationData(table);
    }
    // Keeps every value the text shows, read back with Seen(n) in the order recorded.
    void Record(const ILocale& locale) {
        auto seen = std::make_shared<std::vector<std::string>>();
        subscriptions += locale.Locale().Subscribe([seen](const std::string& value) { seen->push_back(value); });
        records.push_back(seen);
    }
    const std::vector<std::string>& Seen(std::size_t index = 0) const { return *records.at(index); }

    std::shared_ptr<Localization::Localization> store = Support::LoadedStore({});
    Localization::ScopedLocalizationFacade facade{store};
    Platform::ScopedEngineLogCapture log;
    Platform::Rx::DisposableList subscriptions;
    std::vector<std::shared_ptr<std::vector<std::string>>> records;
};

TEST_F(TextLocaleTest, ReplacesBoundParametersInBindingOrder) {
    Set({{"rank.label", "Rank {rank} of {max}: {a}{b} {unbound}"}});
    auto text = Text("rank.label");
    text->BindStaticParam("rank", TypedEntities::Level(5)).BindStaticParam("max", BigDouble(1.5, 6));
    EXPECT_EQ(text->Locale().Value(), "Rank 5 of 1.50 M: {a}{b} {unbound}");
    // A value holding a later name's placeholder is replaced again; binding a name again replaces it.
    text->BindStaticParam("a", std::string("{b}")).BindStaticParam("b", std::string("x"));
    EXPECT_EQ(text->Locale().Value(), "Rank 5 of 1.50 M: xx {unbound}");
    text->BindStaticParam("rank", 7);
    EXPECT_EQ(text->Locale().Value(), "Rank 7 of 1.50 M: xx {unbound}");
}

TEST_F(TextLocaleTest, ReactiveAndLocaleParametersFollowTheirSources) {
    Set({{"earn", "Earn {amount} {what}"}, {"item", "crowns"}});
    Platform::Rx::ReactiveProperty<BigDouble> amount{BigDouble(1500000)};
    auto what = Text("item");
    auto text = Text("earn");
    text->BindReactiveParam<BigDouble>("amount", amount).BindLocaleParam("what", *what);
    Record(*text);
    EXPECT_EQ(text->Locale().Value(), "Earn 1.50 M crowns");
    amount.Set(BigDouble(2.5, 9));
    Set({{"item", "gold"}});
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Earn 1.50 M crowns", "Earn 2.50 B crowns", "Earn 2.50 B gold"}));

    // Without placeholders, binding changes nothing and tells nobody.
    Set({{"plain", "Collect"}});
    auto plain = Text("plain");
    Record(*plain);
    plain->BindReactiveParam<BigDouble>("amount", amount);
    amount.Set(BigDouble(3));
    EXPECT_EQ(Seen(1), std::vector<std::string>{"Collect"});
}

TEST_F(TextLocaleTest, DisposeStopsEveryUpdateAndLaterBindsDoNothing) {
    Set({{"earn", "Earn {amount}"}});
    Platform::Rx::ReactiveProperty<int> amount{1};
    auto text = Text("earn");
    text->BindReactiveParam<int>("amount", amount);
    bool completed = false;
    subscriptions += text->Locale().Subscribe([](const std::string&) {}, [&] { completed = true; });
    text->Dispose();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(amount.HasObservers());
    amount.Set(2);
    Set({{"earn", "Gain {amount}"}});
    text->BindStaticParam("amount", 3).BindReactiveParam<int>("amount", amount);
    EXPECT_EQ(text->Locale().Value(), "Earn 1");
    EXPECT_FALSE(amount.HasObservers());
}

TEST_F(TextLocaleTest, ExpandsNestedKeysOnceEachAndFollowsTheirTexts) {
    Set({{"title", "{locale:rank.x} {rank} / {locale:rank.x} {locale:missing.key}"}, {"rank.x", "Rank"}});
    auto text = Text("title");
    text->BindStaticParam("rank", 3);
    EXPECT_EQ(text->Locale().Value(), "Rank 3 / Rank _missing.key_");
    const auto& rankText = dynamic_cast<const Platform::Rx::ReactiveProperty<std::string>&>(
        *store->GetRawLocaleValue(LocaleKey("rank.x")));
    EXPECT_EQ(rankText.ObserverCount(), 1u);  // one inner text for both occurrences

    // A nested key a later load brings fills in; a new raw text expands its new nested keys, also
    // when the nested key's row comes after it. A parameter bound before the nested key was found
    // fills the nested text as well.
    Set({{"missing.key", "(new)"}});
    EXPECT_EQ(text->Locale().Value(), "Rank 3 / Rank (new)");
    Set({{"title", "{locale:other}!"}, {"other", "Other {rank}"}});
    EXPECT_EQ(text->Locale().Value(), "Other 3!");
    text->Dispose();
    EXPECT_EQ(rankText.ObserverCount(), 0u);  // inner texts go with it
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextLocaleTest, ACycleOrAChainDeeperThanEightStaysAsWrittenWithOneLogLine) {
    Set({{"a", "A {locale:b}"}, {"b", "B {locale:a}"}});
    EXPECT_EQ(Text("a")->Locale().Value(), "A B {locale:a}");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text,
              "Fill replacement excepton at b : the nested key refers back to itself: a -> b -> a");
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);

    Set({{"k1", "1 {locale:k2}"},
         {"k2", "2 {locale:k3}"},
         {"k3", "3 {locale:k4}"},
         {"k4", "4 {locale:k5}"},
         {"k5", "5 {locale:k6}"},
         {"k6", "6 {locale:k7}"},
         {"k7", "7 {locale:k8}"},
         {"k8", "8 {locale:k9}"},
         {"k9", "9"}});
    EXPECT_EQ(Text("k1")->Locale().Value(), "1 2 3 4 5 6 7 8 {locale:k9}");
    EXPECT_EQ(Text("k2")->Locale().Value(), "2 3 4 5 6 7 8 9");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].Text,
              "Fill replacement excepton at k8 : nested keys deeper than 8: k1 -> k2 -> k3 -> k4 -> k5 -> k6 -> k7 -> "
              "k8 -> k9");
}

TEST_F(TextLocaleTest, ATextMadeBeforeTheLoadReadsAsTheSameTextMadeAfter) {
    auto early = Text("rank.title");
    early->BindStaticParam("rank", 5);
    Set({{"rank.title", "{locale:rank.x}!"}, {"rank.x", "Rank {rank}"}});
    auto late = Text("rank.title");
    late->BindStaticParam("rank", 5);
    EXPECT_EQ(late->Locale().Value(), "Rank 5!");
    EXPECT_EQ(early->Locale().Value(), "Rank 5!");
}

// Every key of a level names every key of the next: without sharing, the text doubles its work
// and size with each level (6^8 copies of the last row).
Localization::LocaleTable LayeredTable(int levels, int keysPerLevel) {
    Localization::LocaleTable table;
    for (int level = 0; level < levels; ++level) {
        for (int key = 0; key < keysPerLevel; ++key) {
            std::string text = "k" + std::to_string(level) + "." + std::to_string(key) + " ";
            if (level + 1 < levels) {
                for (int next = 0; next < keysPerLevel; ++next) {
                    text += "{locale:k" + std::to_string(level + 1) + "." + std::to_string(next) + "}";
                }
            }
            table.emplace_back(LocaleKey("k" + std::to_string(level) + "." + std::to_string(key)), text);
        }
    }
    return table;
}

TEST_F(TextLocaleTest, ExpandsEachKeyOnceAndCapsTheExpandedText) {
    store->SetLocalizationData(LayeredTable(9, 6));
    auto text = Text("k0.0");
    EXPECT_LE(text->Locale().Value().size(), TextLocale::MaxExpandedLength);
    // The last level is past the nesting depth (one line for each of its keys); the keys whose
    // expansion passes the cap show their raw text, each logged once.
    const std::string raw = store->GetRawLocaleValue(LocaleKey("k3.0"))->Value();
    EXPECT_NE(text->Locale().Value().find(raw), std::string::npos);
    ASSERT_EQ(log.Lines().size(), 12u);
    EXPECT_EQ(log.Lines()[5].Text,
              "Fill replacement excepton at k7.0 : nested keys deeper than 8: k0.0 -> k1.0 -> k2.0 -> k3.0 -> k4.0 -> "
              "k5.0 -> k6.0 -> k7.0 -> k8.5");
    EXPECT_EQ(log.Lines()[6].Text, "Fill replacement excepton at k3.0 : the expanded text is longer than 65536 bytes");
    // A key below the cap is expanded in full.
    EXPECT_EQ(Text("k7.0")->Locale().Value(), "k7.0 k8.0 k8.1 k8.2 k8.3 k8.4 k8.5 ");

    // Past the nesting depth, each refused key is logged once per text, not once per path.
    const std::size_t before = log.Lines().size();
    store->SetLocalizationData(LayeredTable(10, 4));
    auto deep = Text("k0.0");
    const auto deeper = std::count_if(log.Lines().begin() + static_cast<std::ptrdiff_t>(before), log.Lines().end(),
                                      [](const auto& line) { return line.Text.find("deeper than 8") != std::string::npos; });
    EXPECT_EQ(deeper, 4);
}

TEST_F(TextLocaleTest, ScansAnUnclosedOrMalformedKeyAsPlainText) {
    const std::string unclosed = "{locale:" + std::string(10000, 'a');
    store->SetLocalizationData({{LocaleKey("long"), unclosed},
                                {LocaleKey("odd"), "{locale:a b} {locale:} {locale:{locale:x}} {Locale:x}"},
                                {LocaleKey("x"), "X"}});
    EXPECT_EQ(Text("long")->Locale().Value(), unclosed);
    EXPECT_EQ(Text("odd")->Locale().Value(), "{locale:a b} __ {locale:X} {Locale:x}");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextLocaleTest, APrivateCopyComesFromTheFacadesStore) {
    Set({{"rank.x", "Rank {n}"}});
    TextLocale copy(LocaleKey("rank.x"));
    copy.BindStaticParam("n", 2);
    EXPECT_EQ(copy.Locale().Value(), "Rank 2");
    EXPECT_EQ(LocaleKeyExt::GetLocale(LocaleKey("rank.x"))->Locale().Value(), "Rank {n}");
    Localization::ScopedLocalizationFacade none(nullptr);
    EXPECT_THROW(TextLocale(LocaleKey("rank.x")), Platform::NullReferenceError);
    EXPECT_THROW(LocaleKeyExt::GetLocale(LocaleKey("rank.x")), Platform::NullReferenceError);
}

}  // namespace
}  // namespace UI::Text
