/*
 * Binds the manager details panel to fake info and checks its texts, icons, upgrade state and
 * button. The info wraps a fake researcher: level and card counts come from the researcher, while
 * price, stat values and the permission to upgrade come from the info itself. The panel also
 * contains a card view with its own binding, which has to begin and end together with the panel's.
 * Init binds, and another Init, Dispose or hiding the panel releases what was bound.
 */
#include "UI/Views/ManagerInfoView.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/FakeManagerInfo.h"
#include "support/NamedIcons.h"
#include "support/TemplateViewFixture.h"

namespace UI::Views {
namespace {

using Balance::ItemQuantity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Support::FakeManagerInfo;
using TypedEntities::ItemId;

class ManagerInfoViewTest : public Support::TemplateViewFixture<ManagerInfoView> {
protected:
    // Two kinds of placeholder appear: {0} takes a value, while {id} takes the localized name of
    // the item, so "orchard" ends up as "Manages Orchard".
    ManagerInfoViewTest()
        : TemplateViewFixture({{"level.x", "Level {0}"},
                               {"manages.item", "Manages {id}"},
                               {"item.orchard.name", "Orchard"},
                               {"researcher.rs1.name", "Bran"},
                               {"researcher.rs2.name", "Wren"},
                               {"stat.generatorcritchance.format", "+{0}%"}}) {}

    std::shared_ptr<FakeManagerInfo> Info(const char* id) {
        return std::make_shared<FakeManagerInfo>(std::make_shared<Support::FakeResearcher>(id));
    }
    // Looks the button up on each call and dereferences the result, so the panel must have been
    // built with an "Upgrade" button.
    Platform::Ui::Button& Upgrade() { return *ui.Get(root, "Upgrade").Owner().GetComponent<Platform::Ui::Button>(); }

    Support::ScopedNamedIcons icons;
};

TEST_F(ManagerInfoViewTest, ShowsTheManagerTheCardsTheStatsAndThePriceInTheirOwnTexts) {
    auto info = Info("rs1");
    info->Researcher->Cards.Set(BigDouble(1234567.0));
    info->Researcher->Needed.Set(BigDouble(20000000.0));
    info->Researcher->LevelValue.Set(TypedEntities::Level(4));
    view.Init(info);

    EXPECT_EQ(TextAt("Name"), "Bran");
    EXPECT_EQ(TextAt("Manages/Label"), "Manages Orchard");
    EXPECT_EQ(ImageAt("Manages/Icon").Sprite(), "item:orchard");
    // The badge shows the bare number, while the card below puts the same level through the "Level
    // {0}" text.
    EXPECT_EQ(TextAt("LevelBadge/Level"), "4");
    EXPECT_EQ(TextAt("Card/Level"), "Level 4");
    // Big numbers in their own text form, not the formatter's suffixes.
    EXPECT_EQ(TextAt("Cards/Label"), BigDouble(1234567.0).ToString() + "/" + BigDouble(20000000.0).ToString());
    EXPECT_EQ(TextAt("Upgrade/Cost"), BigDouble(2500000.0).ToString());
    EXPECT_EQ(ImageAt("Upgrade/Icon").Sprite(), "item:softcurrency");
    // Both stat lines in the stat's format, each with its own value.
    EXPECT_EQ(TextAt("CurrentStat/Label"), "+5%");
    EXPECT_EQ(TextAt("NextStat/Label"), "+7.5%");
    // The expected name is composed from the info's own mode type, so the test does not depend on
    // that type's numeric value.
    const std::string statIcon = "mod:" + std::to_string(static_cast<int>(info->ModeType())) + ":any";
    EXPECT_EQ(ImageAt("CurrentStat/Icon").Sprite(), statIcon);
    EXPECT_EQ(ImageAt("NextStat/Icon").Sprite(), statIcon);

    info->Researcher->Needed.Set(BigDouble(3.0));
    info->Next.Set(BigDouble(9.0));
    // Amount and currency change in one value, so the cost text and the icon must both be
    // refreshed.
    info->Price.Set(ItemQuantity(ItemId("hardcurrency"), BigDouble(40.0)));
    EXPECT_EQ(TextAt("Cards/Label"), BigDouble(1234567.0).ToString() + "/3");
    EXPECT_EQ(TextAt("NextStat/Label"), "+9%");
    EXPECT_EQ(TextAt("Upgrade/Cost"), "40");
    EXPECT_EQ(ImageAt("Upgrade/Icon").Sprite(), "item:hardcurrency");
}

TEST_F(ManagerInfoViewTest, TheOwnedAndUpgradeStatesFollowTheirValuesWhileOpen) {
    auto info = Info("rs1");
    view.Init(info);
    // Reads the image anew on each call; the colour kept on the next line is the one for an
    // upgrade that is not possible.
    const auto buttonColor = [&] { return ImageAt("Upgrade").Color(); };
    const auto offColor = buttonColor();
    EXPECT_TRUE(Active("NotOwned"));  // level 0, no cards
    EXPECT_FALSE(Active("Enough"));
    EXPECT_FALSE(Active("Upgrade/Arrow"));

    // The level is still 0, so holding a single card is enough to remove the mark.
    info->Researcher->Cards.Set(BigDouble(1.0));  // first cards bought elsewhere
    EXPECT_FALSE(Active("NotOwned"));

    info->Can.Set(true);  // the three upgrade states switch together
    EXPECT_TRUE(Active("Enough"));
    EXPECT_TRUE(Active("Upgrade/Arrow"));
    EXPECT_NE(buttonColor(), offColor);
    info->Can.Set(false);
    EXPECT_FALSE(Active("Enough"));
    EXPECT_FALSE(Active("Upgrade/Arrow"));
    // Comparing with the remembered colour shows that the change is undone completely, without
    // tying the test to a certain colour.
    EXPECT_EQ(buttonColor(), offColor);
}

TEST_F(ManagerInfoViewTest, ARebindTapsOnlyTheNewDataAndDisposeLeavesNothingBehind) {
    auto first = Info("rs1");
    auto second = Info("rs2");
    view.Init(first);
    view.Init(second);
    EXPECT_EQ(TextAt("Name"), "Wren");
    ui.Tap(ui.Get(root, "Upgrade"));
    EXPECT_EQ(first->Upgrades, 0);
    EXPECT_EQ(second->Upgrades, 1);
    // One handler after two Init calls means that the second replaced the first and did not add to
    // it.
    EXPECT_EQ(Upgrade().Clicked().HandlerCount(), 1u);

    view.Dispose();
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_EQ(Upgrade().Clicked().HandlerCount(), 0u);
    // The three values are changed after Dispose, and the checks below expect the texts and states
    // from before.
    second->Researcher->Cards.Set(BigDouble(8.0));
    second->Researcher->LevelValue.Set(TypedEntities::Level(2));
    second->Can.Set(true);
    EXPECT_EQ(TextAt("Cards/Label"), "0/10");
    EXPECT_EQ(TextAt("LevelBadge/Level"), "0");
    EXPECT_EQ(TextAt("Card/Bar/Label"), "0/10");  // the card's binding went with the panel's
    EXPECT_FALSE(Active("Enough"));
}

TEST_F(ManagerInfoViewTest, HidingThePanelReleasesItsBinding) {
    auto info = Info("rs1");
    view.Init(info);
    // Nobody calls Dispose here: deactivating the panel must itself clear the data and remove the
    // button's handler.
    root.Owner().SetActive(false);
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_EQ(Upgrade().Clicked().HandlerCount(), 0u);
    // A change while the panel is hidden must not reach the badge, which keeps the 0 from binding.
    info->Researcher->LevelValue.Set(TypedEntities::Level(3));
    EXPECT_EQ(TextAt("LevelBadge/Level"), "0");
}

}  // namespace
}  // namespace UI::Views
