/*
 * JSON texts are read one at a time with Read, or put into an in-memory folder and read together
 * with Load, and the resulting objects, log lines and order are checked. Ids in a text are looked
 * up in a small catalog built here, and an id it doesn't list makes the file bad. Load deals with
 * a bad file by logging its path and the reason and going on to the next, so one broken scenario
 * costs only itself. Load also decides the order, which is the order of the file names' level
 * numbers and not that in which the files were added.
 */
#include "Tutorial/TutorialScenarioReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/EngineLog.h"
#include "support/MemoryResourceFolder.h"

namespace Tutorial {
namespace {

using UI::Views::Elements::HelpArrowDirection;

// The sets overlap on purpose: "mine" is an item and a generator, "gold" an item only. A
// GeneratorStatus on "gold" must therefore be refused although the id is known, which shows that
// each kind of id is looked up in its own set.
ScenarioCatalog Catalog() {
    ScenarioCatalog catalog;
    catalog.Items = {"gold", "mine", "r1"};
    catalog.Generators = {"mine"};
    catalog.Researchers = {"r1"};
    catalog.TimeSkips = {"skip_1h"};
    catalog.SpeechPoints = {"spetch_top", "spetch_center", "spetch_bottom"};
    return catalog;
}

// Gives the full resource name, so "lvl1-good" becomes "Tutorial/Scenarios/lvl1-good.json", the
// form in which the log messages quote it.
std::string Path(const std::string& name) { return std::string(TutorialScenarioReader::Folder) + "/" + name + ".json"; }

// Every key once, in other cases, enumerations by name and by number.
constexpr const char* EveryKey = R"({
  "id": "lvl1-first-mill",
  "STARTCONDITION": {"level": {"level": 2}, "onlyMainScreen": {}},
  "completeCondition": {"tutorialCompleted": {"tutorialId": "lvl0-intro"},
                        "missionStatus": {"missionId": "m1", "state": "Completed"}},
  "forceCompleteCondition": {"or": {"conditions": [{"bpRewards": {"amount": 2}}, {}]}},
  "skipCondition": {"haveUiElement": {"uiId": "buy_mine"}},
  "skipActions": [{"setArrow": {"isHide": true}, "uiLock": {"isLock": false}}],
  "steps": [
    {"condition": {"haveItems": {"cmp": "GEqual", "items": [{"itemId": "Gold", "amount": "1e3"}]},
                   "generatorStatus": {"itemId": "mine", "isVisible": true},
                   "researcherLevel": {"researcherId": "r1", "level": 3}},
     "setArrow": {"id": "arrow", "uiId": "buy_mine", "direction": 1, "followVisible": true},
     "showSpetch": {"placeId": "spetch_top", "locale": "tutor.hello", "waitClick": true},
     "unlockFeature": {"feature": "Missions, Trades"},
     "waitClick": {"uiId": "buy_mine", "noLock": true},
     "uiLock": {"uiId": "buy_mine", "isLock": true},
     "karavanPause": {"pause": true},
     "shopToCategory": {"category": "Chests"},
     "addTimeWrap": {"timeSkipId": "skip_1h", "amount": 2},
     "ftue": {"param": "first_mill"},
     "replaceFreeGacha": {}},
    {"while": {"whileCondition": {"haveItems": {"cmp": 7}}, "steps": [{"wait": {"seconds": 1.5}}]},
     "if": {"ifCondition": {}, "then": [], "else": [{"wait": {"condition": {}}}]}}
  ]
})";

// The members are optional and are dereferenced directly, so each access also relies on the key
// having been found, whatever the case of its letters in the text.
TEST(TutorialScenarioReaderTest, AFileWithEveryKeyReadsToItsObjects) {
    const auto scenario = TutorialScenarioReader::Read(EveryKey, Catalog());
    EXPECT_EQ(scenario->Id->ToString(), "lvl1-first-mill");
    EXPECT_EQ(scenario->StartCondition->Level->Level, TypedEntities::Level(2));
    // The key holds an empty object, so its presence is all there is to read.
    EXPECT_TRUE(scenario->StartCondition->OnlyMainScreen.has_value());
    EXPECT_EQ(scenario->CompleteCondition->TutorialCompleted->TutorialId.ToString(), "lvl0-intro");
    EXPECT_EQ(scenario->CompleteCondition->MissionStatus->State, PlayerState::Missions::MissionStatus::Completed);
    const auto& alternatives = *scenario->ForceCompleteCondition->Or->Conditions;
    // The second alternative is an empty object and still counts as a condition. The size is
    // asserted first because the next line indexes the list.
    ASSERT_EQ(alternatives.size(), 2u);
    EXPECT_EQ(alternatives[0].BpRewards->Amount, 2);
    EXPECT_EQ(scenario->SkipCondition->HaveUiElement->UiId, "buy_mine");
    ASSERT_EQ(scenario->SkipActions.size(), 1u);
    EXPECT_TRUE(scenario->SkipActions[0].SetArrow->IsHide);

    ASSERT_EQ(scenario->Steps->size(), 2u);
    const auto& first = (*scenario->Steps)[0];
    const auto& items = *first.Condition->HaveItems->Items;
    // The name "GEqual" reads to the number 0; the second step below gives its comparison as a
    // number instead.
    EXPECT_EQ(first.Condition->HaveItems->Cmp.Value, 0);
    // The text says "Gold" and the catalog "gold": the case of an item id is evened out before the
    // lookup, and the lower-case form is kept.
    EXPECT_EQ(items[0].ItemId.ToString(), "gold");
    // Amounts are strings in the text and may use an exponent, so "1e3" is 1000.
    EXPECT_EQ(items[0].Amount, Scripts::Utils::MathUtils::BigDouble(1000));
    EXPECT_EQ(first.Condition->GeneratorStatus->IsVisible, true);
    // Only isVisible is given. An absent flag stays unset rather than false, so that "not asked
    // for" can be told from "must be false".
    EXPECT_FALSE(first.Condition->GeneratorStatus->IsUnlocked.has_value());
    EXPECT_EQ(first.Condition->ResearcherLevel->Level, TypedEntities::Level(3));
    EXPECT_EQ(first.SetArrow->Id, "arrow");
    // Given as the number 1 in the text, while the comparison above was given by name; both forms
    // are accepted.
    EXPECT_EQ(first.SetArrow->Direction, HelpArrowDirection::Bottom);
    // The text has no order for the arrow, so 10 is the default.
    EXPECT_EQ(first.SetArrow->Order, 10);
    EXPECT_EQ(first.ShowSpeech->Locale, TypedEntities::LocaleKey("tutor.hello"));
    // One string with names separated by commas is combined into a single set of flags.
    EXPECT_EQ(first.UnlockFeature->Feature, NewLogic::TypedEntities::Features::Missions | NewLogic::TypedEntities::Features::Trades);
    EXPECT_TRUE(first.WaitClick->NoLock);
    EXPECT_TRUE(first.UiLock->IsLock);
    EXPECT_TRUE(first.CaravanPause->Pause);
    EXPECT_EQ(first.ShopToCategory->Category, Logic::Models::Game::Shop::ShopCategory::Chests);
    EXPECT_EQ(first.AddTimeWrap->Amount, 2);
    EXPECT_EQ(first.Ftue->Param, "first_mill");
    EXPECT_TRUE(first.ReplaceFreeGacha.has_value());

    const auto& second = (*scenario->Steps)[1];
    EXPECT_EQ(second.While->WhileCondition->HaveItems->Cmp.Value, 7);  // kept: it compares false
    EXPECT_FLOAT_EQ((*second.While->Steps)[0].Wait->Seconds, 1.5f);
    // An empty list is a valid branch: it is present and holds no steps, unlike a missing one.
    EXPECT_TRUE(second.If->Then->empty());
    // A Wait needs a Condition or positive Seconds, and an empty Condition is enough to satisfy
    // that.
    EXPECT_TRUE((*second.If->Else)[0].Wait->Condition.has_value());
}

// Nested "Or"s, `levels` deep.
std::string NestedOr(int levels) {
    // Wraps from the inside out: 0 levels give {}, 1 level gives {"Or": {"Conditions": [{}]}}, and
    // so on. Each part is valid in itself, so depth alone can be the reason for a refusal.
    std::string condition = "{}";
    for (int i = 0; i < levels; ++i) condition = R"({"Or": {"Conditions": [)" + condition + "]}}";
    return R"({"Id": "deep", "StartCondition": )" + condition + R"(, "Steps": []})";
}

TEST(TutorialScenarioReaderTest, ABadFileIsSkippedWithItsReasonAndTheOthersLoad) {
    // Each text has one thing wrong. The reason is a piece of the expected log message, and the
    // name only labels a failed check.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"not JSON", R"({"Id": "x", "Steps": [})", "Invalid JSON"},
        {"no Id", R"({"Steps": []})", "no Id"},
        {"no Steps", R"({"Id": "x"})", "no Steps"},
        {"Or without Conditions", R"({"Id": "x", "StartCondition": {"Or": {}}, "Steps": []})", "Or without Conditions"},
        {"While without Steps", R"({"Id": "x", "Steps": [{"While": {"WhileCondition": {}}}]})", "While without Steps"},
        {"unknown item", R"({"Id": "x", "Steps": [{"Condition": {"HaveItems": {"Items": [{"ItemId": "silk"}]}}}]})",
         "unknown item \"silk\""},
        {"unknown generator", R"({"Id": "x", "Steps": [{"Condition": {"GeneratorStatus": {"ItemId": "gold", "IsVisible": true}}}]})",
         "unknown generator \"gold\""},
        {"unknown researcher", R"({"Id": "x", "Steps": [{"Condition": {"ResearcherLevel": {"ResearcherId": "r9"}}}]})",
         "unknown researcher \"r9\""},
        {"unknown time skip", R"({"Id": "x", "Steps": [{"AddTimeWrap": {"TimeSkipId": "skip_9h", "Amount": 1}}]})",
         "unknown time skip \"skip_9h\""},
        {"unknown place", R"({"Id": "x", "Steps": [{"ShowSpetch": {"PlaceId": "spetch_left", "Locale": "a"}}]})",
         "no speech point \"spetch_left\""},
        {"endless Wait", R"({"Id": "x", "Steps": [{"Wait": {"Seconds": 0}}]})", "neither a Condition nor positive Seconds"},
        {"waiting skip step", R"({"Id": "x", "SkipActions": [{"WaitClick": {"UiId": "a"}}], "Steps": []})",
         "a skip step with an action that waits (WaitClick)"},
        {"skip step with a condition", R"({"Id": "x", "SkipActions": [{"Condition": {}}], "Steps": []})",
         "a skip step with a Condition"},
        {"direction out of range", R"({"Id": "x", "Steps": [{"SetArrow": {"Direction": 4}}]})", "unknown value 4"},
        {"17 levels deep", NestedOr(17), "nested deeper than 16 levels"},
        {"300 KiB", R"({"Id": "x", "Steps": [], "Pad": ")" + std::string(300 * 1024, 'a') + "\"}", "longer than"},
        {"an id taken before", R"({"Id": "lvl1-good", "Steps": []})", "already taken by Tutorial/Scenarios/lvl1-good.json"},
    };
    // The bad file stands between two good ones by level number. Two results, the second of them
    // lvl3-good, show that loading went on past it and left no gap in the list.
    for (const auto& c : cases) {
        Support::MemoryResourceFolder resources;
        // Comes first by its level number, so its id is taken by the time lvl2-bad is read. In the
        // duplicate case the earlier file keeps the id and the later one is skipped.
        resources.Add(Path("lvl1-good"), R"({"Id": "lvl1-good", "Steps": []})");
        resources.Add(Path("lvl2-bad"), c.text);
        // The empty UiLock is deliberate: a step action may leave out all its keys and still be
        // valid.
        resources.Add(Path("lvl3-good"), R"({"Id": "lvl3-good", "Steps": [{"UiLock": {}}]})");
        Platform::ScopedEngineLogCapture log;
        const auto scenarios = TutorialScenarioReader::Load(resources, Catalog());
        // Asserted rather than expected, because the next check reads index 1.
        ASSERT_EQ(scenarios.size(), 2u) << c.name;
        EXPECT_EQ(scenarios[1]->Id->ToString(), "lvl3-good") << c.name;
        EXPECT_TRUE(log.Contains("[TUTOR] Skipped scenario Tutorial/Scenarios/lvl2-bad.json: ")) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    }
    // The other side of the limit: 16 levels are read, while 17 were refused above.
    EXPECT_NO_THROW(TutorialScenarioReader::Read(NestedOr(16), Catalog()));
}

TEST(TutorialScenarioReaderTest, FilesLoadByTheirLevelPrefixThenByName) {
    Support::MemoryResourceFolder resources;
    // Added out of order, so the expected order can't come from the folder. The names cover a
    // two-digit level, a leading zero, two files of one level and two names without a number.
    for (const char* name : {"lvl10-rank", "intro", "lvl2-trade", "lvl2-buy", "lvl1-mill", "lvl-x", "lvl03-shop"})
        resources.Add(Path(name), std::string(R"({"Id": ")") + name + R"(", "Steps": []})");
    std::vector<std::string> order;
    for (const auto& scenario : TutorialScenarioReader::Load(resources, Catalog())) order.push_back(scenario->Id->ToString());
    // Levels compare as numbers: lvl03 is 3 and follows both files of level 2, and lvl10 comes
    // after it although its text sorts before "lvl2". Within level 2 "buy" precedes "trade".
    // "intro" and "lvl-x" have no level number, so they go last, by name.
    EXPECT_EQ(order, (std::vector<std::string>{"lvl1-mill", "lvl2-buy", "lvl2-trade", "lvl03-shop", "lvl10-rank", "intro", "lvl-x"}));
}

}  // namespace
}  // namespace Tutorial
