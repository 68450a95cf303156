// The reward screen drawn by the SDL layer over the shipped main world: a rank-up that unlocks two
// researchers, a researcher card granted (the field's manager at level 2), then a chest, opened
// fast into its summary of five items (three resources and two cards).

#include <gtest/gtest.h>

#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/RankReward.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/RewardScreen/RewardScreen.h"
#include "support/ScreenTestWorld.h"
#include "support/ShippedContent.h"
#include "support/ShotScene.h"

namespace UI::Screens::RewardScreen {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Modules::Rewards::ItemReward;
using TypedEntities::ItemId;

TEST(RewardScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    CoreTests::TestWorld world;
    world.balance = CoreTests::ShippedBalance("Balance/main");
    world.Build();
    auto screens = world.world->CreateSubContainer();
    Support::ScreenTestWorld::BindScreenServices(*screens, std::make_shared<Support::FakeScenarioFactory>());
    auto resources = screens->Resolve<GameLogic::Modules::Resource::IResourceModule>();
    auto researchers = screens->Resolve<GameLogic::Modules::Researchers::IResearchersModule>();
    auto cards = screens->Resolve<Models::Managers::ICardDataFactory>();
    resources->AddAmount(ItemId("rs0001"), BigDouble(4.0));  // level 1, then 2 with the cards it takes
    researchers->GetResearcher(ItemId("rs0001"))->Upgrade();
    resources->AddAmount(ItemId("rs0002"), BigDouble(1.0));

    const auto card = [&](const char* id, double granted) {
        auto researcher = researchers->GetResearcher(ItemId(id));
        return std::make_shared<ItemReward>(Balance::ItemQuantity(ItemId(id), researcher->Amount().Value()),
                                            Balance::ItemQuantity(ItemId(id), BigDouble(granted)), cards->Create(researcher),
                                            researcher);
    };
    const auto resource = [](const char* id, double granted) {
        return std::make_shared<ItemReward>(Balance::ItemQuantity(ItemId(id), BigDouble(0.0)),
                                            Balance::ItemQuantity(ItemId(id), BigDouble(granted)));
    };
    Modules::Rewards::ItemRewards summary{resource("crowns", 2500.0), card("rs0001", 3.0), resource("grain", 40.0),
                                          card("rs0002", 1.0), resource("timber", 12.0)};
    Modules::Rewards::RankReward::Researchers unlocked{cards->Create(researchers->GetResearcher(ItemId("rs0001"))),
                                                       cards->Create(researchers->GetResearcher(ItemId("rs0002")))};
    auto queue = std::make_shared<Modules::Rewards::RewardQueue>(Modules::Rewards::RewardQueue{
        std::make_shared<Modules::Rewards::RankReward>(TypedEntities::Level(3), unlocked, nullptr), card("rs0001", 3.0),
        std::make_shared<Modules::Rewards::ChestReward>(ItemId("iron_chest"), summary)});

    RewardScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(RewardScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<RewardScreen>();
    screen.Bind(std::make_shared<RewardScreenModel>(queue, nullptr));
    screen.Show();
    const auto dim = [](std::uint32_t p) { return !Near(p, 0x10131C, 12); };
    // No sprite provider here: the icons come from the icon table directly.
    const auto cardSprites = [&](const std::string& card, const char* portrait, const char* target) {
        scene.Sprite(root, (card + "/Portrait").c_str(), portrait);
        scene.Sprite(root, (card + "/Stat").c_str(), "GenManagerAndSpeedMult");
        scene.Sprite(root, (card + "/Target").c_str(), target);
    };

    // The rank-up: the avatar, the rank's name and the two researchers the next rank unlocks.
    scene.shot.Frames(60);
    ASSERT_TRUE(scene.ui.Get(root, "RankUp/Continue").Owner().ActiveInHierarchy());
    scene.Sprite(root, "RankUp/Avatar", "king_3");
    cardSprites("RankUp/Researchers/Preview0/Card", "rs0001", "field");
    cardSprites("RankUp/Researchers/Preview1/Card", "rs0002", "farmstead");
    scene.shot.Frames(2);
    const auto rank = scene.shot.Capture(App::Testing::Screenshot::Folder() / "reward-rankup.png");
    ASSERT_TRUE(rank->IsLoaded());
    EXPECT_NE(App::Testing::Screenshot::Tree(root).find("text=\"Bailiff\""), std::string::npos);
    EXPECT_GT(Count(*rank, 440, 220, 200, 200, dim), 2000);                                      // the avatar
    EXPECT_TRUE(Near(rank->At(453, 960), 0x9E9E9E, 16)) << std::hex << rank->At(453, 960);   // the second card's frame
    EXPECT_EQ(Count(*rank, 780, 1180, 120, 200, dim), 0);                                        // the empty sixth slot
    scene.ui.Tap(scene.ui.Get(root, "RankUp/Continue"));
    scene.shot.Frames(90);
    ASSERT_TRUE(scene.ui.Get(root, "Item/Continue").Owner().ActiveInHierarchy());
    cardSprites("Item/CardLayout/Card", "rs0001", "field");
    scene.Sprite(root, "Item/CardLayout/Stats/CurrentIcon", "field");
    scene.Sprite(root, "Item/CardLayout/Stats/NextIcon", "field");
    scene.shot.Frames(2);
    const auto item = scene.shot.Capture(App::Testing::Screenshot::Folder() / "reward-card.png");
    ASSERT_TRUE(item->IsLoaded());
    const std::string itemTree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(itemTree.find("text=\"x3\""), std::string::npos) << itemTree;

    // The dim background around everything, the card's grey (common) frame and its inner panel in
    // the middle, the green continue button near the bottom.
    EXPECT_TRUE(Near(item->At(40, 1000), 0x10131C, 10)) << std::hex << item->At(40, 1000);
    EXPECT_TRUE(Near(item->At(355, 700), 0x9E9E9E, 16)) << std::hex << item->At(355, 700);
    EXPECT_TRUE(Near(item->At(540, 1660), 0x4CAF50, 16)) << std::hex << item->At(540, 1660);
    // The rarity ribbon's and the name's texts, the amount under the card: light pixels.
    EXPECT_GT(Count(*item, 340, 160, 400, 80, Light), 100);
    EXPECT_GT(Count(*item, 340, 960, 400, 60, Light), 50);

    // The chest: its two halves and the two opening buttons.
    scene.ui.Tap(scene.ui.Get(root, "Item/Continue"));
    scene.shot.Frames(60);
    ASSERT_TRUE(scene.ui.Get(root, "Chest/OpenFast").Owner().ActiveInHierarchy());
    scene.Sprite(root, "Chest/Top", "iron_chest_top");
    scene.Sprite(root, "Chest/Bottom", "iron_chest_bottom");
    scene.shot.Frames(2);
    const auto chest = scene.shot.Capture(App::Testing::Screenshot::Folder() / "reward-chest.png");
    ASSERT_TRUE(chest->IsLoaded());
    EXPECT_GT(Count(*chest, 440, 620, 200, 140, dim), 2000);  // the upper half
    EXPECT_TRUE(Near(chest->At(350, 1660), 0x4CAF50, 16)) << std::hex << chest->At(350, 1660);
    EXPECT_TRUE(Near(chest->At(350, 1810), 0x3D8BD9, 16)) << std::hex << chest->At(350, 1810);
    scene.ui.Tap(scene.ui.Get(root, "Chest/OpenFast"));
    scene.shot.Frames(90);
    ASSERT_TRUE(scene.ui.Get(root, "Summary/Continue").Owner().ActiveInHierarchy());
    const char* icons[] = {"crowns", nullptr, "grain", nullptr, "timber"};
    for (int i = 0; i < 5; ++i) {
        const std::string cell = "Summary/Cells/Cell" + std::to_string(i);
        if (icons[i]) scene.Sprite(root, (cell + "/Item/Icon").c_str(), icons[i]);
    }
    cardSprites("Summary/Cells/Cell1/Card", "rs0001", "field");
    cardSprites("Summary/Cells/Cell3/Card", "rs0002", "farmstead");
    scene.shot.Frames(2);
    const auto cells = scene.shot.Capture(App::Testing::Screenshot::Folder() / "reward-summary.png");
    ASSERT_TRUE(cells->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"x2,500\""), std::string::npos) << tree;
    // Five cells in three columns (x 220, 540, 860) and two rows (y 660, 1060): the crowns'
    // picture in the first, the second card's grey frame, the sixth place left empty.
    EXPECT_GT(Count(*cells, 140, 550, 160, 160, dim), 2000);
    EXPECT_TRUE(Near(cells->At(438, 630), 0x9E9E9E, 16)) << std::hex << cells->At(438, 630);
    EXPECT_EQ(Count(*cells, 780, 950, 160, 200, dim), 0);
    // The amounts under the cells.
    EXPECT_GT(Count(*cells, 140, 775, 160, 50, Light), 50);
    scene.shot.App().Shutdown();
}

}  // namespace
}  // namespace UI::Screens::RewardScreen
