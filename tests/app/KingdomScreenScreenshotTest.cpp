// The kingdom tab drawn through the SDL host with the game's sprites and English texts: the open
// panel with three trades of the shipped world's items, the second one affordable.

#include <gtest/gtest.h>

#include <memory>

#include "UI/Screens/Kingdom/KingdomScreen.h"
#include "UI/Screens/Kingdom/KingdomStyle.h"
#include "UI/Screens/Kingdom/KingdomTestSupport.h"
#include "support/PictureProbe.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::Kingdom {
namespace {

using App::Testing::Centre;
using App::Testing::LightPixels;
using App::Testing::Near;
using App::Testing::PictureRect;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

TEST(KingdomScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;  // the game's sprites
    KingdomTests::FakeKingdom kingdom;
    kingdom.production.Set(BigDouble(1250.0));
    const char* items[] = {"grain", "timber", "stone"};
    for (const char* item : items) kingdom.trades.Add(std::make_shared<KingdomTests::FakeTrade>(item, 2500.0));
    auto& second = static_cast<KingdomTests::FakeTrade&>(*kingdom.trades.At(1));
    second.canCollect.Set(true);
    second.progress.Set(1.0f);
    second.bonus.Set(BigDouble(40.0));

    KingdomScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(KingdomScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<KingdomScreen>();
    screen.BindData(kingdom);
    screen.Show();
    scene.shot.Frames(20);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "kingdom-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    const auto node = [&](const std::string& path) -> Platform::Ui::RectTransform& { return scene.ui.Get(root, path); };

    EXPECT_EQ(scene.ui.TextOf(node("Panel/Header/Current")), "+1,250/s");
    EXPECT_EQ(scene.ui.TextOf(node("Panel/Header/Shop/Label")), "Shop");
    const auto& rows = node("Panel/Trades").Children();
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->Owner().ActiveSelf(), i < 3) << i;
    // The rows' texts read, and only the affordable trade's button is green.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(LightPixels(*picture, scene.ui.Get(*rows[i], "Bonus")), 50) << i;
        auto& take = scene.ui.Get(*rows[i], "Take");
        const auto pixel = Centre(*picture, take, 12.0f);
        EXPECT_TRUE(Near(pixel, i == 1 ? 0x3FA34D : 0x5A5F6E, 20)) << i << std::hex << " " << pixel;
        EXPECT_GT(LightPixels(*picture, scene.ui.Get(take, "Label")), 50) << i;
    }
    EXPECT_EQ(scene.ui.TextOf(scene.ui.Get(*rows[0], "Target")), "Save 2,500");
    // The panel sits above the tab bar's room.
    EXPECT_LE(PictureRect(node("Panel")).Y + PictureRect(node("Panel")).Height, 1920.0f - KingdomStyle::BottomInset + 1.0f);
}

}  // namespace
}  // namespace UI::Screens::Kingdom
