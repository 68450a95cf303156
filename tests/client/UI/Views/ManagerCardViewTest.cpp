/*
 * Binds a manager card to a fake researcher and checks the level text, the bar, the marks, the
 * frame colour and the card's entry in the tutorial registry. The researcher's properties feed the
 * card data, which Init binds to the view, so a change on the researcher must reach the view
 * without a further call. A tap travels the other way, from the view through the card data to its
 * subscribers, with the researcher as argument.
 */
#include "UI/Views/ManagerCardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Tutorial/UiIdRegistry.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Views/CardBar.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"
#include "support/TemplateViewFixture.h"

namespace UI::Views {
namespace {

using Balance::Rarity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Models::Managers::ManagerCardData;
using Support::FakeResearcher;

class ManagerCardViewTest : public Support::TemplateViewFixture<ManagerCardView> {
protected:
    ManagerCardViewTest() : TemplateViewFixture({{"level.x", "Level {0}"}}) {}

    std::shared_ptr<FakeResearcher> researcher = std::make_shared<FakeResearcher>("rs1", Rarity::EpicCard);
};

TEST_F(ManagerCardViewTest, ShowsTheCardsLevelBarAndMarks) {
    // Set before Init, so the first block checks the values taken over at binding; the changes
    // further down check the updates.
    researcher->Cards.Set(BigDouble(9.0));
    researcher->Needed.Set(BigDouble(10.0));
    researcher->LevelValue.Set(TypedEntities::Level(3));
    auto card = Card(researcher);
    view.Init(card);

    EXPECT_EQ(TextAt("Level"), "Level 3");
    EXPECT_EQ(TextAt("Bar/Label"), "9/10");
    EXPECT_FLOAT_EQ(ui.Get(root, "Bar/Fill").Owner().GetComponent<Platform::Ui::Image>()->FillAmount(), 0.9f);
    EXPECT_FALSE(Active("Ready"));  // one card less
    EXPECT_FALSE(Active("Bar/UpgradeArrow"));
    EXPECT_EQ(ui.Get(root, "Frame").Owner().GetComponent<Platform::Ui::Image>()->Color(), Platform::Ui::Color::Rgba(0x9C4DCCFF));

    // Ten held against ten needed: the card is ready as soon as the counts are equal, not when the
    // need is exceeded.
    researcher->Cards.Set(BigDouble(10.0));  // equal counts
    EXPECT_TRUE(Active("Ready"));
    EXPECT_TRUE(Active("Bar/UpgradeArrow"));

    // Big numbers keep their own text, no suffixes.
    researcher->Cards.Set(BigDouble(1234567.0));
    researcher->Needed.Set(BigDouble(20000000.0));
    EXPECT_EQ(TextAt("Bar/Label"), BigDouble(1234567.0).ToString() + "/" + BigDouble(20000000.0).ToString());
    // Guards the previous check, which would also pass if ToString itself began to add suffixes.
    EXPECT_EQ(TextAt("Bar/Label").find_first_of("MBT"), std::string::npos);

    researcher->Locked.Set(true);
    EXPECT_TRUE(Active("Locked"));
    // The registry key is "card_" followed by the researcher's id, and the entry leads to the root
    // of this view.
    EXPECT_EQ(Tutorial::UiIdRegistry::GetItem("card_rs1")->Node().Path(), root.Path());
}

TEST_F(ManagerCardViewTest, TheBarFillIsClampedAndFullWhenNothingIsNeeded) {
    struct Case {
        double Held, Needed, Fill;
    };
    // The fill is held divided by needed, kept within 0 and 1: 3/12 gives 0.25, and 25/10 would be
    // 2.5 and becomes 1. A need of 0 gives 1, even with nothing held, so there is no division by
    // zero.
    for (const Case& c : {Case{0, 0, 1}, Case{5, 0, 1}, Case{0, 10, 0}, Case{25, 10, 1}, Case{3, 12, 0.25}})
        EXPECT_DOUBLE_EQ(CardBar::Fill(BigDouble(c.Held), BigDouble(c.Needed)), c.Fill) << c.Held << "/" << c.Needed;

    researcher->Needed.Set(BigDouble(0.0));
    view.Init(Card(researcher));
    EXPECT_TRUE(Active("Ready"));
    EXPECT_EQ(TextAt("Bar/Label"), "0/0");
}

TEST_F(ManagerCardViewTest, ARebindLeavesNothingOfThePreviousCardAndATapReachesTheNewOneOnce) {
    int viewClicks = 0;
    // Added before the first Init, which takes over the view's click handlers, so this one must
    // stay at 0 after the tap.
    auto viewSubscription = view.OnClick().Subscribe([&] { ++viewClicks; });
    auto first = Card(researcher);
    int firstClicks = 0;
    auto firstSubscription = first->OnClicked().Subscribe([&](const auto&) { ++firstClicks; });
    view.Init(first);

    auto other = std::make_shared<FakeResearcher>("rs2", Rarity::CommonCard);
    other->Cards.Set(BigDouble(1.0));
    auto second = Card(other);
    const GameLogic::Modules::Researchers::IResearcher* tapped = nullptr;
    int secondClicks = 0;
    auto secondSubscription = second->OnClicked().Subscribe([&](const auto& r) {
        tapped = &r;
        ++secondClicks;
    });
    view.Init(second);

    // Ten cards would make the first card ready, so a leftover binding would show in the mark as
    // well as in the texts.
    researcher->Cards.Set(BigDouble(10.0));  // the first card no longer drives the view
    researcher->LevelValue.Set(TypedEntities::Level(7));
    EXPECT_EQ(TextAt("Bar/Label"), "1/10");
    EXPECT_EQ(TextAt("Level"), "Level 0");
    EXPECT_FALSE(Active("Ready"));
    // A rebind has to remove the old id, or a lookup would lead to a view that now shows another
    // card.
    EXPECT_FALSE(Tutorial::UiIdRegistry::HasId("card_rs1"));
    EXPECT_TRUE(Tutorial::UiIdRegistry::HasId("card_rs2"));

    ui.Tap(root);
    EXPECT_EQ(secondClicks, 1);
    // Compares addresses: the subscriber gets the very researcher behind the second card.
    EXPECT_EQ(tapped, other.get());
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(viewClicks, 0);

    // Dispose ends the bindings and keeps the tap listener until the next Init.
    view.Dispose();
    other->Cards.Set(BigDouble(5.0));
    EXPECT_EQ(TextAt("Bar/Label"), "1/10");
    ui.Tap(root);
    EXPECT_EQ(secondClicks, 2);
}

TEST_F(ManagerCardViewTest, AnUnknownRarityShowsTheFirstFrameAndIsLoggedOnce) {
    auto* frame = ui.Get(root, "Frame").Owner().GetComponent<Platform::Ui::Image>();
    // Black is neither frame colour expected in these tests, so the check below proves that Init
    // set the colour.
    frame->SetColor(Platform::Ui::Color::Black());
    Platform::ScopedEngineLogCapture log;
    // The cast makes a rarity value for which the view has no frame of its own.
    view.Init(Card(researcher, static_cast<Rarity>(7)));
    EXPECT_EQ(frame->Color(), Platform::Ui::Color::Rgba(0x9E9E9EFF));  // the first state
    // Counted by text: an earlier test in the same process may leave other engine lines behind.
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.Text.find("unknown rarity 7") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace UI::Views
