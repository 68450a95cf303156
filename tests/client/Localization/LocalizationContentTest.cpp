// The shipped English tables hold a text for every key the shipped content and the code use: the
// key builders' families over every id of every shipped world, the fixed keys of ReservedLocales,
// the time patterns, the loading tips and the keys of the LText components that templates make
// (the screens, the tooltips, the UI root and its toast).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "Localization/LText.h"
#include "Localization/Localization.h"
#include "Localization/ReservedLocales.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "UI/Core/LoadingScreen.h"
#include "UI/Core/UIRoot.h"
#include "UI/GameTemplates.h"
#include "UI/Screens/BattlePass/BattlePassItemReward.h"
#include "UI/Screens/BattlePass/BattlePassScreen.h"
#include "UI/Screens/BattlePass/BpLevelUpDialog.h"
#include "UI/Screens/IndustryInfo/IndustryInfoScreen.h"
#include "UI/Screens/MissionInfo/MissionInfoScreen.h"
#include "UI/Screens/Old/RewardScreenView.h"
#include "UI/Screens/Shop/ShopItems.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "json/Fields.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Localization {
namespace {

using Keys = Localization::KeyBuilder;

// Takes the values from the enum's JSON name list, so a member added there is checked for its
// texts without a change to these tests.
template <typename E>
std::vector<E> Members() {
    std::vector<E> members;
    for (const auto& entry : Platform::Json::EnumNames<E>::List) members.push_back(entry.Value);
    return members;
}

std::string Text(const Platform::IResourceFolder& resources, const std::string& path) {
    auto text = resources.LoadText(path);
    // Throwing names the missing resource and fails the test, where dereferencing an empty
    // optional would be undefined.
    if (!text) throw Platform::Error("Missing resource " + path);
    return *text;
}

// The keys one world's balance needs; an event world names its own ranks.
void AddWorldKeys(const Balance::GameBalance& balance, const TypedEntities::WorldId& world, std::set<std::string>& keys) {
    // Each section of a balance is optional, and an absent one adds no keys. The set is shared by
    // all worlds, so an id used in several of them is looked up once.
    if (balance.Ranks)
        for (const auto& rank : *balance.Ranks) keys.insert(Keys::RankName(rank.Rank, world));
    if (balance.Researchers)
        for (const auto& researcher : *balance.Researchers)
            keys.insert({Keys::ManagerName(researcher.Id), Keys::ManagerDescription(researcher.Id),
                         Keys::ManagerQuote(researcher.Id)});
    if (balance.Industries)
        for (const auto& industry : *balance.Industries) keys.insert(Keys::IndustryName(industry.Id));
    if (balance.Resources)
        for (const auto& resource : *balance.Resources)
            keys.insert({Keys::ResourceName(resource.Id), Keys::ResourceDescription(resource.Id),
                         Keys::ResourceAction(resource.Id), Keys::ResourceActioning(resource.Id)});
    if (balance.TimeSkips)  // a time skip is shown as the item of the same id
        for (const auto& skip : *balance.TimeSkips) {
            const TypedEntities::ItemId item(skip.Id.ToString());
            keys.insert({Keys::ResourceName(item), Keys::ResourceDescription(item)});
        }
    // The keys come from the InternalId of the item, so two items with the same one need only one
    // pair of texts.
    if (balance.Store)
        for (const auto& item : *balance.Store)
            keys.insert({Keys::StoreItemName(item.InternalId), Keys::StoreItemDescription(item.InternalId)});
    if (balance.GachaLootTable)
        for (const auto& chest : *balance.GachaLootTable)
            keys.insert({Keys::ChestName(chest.Id), Keys::ChestDescription(chest.Id)});
    // Scripts name chests as the loot table does. Both are read, so a chest found in only one of
    // them is still covered, and one found in both adds its keys once.
    if (balance.GachaScripts)
        for (const auto& script : *balance.GachaScripts)
            keys.insert({Keys::ChestName(script.GachaId), Keys::ChestDescription(script.GachaId)});
}

// The key of every LText that the templates of `registry` make.
std::set<std::string> LTextKeys(const Platform::Ui::TemplateRegistry& registry, Platform::Ui::RectTransform& parent) {
    std::set<std::string> keys;
    // The sets whose templates are searched; an LText in a template of another set would not be
    // found.
    for (const char* set : {"Screens", "Tooltips", UI::Core::UIRoot::Set, UI::Core::UIRoot::ToastSet}) {
        for (const auto& name : registry.Names(set)) {
            // The keys exist only on built components, so each template has to be instantiated to
            // learn them.
            auto& root = registry.Instantiate(name, &parent);
            // Walks the whole object tree with its own stack instead of recursion. The visiting
            // order does not matter, as the keys end up in a sorted set.
            std::vector<Platform::Engine::GameObject*> open{&root.Owner()};
            while (!open.empty()) {
                auto* object = open.back();
                open.pop_back();
                // An object may hold more than one LText, and each adds its key.
                for (auto* text : object->GetComponents<LText>()) keys.insert(text->TextId());
                for (std::size_t i = 0; i < object->ChildCount(); ++i) open.push_back(&object->Child(i));
            }
            // The set owns its strings, so the keys outlast the instance, and the parent does not
            // collect one instance for each template.
            root.Owner().Destroy();
        }
    }
    return keys;
}

// Reads the English tables anew for each test and keeps their keys and the log of that read. Only
// the presence of a key is tested, not the wording of its text. Tests collect the keys they need
// in a set and compare Missing with an empty string.
class LocalizationContentTest : public testing::Test {
protected:
    LocalizationContentTest() {
        // The capture lives only as long as the constructor, so its lines are copied to tableLog
        // for the test that checks them.
        Platform::ScopedEngineLogCapture log;
        for (const auto& row : provider.GetLocalization(SystemLanguage::English)) defined.insert(*row.first.Value());
        tableLog = log.Lines();
    }

    // The keys of `keys` that no table defines, one per line.
    std::string Missing(const std::set<std::string>& keys) const {
        // Returns text rather than a flag, so a failed comparison prints every missing key at
        // once. An empty result means that all are defined.
        std::string missing;
        for (const auto& key : keys) {
            if (defined.contains(key)) continue;
            missing.append(key);
            missing.push_back('\n');
        }
        return missing;
    }

    // Must come before the provider, which is built from it; the constructor body then fills the
    // two members declared last.
    std::shared_ptr<Platform::ResourceFolder> resources =
        std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    ResourcesLocalesProvider provider{resources, nullptr};
    std::set<std::string> defined;
    std::vector<Platform::LogLine> tableLog;
};

TEST_F(LocalizationContentTest, TheTablesReadWithoutAWarning) {
    // Without this, tables that were not read at all and logged nothing would pass.
    EXPECT_FALSE(defined.empty());
    for (const auto& line : tableLog) ADD_FAILURE() << line.Text;
}

TEST_F(LocalizationContentTest, EveryKeyOfTheShippedWorldsHasAText) {
    std::set<std::string> keys;
    AddWorldKeys(Balance::GameBalance::FromJson(Text(*resources, "Balance/main")), TypedEntities::WorldId::Main(), keys);
    const auto events = Balance::Events::EventsConfig::FromJson(Text(*resources, "Balance/EventsConfig"));
    // Stops here when there is no schedule, because the loop dereferences it.
    ASSERT_TRUE(events.EventsSchedule.has_value());
    for (const auto& schedule : *events.EventsSchedule) {
        for (const auto& world : schedule.Events) {
            // The world id is also the name of its balance resource, so a scheduled world without
            // a balance throws in Text and fails the test.
            AddWorldKeys(Balance::GameBalance::FromJson(Text(*resources, "Balance/" + world.ToString())), world, keys);
            keys.insert({Keys::EventName(world), Keys::EventDesc(world)});
        }
    }
    // Checked once after all worlds, so one run lists the gaps of every world together.
    EXPECT_EQ(Missing(keys), "");
}

TEST_F(LocalizationContentTest, EveryKeyTheCodeNamesHasAText) {
    std::set<std::string> keys;
    // Each researcher mode needs two texts, a name and a format for its value.
    for (auto type : Members<Balance::ResearcherModeType>())
        keys.insert({Keys::StatName(type), Keys::StatFormat(type)});
    for (auto rarity : Members<Balance::Rarity>()) keys.insert(Keys::Rarity(rarity));
    for (auto condition : Members<Balance::ConditionType>()) keys.insert(Keys::Condition(condition));
    for (auto key : ReservedLocales::AllKeys()) keys.insert(std::string(key));
    // Holds addresses, so the key objects are not copied into the list.
    for (const auto* key : {&UI::Text::Formatter::DayFormat, &UI::Text::Formatter::HourFormat,
                            &UI::Text::Formatter::MinuteFormat, &UI::Text::Formatter::SecondFormat})
        keys.insert(key->ToString());
    using namespace UI::Screens::BattlePass;
    for (const char* key : {BattlePassScreen::ExtraRewardKey, BattlePassItemReward::AmountKey, BpLevelUpDialog::HeaderLocale,
                            BpLevelUpDialog::MessageLocale})
        keys.insert(key);
    keys.insert(UI::Screens::Shop::TimeWrapItem::UseKey);
    // Checked before the tips are added, so a gap among the fixed keys shows up in a failure of
    // its own.
    EXPECT_EQ(Missing(keys), "");

    for (const auto& key : UI::Core::LoadingScreen::DefaultTips()) keys.insert(key.ToString());
    EXPECT_EQ(Missing(keys), "");

    // The loading screen's tips: "loading.tip.1" and on, without a gap.
    std::size_t tips = 0;
    while (defined.contains("loading.tip." + std::to_string(tips + 1))) ++tips;
    // At least one tip must exist, or the comparison below would accept zero on both sides.
    EXPECT_GE(tips, 1u);
    // Counts all tip keys and compares them with the unbroken run from 1. With tips 1, 2 and 4 the
    // run stops at 2 while the count is 3, so the gap fails the test.
    EXPECT_EQ(std::count_if(defined.begin(), defined.end(),
                            [](const std::string& key) { return key.rfind("loading.tip.", 0) == 0; }),
              static_cast<std::ptrdiff_t>(tips));
}

// Tests the helpers themselves: one key has a text and the other, two levels below the root, has
// none. Exactly the second must be reported, which shows that the walk goes below the first level
// and that Missing does not pass over an unknown key.
TEST_F(LocalizationContentTest, TheLTextKeysOfTemplatesAreFoundAndChecked) {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui(app);
    auto& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;
    registry.Register("Screens", "Probe", [](Platform::Ui::RectTransform& root) {
        auto& title = Platform::Ui::RectTransform::Create("Title", &root);
        title.Add<Platform::Ui::Text>();
        title.Add<LText>("alert.OK");
        auto& deep = Platform::Ui::RectTransform::Create("Deep", &title);
        deep.Add<Platform::Ui::Text>();
        deep.Add<LText>("probe.no.such.key");
    });
    EXPECT_EQ(Missing(LTextKeys(registry, canvas)), "probe.no.such.key\n");
}

// Builds the real templates, so a screen that uses a new LText key fails here until the English
// tables hold a text for it.
TEST_F(LocalizationContentTest, TheGamesTemplatesHaveTheirTexts) {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui(app);
    auto& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;
    UI::GameTemplates::Register(registry, {});
    // The old screens that the game does not register.
    UI::Screens::MissionInfo::MissionInfoScreen::Register(registry);
    UI::Screens::IndustryInfo::IndustryInfoScreen::Register(registry);
    UI::Screens::Old::RewardScreenView::Register(registry);
    const auto keys = LTextKeys(registry, canvas);
    // Guards the next check, which an empty set would pass: the toast's key is found only if
    // templates were really built and searched.
    EXPECT_TRUE(keys.contains(UI::Core::UIRoot::ToastTextKey));
    EXPECT_EQ(Missing(keys), "");
}

}  // namespace
}  // namespace Localization
