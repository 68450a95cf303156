/*
 * Shows a dialog that sets two saved-game summaries one above the other, then checks its picture
 * and its texts. SummaryItems owns the items and the rank, and the summaries it makes refer to
 * them by address, so it has to live as long as they are used. The test passes two summaries and a
 * callback to Show, steps the frames, and only then captures the picture and reads the tree. No
 * button is tapped, so the callback's result must still be empty at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Initialization/Old/ConflictScreen.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/StateConflict/SmallState.h"
#include "support/ShotScene.h"

namespace Initialization::Old {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;

// Items and ranks of a previous-generation config that name shipped pictures.
struct SummaryItems {
    SummaryItems() {
        Hard.Name = "Crystals";
        Hard.Icon.Path = "HardCurrency";
        Hard._titleColor = "7FD3FF";
        Science.Name = "Science";
        Science.Icon.Path = "softcurrency";
        Science._titleColor = "B58CFF";
        Cards.Name = "Cards";
        Cards.Icon.Path = "icon-cards";
        RankItem.Name = "Rank";
        Rank.Name = "Rank3";
        Rank.Icon.Path = "crown_3";
    }
    // Both summaries point at the same Rank, so the rank argument changes the amount but not the
    // rank's name or picture. The helper stores the address of the item it is given, which is why
    // it gets members and never temporaries.
    std::shared_ptr<Logic::StateConflict::SmallState> Summary(Platform::DateTime lastPlayed, int rank, double hard, double science, int cards) const {
        const auto amount = [](const Logic::Models::Game::Items::Item& item, double value) {
            return std::make_shared<Logic::Game::ItemAmount>(&item, std::make_shared<Logic::Game::BigNumber>(value));
        };
        auto summary = std::make_shared<Logic::StateConflict::SmallState>();
        summary->LastPlayed = lastPlayed;
        summary->RankConfig = &Rank;
        summary->Rank = amount(RankItem, rank);
        summary->HardItems = amount(Hard, hard);
        summary->ScienceItems = amount(Science, science);
        summary->CardsItems = amount(Cards, cards);
        return summary;
    }
    Logic::Models::Game::Items::Item Hard, Science, Cards, RankItem;
    Logic::Models::Game::Ranks::RankConfig Rank;
};

TEST(ConflictScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    SummaryItems items;
    ConflictScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ConflictScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<ConflictScreen>();
    std::string chosen;
    // Each side leads in something: the first has more crystals, 1250 against 80, the second is
    // later and has more science and cards. The 1250 also shows the grouping of thousands, read
    // back below as "1,250".
    dialog.Show(items.Summary(Platform::DateTime(2024, 1, 2, 8, 30, 0, Platform::DateTimeKind::Utc), 3, 1250, 4.2e6, 7),
                items.Summary(Platform::DateTime(2024, 6, 1, 20, 5, 0, Platform::DateTimeKind::Utc), 3, 80, 9.9e9, 12),
                [&chosen](const std::string& choice) { chosen = choice; });
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "conflict-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"1,250\""), std::string::npos) << tree;

    // The panel (940 x 1500): x 70..1010, y 210..1710. View A (860 x 520) spans y 490..1010,
    // view B y 1080..1600, both x 110..970; each button (360 x 110) sits 30 above its view's bottom.
    EXPECT_TRUE(Near(picture->At(540, 220), 0x2B3040, 8)) << std::hex << picture->At(540, 220);
    for (const int bottom : {1010, 1600}) {
        const int buttonTop = bottom - 30 - 110;
        // The button tops come out at 870 and 1460. The area has 360 * 110 = 39600 pixels, so
        // about half must be green, which leaves room for the label.
        EXPECT_GT(Count(*picture, 360, buttonTop, 360, 110, [](std::uint32_t p) { return Near(p, 0x4CAF50, 14); }), 20000) << bottom;
        EXPECT_GT(Count(*picture, 380, buttonTop + 20, 320, 70, Light), 200) << bottom;  // its label
    }
    // Each summary's time label (top right of its view) and the hard-currency value in its colour.
    for (const int top : {490, 1080}) {
        EXPECT_GT(Count(*picture, 520, top + 30, 420, 140, [](std::uint32_t p) { return Near(p, 0xC9CED8, 40); }), 150) << top;
        // This is the title colour given to Hard, so the value must take its colour from the item.
        EXPECT_GT(Count(*picture, 200, top + 220, 160, 80, [](std::uint32_t p) { return Near(p, 0x7FD3FF, 40); }), 80) << top;
    }
    // Showing the dialog must not make a choice by itself.
    EXPECT_EQ(chosen, "");
}

}  // namespace
}  // namespace Initialization::Old
