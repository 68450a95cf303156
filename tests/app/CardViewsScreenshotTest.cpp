// The manager info panel and the offer card drawn through the SDL host with the shipped icon table
// and English texts.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Views/ManagerInfoView.h"
#include "UI/Views/OfferCardView.h"
#include "support/FakeManagerInfo.h"
#include "support/ShotScene.h"
#include "ui/Image.h"

namespace UI::Views {
namespace {

using Balance::Rarity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::ShotScene;

// Both panels go into one picture, so a single capture covers the two states. Each conditional on
// i picks the value for one state, and the second loop uses the same index for its expectations,
// so the two loops have to change together.
TEST(ManagerInfoViewTest, Screenshot) {
    ShotScene scene;
    ManagerInfoView::Register(scene.registry);
    // Above: a manager not owned yet that cannot be upgraded; below: an owned one ready to upgrade.
    std::vector<std::shared_ptr<Support::FakeManagerInfo>> infos;
    for (int i = 0; i < 2; ++i) {
        auto researcher = std::make_shared<Support::FakeResearcher>(i == 0 ? "angler_bran" : "picker_wat",
                                                                    i == 0 ? Rarity::RareCard : Rarity::EpicCard);
        auto info = std::make_shared<Support::FakeManagerInfo>(researcher);
        info->Generator = TypedEntities::ItemId("apple_tree");
        researcher->Cards.Set(BigDouble(i == 0 ? 0.0 : 12.0));
        researcher->LevelValue.Set(TypedEntities::Level(i == 0 ? 0 : 4));
        info->Can.Set(i == 1);
        info->Current.Set(BigDouble(i == 0 ? 0.0 : 12.5));
        info->Next.Set(BigDouble(i == 0 ? 2.5 : 15.0));
        info->Price.Set(Balance::ItemQuantity(TypedEntities::ItemId(i == 0 ? "softcurrency" : "hardcurrency"),
                                              BigDouble(i == 0 ? 2500000.0 : 40.0)));
        // The checks compute this top again as an integer: i = 1 gives 120 + 600 = 720 in both.
        // The x of 60 is built into the fixed columns below, so 900 means 840 pixels in from the
        // panel's left edge.
        auto& root = scene.Place(ManagerInfoView::TemplateName, {60.0f, 120.0f + 600.0f * static_cast<float>(i)});
        root.Owner().GetComponent<ManagerInfoView>()->Init(info);
        // No sprite provider here: the icons come from the icon table directly.
        scene.Sprite(root, "Card/Portrait", i == 0 ? "angler_bran" : "picker_wat");
        scene.Sprite(root, "Card/Stat", "GeneratorCritChance");
        scene.Sprite(root, "Card/Target", "apple_tree");
        scene.Sprite(root, "Manages/Icon", "apple_tree");
        scene.Sprite(root, "CurrentStat/Icon", "GeneratorCritChance");
        scene.Sprite(root, "NextStat/Icon", "GeneratorCritChance");
        scene.Sprite(root, "Upgrade/Icon", i == 0 ? "softcurrency" : "hardcurrency");
        // Holds each fake until the end of the test, so the frames and the capture do not depend
        // on what the view itself keeps.
        infos.push_back(info);
    }
    scene.shot.Frames(3);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "manager-info.png");
    ASSERT_TRUE(picture->IsLoaded());

    for (int i = 0; i < 2; ++i) {
        const int top = 120 + 600 * i;
        // The button: grey while the upgrade cannot be bought, green when it can.
        const auto button = picture->At(900, top + 386);
        // Samples one point of the button, (900, 506) on the first panel and (900, 1106) on the
        // second. A failure prints the colour in hex, ready to compare with the expected one.
        EXPECT_TRUE(App::Testing::Near(button, i == 0 ? 0x6B6F7A : 0x4CAF50, 8)) << i << ": " << std::hex << button;
        // The name's text, and the not-owned mark beside it on the first panel only.
        EXPECT_GT(Count(*picture, 420, top + 30, 300, 64, Light), 300) << "name of panel " << i;
        // Counts the pixels that are not near 0x232733, the colour the second panel must show over
        // the whole square. The square has 56 * 56 = 3136 pixels, so the limit of 400 asks for
        // about an eighth of them to be covered.
        const int mark = Count(*picture, 820, top + 34, 56, 56, [](std::uint32_t p) { return !App::Testing::Near(p, 0x232733, 12); });
        if (i == 0) {
            EXPECT_GT(mark, 400);
        } else {
            EXPECT_EQ(mark, 0);
        }
        // The cost's text on the button.
        EXPECT_GT(Count(*picture, 765, top + 400, 110, 80, Light), 150) << "cost of panel " << i;
    }
}

TEST(OfferCardViewTest, Screenshot) {
    ShotScene scene;
    OfferCardView::Register(scene.registry);
    const Rarity rarities[] = {Rarity::CommonCard, Rarity::LegendaryCard, Rarity::LteCommonCard};
    std::vector<std::shared_ptr<Support::FakeResearcher>> researchers;
    std::vector<std::shared_ptr<Models::Managers::ManagerCardData>> cards;
    for (int i = 0; i < 3; ++i) {
        auto researcher = std::make_shared<Support::FakeResearcher>("rs" + std::to_string(i), rarities[i]);
        // Gives 4, 8 and 12 cards against a need of 10, so two cards fall short of the need and
        // one is past it.
        researcher->Cards.Set(BigDouble(4.0 * (i + 1)));
        researcher->Needed.Set(BigDouble(10.0));
        researcher->LevelValue.Set(TypedEntities::Level(i + 1));
        auto card = std::make_shared<Models::Managers::ManagerCardData>(researcher, researcher->ModType(), rarities[i]);
        // The lefts are 50, 390 and 730, which the checks get again from 50 + 340 * i; the top of
        // 200 returns there as the first term of the y values.
        auto& root = scene.Place(OfferCardView::TemplateName, {50.0f + 340.0f * static_cast<float>(i), 200.0f});
        root.Owner().GetComponent<OfferCardView>()->Init(card);
        scene.Sprite(root, "Portrait", "angler_bran");
        scene.Sprite(root, "Stat", "GeneratorCritChance");
        scene.Sprite(root, "Target", "apple_tree");
        researchers.push_back(researcher);
        cards.push_back(card);
    }
    scene.shot.Frames(3);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "offer-cards.png");
    ASSERT_TRUE(picture->IsLoaded());

    // Matched to rarities by index: a rarity added or moved there needs its frame colour at the
    // same place here.
    const std::uint32_t frames[] = {0x9E9E9E, 0xF2A900, 0x5FA86B};
    for (int i = 0; i < 3; ++i) {
        const int left = 50 + 340 * i;
        // Five pixels in from the card's left edge and 210 below its top, a point on the coloured
        // frame and not on the card's content.
        const auto border = picture->At(left + 5, 410);
        EXPECT_TRUE(App::Testing::Near(border, frames[i], 8)) << i << ": " << std::hex << border;
        // The rarity's name at the top and the level above the bar.
        EXPECT_GT(Count(*picture, left + 98, 200 + 24, 104, 40, Light), 60) << "rarity of card " << i;
        EXPECT_GT(Count(*picture, left + 70, 200 + 290, 160, 50, Light), 150) << "level of card " << i;
    }
}

}  // namespace
}  // namespace UI::Views
