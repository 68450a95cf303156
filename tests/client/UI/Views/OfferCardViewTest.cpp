/*
 * Checks how the card view draws a researcher and keeps following it. Each test wraps a fake
 * researcher with Card, passes the result to Init and reads texts, sprites, the frame colour and
 * the bar fill back by their path in the template. Values set on the researcher after Init reach
 * the view through its subscriptions, so the tests change a value and read again at once, without
 * running a frame.
 */
#include "UI/Views/OfferCardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "log/EngineLog.h"
#include "support/NamedIcons.h"
#include "support/TemplateViewFixture.h"

namespace UI::Views {
namespace {

using Balance::Rarity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Support::FakeResearcher;

class OfferCardViewTest : public Support::TemplateViewFixture<OfferCardView> {
protected:
    OfferCardViewTest()
        : TemplateViewFixture({{"level.x", "Level {0}"}, {"rarity.epiccard", "Epic"}, {"rarity.commoncard", "Common"}}) {}

    std::string SpriteAt(const char* path) { return ImageAt(path).Sprite(); }
    Platform::Ui::Color FrameColor() { return ImageAt("Frame").Color(); }

    Support::ScopedNamedIcons icons;
    std::shared_ptr<FakeResearcher> researcher = std::make_shared<FakeResearcher>("rs1", Rarity::EpicCard);
};

TEST_F(OfferCardViewTest, ShowsTheCardsFaceAndFollowsItsCounts) {
    researcher->Cards.Set(BigDouble(3.0));
    researcher->Needed.Set(BigDouble(12.0));
    researcher->LevelValue.Set(TypedEntities::Level(2));
    auto card = Card(researcher);
    EXPECT_EQ(&view.Init(card), &view);

    EXPECT_EQ(TextAt("Level"), "Level 2");
    EXPECT_EQ(TextAt("Rarity"), "Epic");
    EXPECT_EQ(TextAt("Bar/Label"), "3/12");
    // The fill is the ratio behind the label: 3 of 12 cards gives 0.25.
    EXPECT_FLOAT_EQ(ui.FillOf(ui.Get(root, "Bar/Fill").Path()), 0.25f);
    EXPECT_EQ(SpriteAt("Portrait"), "item:rs1");
    EXPECT_EQ(SpriteAt("Stat"), "mod:" + std::to_string(static_cast<int>(researcher->ModType())) + ":any");
    EXPECT_EQ(SpriteAt("Target"), "target:rs1");
    EXPECT_EQ(FrameColor(), Platform::Ui::Color::Rgba(0x9C4DCCFF));

    // Big numbers keep their own text; nothing needed is a full bar.
    researcher->Cards.Set(BigDouble(1234567.0));
    EXPECT_EQ(TextAt("Bar/Label"), BigDouble(1234567.0).ToString() + "/12");
    // A need of zero has no ratio to compute, so the view must handle it apart from the 3 / 12
    // case above.
    researcher->Needed.Set(BigDouble(0.0));
    EXPECT_FLOAT_EQ(ui.FillOf(ui.Get(root, "Bar/Fill").Path()), 1.0f);
    researcher->LevelValue.Set(TypedEntities::Level(3));
    EXPECT_EQ(TextAt("Level"), "Level 3");
}

TEST_F(OfferCardViewTest, ARebindLeavesNothingOfThePreviousCard) {
    auto first = Card(researcher);
    auto other = std::make_shared<FakeResearcher>("rs2", Rarity::CommonCard);
    view.Init(first);
    view.Init(Card(other));
    // The second researcher stands at 0 of 10 cards and level 0. A subscription left over from the
    // first Init would write 9 cards and level 5 over that.
    researcher->Cards.Set(BigDouble(9.0));
    researcher->LevelValue.Set(TypedEntities::Level(5));
    EXPECT_EQ(TextAt("Bar/Label"), "0/10");
    EXPECT_EQ(TextAt("Level"), "Level 0");
    EXPECT_EQ(TextAt("Rarity"), "Common");

    view.Dispose();
    // Dispose ends the subscriptions but leaves the last text in place; a live one would show 4/10
    // here.
    other->Cards.Set(BigDouble(4.0));
    EXPECT_EQ(TextAt("Bar/Label"), "0/10");
}

TEST_F(OfferCardViewTest, AnUnknownRarityShowsTheFirstFrameAndIsLogged) {
    Platform::ScopedEngineLogCapture log;
    // The cast gives a value the view has no frame for. It must still draw the card, and it writes
    // exactly one log line for the bind.
    view.Init(Card(researcher, static_cast<Rarity>(9)));
    EXPECT_EQ(FrameColor(), Platform::Ui::Color::Rgba(0x9E9E9EFF));
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.Text.find("unknown rarity 9") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace UI::Views
