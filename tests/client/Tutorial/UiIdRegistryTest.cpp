/*
 * The registry is reached statically and answers which marker holds an id, and these tests follow
 * that answer while markers are added, renamed, switched off and destroyed. Losing an id takes
 * effect at once, but another marker that carries the same id claims it only in its next frame.
 * That is why several tests look once before ui.Frame() and once after it.
 */
#include "Tutorial/UiIdRegistry.h"

#include <gtest/gtest.h>

#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Tutorial {
namespace {

class UiIdRegistryTest : public testing::Test {
protected:
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();

    // Without an id the marker is created blank and holds no entry until SetId or a filler gives
    // it one.
    UiIdMarker& Marker(const char* name, std::string id = {}) {
        auto& node = Platform::Ui::RectTransform::Create(name, &canvas);
        return id.empty() ? node.Add<UiIdMarker>() : node.Add<UiIdMarker>(std::move(id));
    }
};

TEST_F(UiIdRegistryTest, OfTwoActiveMarkersTheLaterWinsAndTheOtherTakesOverTheNextFrame) {
    auto& first = Marker("First", "buy");
    auto& second = Marker("Second", "buy");
    EXPECT_EQ(UiIdRegistry::GetItem("buy"), &second);

    second.Owner().SetActive(false);
    // The entry goes with its holder at once. The first marker is still active with the same id,
    // but it claims the entry only when its own frame comes, so for a moment nobody answers.
    EXPECT_EQ(UiIdRegistry::GetItem("buy"), nullptr);
    ui.Frame();
    EXPECT_EQ(UiIdRegistry::GetItem("buy"), &first);

    first.Owner().Destroy();
    ui.Frame();
    EXPECT_FALSE(UiIdRegistry::HasId("buy"));  // a destroyed marker is never returned
}

TEST_F(UiIdRegistryTest, AChangedIdRemovesTheOldEntryWhoeverHoldsIt) {
    auto& first = Marker("First", "a");
    auto& second = Marker("Second", "a");  // holds "a"
    // The old id is removed by name, without a check of who holds it, so the second marker loses
    // "a" here and takes it back in the next frame.
    first.SetId("b");
    EXPECT_EQ(UiIdRegistry::GetItem("b"), &first);
    EXPECT_FALSE(UiIdRegistry::HasId("a"));
    ui.Frame();
    EXPECT_EQ(UiIdRegistry::GetItem("a"), &second);
}

TEST_F(UiIdRegistryTest, AnInactiveMarkerIsRegisteredBySetIdAndClicksAreReported) {
    auto& marker = Marker("Card");
    marker.Owner().SetActive(false);
    marker.SetId("card_rs1");
    EXPECT_EQ(UiIdRegistry::GetItem("card_rs1"), &marker);

    marker.Owner().SetActive(true);
    int clicks = 0;
    auto subscription = marker.Clicked().Subscribe([&] { ++clicks; });
    // The tap needs a raycast target with an area to land on, and the frame before it lets the new
    // size take effect.
    marker.Node().Add<Platform::Ui::Image>().SetRaycastTarget(true);
    marker.Node().Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    ui.Frame();
    ui.Tap(marker.Node());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiIdRegistryTest, FillersSetTheMarkersId) {
    auto& marker = Marker("Tab");
    // Switched off before the filler is added; otherwise adding it would already activate it, and
    // the check for an unset id would have nothing to show.
    marker.Owner().SetActive(false);
    marker.Owner().AddComponent<StaticUiIdFiller>(marker, "tab_shop");
    EXPECT_FALSE(UiIdRegistry::HasId("tab_shop"));
    marker.Owner().SetActive(true);  // the static filler gives its id on activation
    EXPECT_EQ(UiIdRegistry::GetItem("tab_shop"), &marker);

    auto& card = Marker("Card");
    auto& rule = card.Owner().AddComponent<RuleUiIdFiller>(card, TutorialUiIds::ManagerCardRule);
    // The rule turns the short id "rs1" into "card_rs1". This filler acts when it is called, not
    // on activation.
    rule.FillId("rs1");
    EXPECT_EQ(card.Id(), "card_rs1");
    EXPECT_EQ(UiIdRegistry::GetItem("card_rs1"), &card);
}

TEST_F(UiIdRegistryTest, EmptyAndDuplicateIdsAreLoggedAndNotRegistered) {
    auto& holder = Marker("Holder", "x");
    auto& other = Marker("Other", "y");
    Platform::ScopedEngineLogCapture log;
    // The empty id is stored in the marker and its old entry "y" is removed, but no entry is made
    // under the empty string.
    other.SetId("");
    EXPECT_EQ(other.Id(), "");
    EXPECT_FALSE(UiIdRegistry::HasId("y"));
    EXPECT_FALSE(UiIdRegistry::HasId(""));

    // Unlike a second marker created with a taken id, which wins in the first test, a rename to a
    // taken id leaves the holder in place. The marker still keeps "x" as its own id, which is how
    // it can take over later.
    other.SetId("x");
    EXPECT_EQ(UiIdRegistry::GetItem("x"), &holder);
    // One line for the empty id and one for the duplicate, in that order; asserted because the
    // next check reads the second line.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].Text.find("'x'"), std::string::npos);
    // When the holder goes, the second marker takes the id in its next frame.
    holder.Owner().SetActive(false);
    ui.Frame();
    EXPECT_EQ(UiIdRegistry::GetItem("x"), &other);
}

TEST_F(UiIdRegistryTest, ANewApplicationStartsWithoutIds) {
    Marker("Kept", "leak");
    EXPECT_TRUE(UiIdRegistry::HasId("leak"));
    // Static state could outlive the application it was filled under, so the id is looked up again
    // only once the old application is shut down and a new one exists.
    app.Shutdown();
    Platform::Engine::HeadlessApplication next;
    EXPECT_FALSE(UiIdRegistry::HasId("leak"));
}

}  // namespace
}  // namespace Tutorial
