/*
 * Checks loading and unloading of named resource groups. A group's load reads its sprite manifest
 * and balance, registers its templates through the callback given to the manager, and reports back
 * after some frames. The manager then answers lookups by name until the group is unloaded. Some
 * tests use a small in-memory folder; others run the name lists against the shipped balance and
 * manifest, so that data which asks for a picture no group lists is noticed.
 */
#include "Game/Assets/GameResourcesManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/GameBalance.h"
#include "Balance/ResearcherData.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "support/MemoryResourceFolder.h"
#include "ui/TemplateRegistry.h"

namespace Game::Assets {
namespace {

class GameResourcesManagerTest : public testing::Test {
protected:
    // "coin" is in both manifests, once with a clone ending and a space, and main's balance can't
    // be parsed. Loading main therefore has to get past a duplicate and a damaged file. Tests may
    // add more entries before they call Load.
    GameResourcesManagerTest() {
        resources->Add("Sprites/common.json", R"(["coin(Clone) ", "crown_frame"])");
        resources->Add("Sprites/main.json", R"(["banner_main", "coin"])");
        resources->Add("Balance/main.json", "not a balance");
    }
    // Loads a group over the frames it takes; whether afterLoading ran.
    bool Load(const std::string& group) {
        bool loaded = false;
        // The callback sets a local flag, and the check right after it proves that it isn't called
        // from inside LoadGroups. Two frames are enough for the groups used here.
        manager.LoadGroups(group, [&] { loaded = true; });
        EXPECT_FALSE(loaded);  // later, over frames
        app.Frames(2, 0.1);
        return loaded;
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
    Platform::Ui::TemplateRegistry registry;
    // Called with the label of the group being loaded. Just "main" registers a template, so the
    // other groups have a template count of zero.
    GameResourcesManager manager{resources, &registry, [](Platform::Ui::TemplateRegistry& templates, const std::string& label) {
        if (label == "main") templates.Register("main", "main/kingdom", [](Platform::Ui::RectTransform&) {});
    }};
};

TEST_F(GameResourcesManagerTest, GroupsLoadTheirSpritesAndTemplatesAndUnloadingMainKeepsCommon) {
    ASSERT_TRUE(Load("common"));
    EXPECT_EQ(manager.PendingReleaseCount(), 0u);  // "common" is never released
    EXPECT_EQ(manager.TemplateCount("common"), 0u);
    EXPECT_EQ(manager.GetSprite("coin"), "coin");  // "coin(Clone) " is stored as coin

    // A damaged balance and a name "common" holds already: logged, the rest of the group loads.
    ASSERT_TRUE(Load("main"));
    EXPECT_TRUE(log.Contains("Resource group main: "));
    EXPECT_TRUE(log.Contains("Sprite coin of group main is loaded already; skipped"));
    EXPECT_EQ(manager.GetSprite("banner_main"), "banner_main");
    // The lookup ignores case and uses the part after the group's name: "Kingdom" finds
    // "main/kingdom".
    EXPECT_EQ(manager.GetPrefab("Kingdom"), "main/kingdom");
    EXPECT_EQ(manager.GetPrefab("castle"), std::nullopt);
    // Unlike "common", main leaves work for Release, which brings the count back to zero.
    EXPECT_EQ(manager.PendingReleaseCount(), 2u);
    manager.Release();
    EXPECT_EQ(manager.PendingReleaseCount(), 0u);

    manager.UnloadGroup("main");
    EXPECT_EQ(manager.GetSprite("banner_main"), std::nullopt);
    EXPECT_TRUE(log.Contains("Sprite with id banner_main not found!"));
    // "coin" survives because main's duplicate was skipped and the name stayed with "common". Had
    // main replaced it, unloading main would take it away.
    EXPECT_EQ(manager.GetSprite("coin"), "coin");
    EXPECT_EQ(manager.GetPrefab("kingdom"), std::nullopt);
    // Unloading also takes the template out of the shared registry; otherwise the second load
    // below would meet a name already registered.
    EXPECT_FALSE(registry.Contains("main/kingdom"));
    // A group that was never loaded can be unloaded without an exception.
    manager.UnloadGroup("never-loaded");

    // Entering the world again registers its templates again.
    ASSERT_TRUE(Load("main"));
    EXPECT_EQ(manager.GetPrefab("KINGDOM"), "main/kingdom");
}

TEST_F(GameResourcesManagerTest, AMissingManifestLoadsNothingAndAnEmptyNameAsksNothing) {
    ASSERT_TRUE(Load("orchard_fair"));
    // A group with no files still completes its callback and counts as loaded, so waiting for it
    // doesn't hang.
    EXPECT_TRUE(manager.IsLoaded("orchard_fair"));
    // A failed lookup normally logs a line, as for banner_main above. Comparing the counts shows
    // that an empty name returns before that.
    const auto before = log.Lines().size();
    EXPECT_EQ(manager.GetSprite(""), std::nullopt);
    EXPECT_EQ(log.Lines().size(), before);
}

TEST_F(GameResourcesManagerTest, CommonHoldsEveryWorldsBannerSoTheMainWorldShowsTheComingEvents) {
    // "fair_a" stands twice on purpose: its banner must be listed once, or the "loaded already"
    // message checked below would appear.
    resources->Add("Balance/EventsConfig.json",
                   R"({"EventsSchedule": [{"EventType": "fair", "StartDay": "Monday", "StartTime": "10h", "Duration": "2h",
                                           "Events": ["fair_a", "fair_b", "fair_a"]}]})");
    ASSERT_TRUE(Load("common"));
    EXPECT_EQ(manager.GetSprite("banner_fair_b"), "banner_fair_b");
    // The schedule doesn't name main and its group isn't loaded, yet "common" has its banner.
    EXPECT_EQ(manager.GetSprite("banner_main"), "banner_main");
    EXPECT_FALSE(log.Contains("loaded already"));
    const Platform::ResourceFolder shipped(BRINDLEMOOR_TEST_RESOURCES);
    const auto banners = GameResourcesManager::BannerSpriteNames(*shipped.LoadText("Balance/EventsConfig"));
    EXPECT_NE(std::find(banners.begin(), banners.end(), "banner_orchard_fair"), banners.end());
}

TEST_F(GameResourcesManagerTest, AShippedBalanceNamesItsItemsRanksChestsAndBanner) {
    const Platform::ResourceFolder shipped(BRINDLEMOOR_TEST_RESOURCES);
    const auto names = GameResourcesManager::BalanceSpriteNames(*shipped.LoadText("Balance/main"));
    // One name each for an item, a rank's crown and a rank's avatar.
    for (const char* name : {"crowns", "crown_1", "king_1"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.ends_with("_closed"); }));
    // Every store item, time skip and industry of the balance has its picture in the group.
    const auto balance = Balance::GameBalance::FromJson(*shipped.LoadText("Balance/main"));
    auto has = [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // Stops here if a section is absent, since the loops below dereference all three.
    ASSERT_TRUE(balance.Store && balance.TimeSkips && balance.Industries);
    for (const auto& item : *balance.Store) EXPECT_TRUE(has(item.InternalId.ToString())) << item.InternalId.ToString();
    for (const auto& skip : *balance.TimeSkips) EXPECT_TRUE(has(skip.Id.ToString())) << skip.Id.ToString();
    for (const auto& industry : *balance.Industries) EXPECT_TRUE(has(industry.Id.ToString())) << industry.Id.ToString();
    // An industry-unlock condition's icon is the industry's id plus "resource"; the researcher
    // counts' icon stays with the common group (listing it twice would be refused).
    EXPECT_TRUE(has("loomsresource"));
    EXPECT_FALSE(has("icon-cards"));
}

// The names no balance holds (the enumerations' and the fixed icons) come with the common group.
TEST_F(GameResourcesManagerTest, TheCommonManifestNamesTheEnumerationAndFixedIcons) {
    const Platform::ResourceFolder shipped(BRINDLEMOOR_TEST_RESOURCES);
    const auto manifest = nlohmann::json::parse(*shipped.LoadText("Sprites/common.json"));
    // A set, because only presence matters here; the order of the manifest is of no interest.
    std::set<std::string> names(manifest.begin(), manifest.end());
    // Walks an enumeration's name table, so a value added to one of these three enumerations fails
    // the test until the common manifest lists its name too.
    auto expectAll = [&names](const auto& list) {
        for (const auto& entry : list) EXPECT_TRUE(names.contains(std::string(entry.Name))) << entry.Name;
    };
    expectAll(Platform::Json::EnumNames<Balance::Rarity>::List);
    expectAll(Platform::Json::EnumNames<Balance::ResearcherModeType>::List);
    expectAll(Platform::Json::EnumNames<Balance::AirDrop::CaravanRewardType>::List);
    // Names that SpriteProvider asks for as fixed texts, such as "any" for several targets or
    // "btn_icon_video" for an ad, so no balance could supply them.
    for (const char* fixed : {"btn_icon_video", "icon-cards", "any", "chest-common", "king", "primarycurrency", "softcurrency"})
        EXPECT_TRUE(names.contains(fixed)) << fixed;
}

}  // namespace
}  // namespace Game::Assets
