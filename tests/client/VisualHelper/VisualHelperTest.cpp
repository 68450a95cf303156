/*
 * Checks the palette that gives colours and sprites by id for the selected world, and the loading
 * of its table from resources. A lookup first needs a world: without one it gives the table's
 * default colour, while a world that lacks the id gives white. A failed load still returns a
 * usable, empty palette and logs an error. The last test reads the real resource files, so it
 * fails when a table entry is missing.
 */
#include "VisualHelper/VisualHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VisualHelper/OfferResourcesIcons.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "support/MemoryResourceFolder.h"

namespace VisualHelper {
namespace {

using Platform::Ui::Color;
using TypedEntities::WorldId;

// The main world is listed twice with different colours for crowns, to show that the first entry
// wins. The colour without an alpha part reads as opaque, and the entry without a colour reads as
// black.
constexpr const char* Palette = R"({
  "DefaultColor": "#102030FF",
  "Worlds": [
    { "WorldId": "main", "Colors": [{ "Id": "crowns", "Color": "#F2C14E" }, { "Id": "unset" }],
      "Sprites": [{ "Id": "background", "Sprite": "background_main" }] },
    { "WorldId": "main", "Colors": [{ "Id": "crowns", "Color": "#000000" }] },
    { "WorldId": "river_fair", "Colors": [{ "Id": "pennies", "Color": "#E89A5BFF" }] }
  ]
})";

TEST(VisualHelperTest, ColoursAndSpritesComeFromTheSelectedWorld) {
    auto palette = VisualHelper::FromJson(Palette);
    struct Case {
        const char* World;  // empty: none selected
        const char* Id;
        Color Expected;
        std::optional<std::string> Sprite;
    };
    const Color defaultColor = Color::Rgba(0x102030FF);
    // The rows share one palette and run in order. The row without a world has to come first,
    // because the later rows each select one.
    for (const Case& test : {
             Case{"", "crowns", defaultColor, std::nullopt},                     // before any world
             Case{"main", "crowns", Color::Rgba(0xF2C14EFF), "background_main"},  // the first entry of the world
             Case{"main", "unset", Color::Black(), std::nullopt},
             Case{"main", "pennies", Color::White(), std::nullopt},              // not the default colour
             Case{"river_fair", "pennies", Color::Rgba(0xE89A5BFF), std::nullopt},
             Case{"orchard_fair", "crowns", defaultColor, std::nullopt},         // no entry: no world
         }) {
        if (*test.World) palette.SetWorld(WorldId(test.World));
        EXPECT_EQ(palette.GetColor(test.Id), test.Expected) << test.World << " " << test.Id;
        // A crowns row asks for the background sprite instead, which only main has. After
        // river_fair, selecting orchard_fair must drop the earlier world and not keep answering
        // from it.
        EXPECT_EQ(palette.GetSprite(test.Id == std::string("crowns") ? "background" : test.Id), test.Sprite)
            << test.World << " " << test.Id;
    }
    // With no table loaded the default is white, not the 0x102030FF of the table above.
    EXPECT_EQ(VisualHelper().GetColor("any"), Color::White());
}

TEST(VisualHelperTest, ABadFileKeepsTheDefaultsWithAnError) {
    // The first text does not parse. The second does, but holds a colour that cannot be read, and
    // that one value rejects the whole file: no world is kept.
    for (const char* text : {"{ not json", R"({ "Worlds": [{ "WorldId": "main", "Colors": [{ "Id": "x", "Color": "blue" }] }] })"}) {
        Support::MemoryResourceFolder resources;
        resources.Add(VisualHelper::ResourcePath, text);
        Platform::ScopedEngineLogCapture log;
        auto palette = VisualHelper::Load(resources);
        EXPECT_TRUE(log.Contains("Failed to load UI/WorldPalettes")) << text;
        EXPECT_TRUE(palette->Worlds().empty());
        palette->SetWorld(WorldId::Main());
        EXPECT_EQ(palette->GetColor("x"), Color::White());
    }
    Platform::ScopedEngineLogCapture log;
    VisualHelper::Load(Support::MemoryResourceFolder());
    EXPECT_TRUE(log.Contains("Failed to load UI/WorldPalettes: not found"));
}

TEST(VisualHelperTest, TheShippedTablesReadWithEntriesForEveryWorldAndOfferItem) {
    // The capture starts before either table is loaded, so the empty log at the end covers both
    // loads and all the lookups, including the one for an unknown item.
    Platform::ScopedEngineLogCapture log;
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_RESOURCES);
    auto palette = VisualHelper::Load(resources);
    for (const char* world : {"main", "orchard_fair", "river_fair"}) {
        palette->SetWorld(WorldId(world));
        EXPECT_NE(palette->CurrentWorld(), nullptr) << world;
        EXPECT_TRUE(palette->GetSprite("background").has_value()) << world;
    }
    auto icons = UI::Icons::OfferResourcesIcons::Load(resources);
    for (const char* item : {"crowns", "scrolls", "hardcurrency", "pennies", "ribbons"}) {
        const auto* icon = icons->Find(item);
        // ASSERT ends the test here on a missing entry, since the next lines dereference the
        // pointer.
        ASSERT_NE(icon, nullptr) << item;
        EXPECT_FALSE(icon->BackgroundIcon.empty());
        EXPECT_FALSE(icon->ItemIcon.empty());
    }
    EXPECT_EQ(icons->Find("no_such_item"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace VisualHelper
