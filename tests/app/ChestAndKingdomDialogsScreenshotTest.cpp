// The chest and mission info dialog (both forms), the air-drop dialog and the new kingdom dialog
// drawn by the SDL layer over the shipped main world, with the shipped English texts, icons and
// world palette.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Screens/Caravan/CaravanScreen.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoScreen.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTemplates.h"
#include "UI/Screens/NewKingdom/NewKingdomScreen.h"
#include "VisualHelper/VisualHelper.h"
#include "support/FakeCaravanModule.h"
#include "support/FakeCondition.h"
#include "support/FakeMission.h"
#include "support/FakeRankModule.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The stage on which one dialog is drawn: the constructor registers the templates and adds the
// bindings the models need, Shoot draws the dialog, and Has then searches the text tree that Shoot
// left behind. The tests make a new one for each picture, so no dialog or module state carries
// over from one picture to the next.
struct KingdomDialogScene {
    KingdomDialogScene() {
        // The world is chosen before the palette is handed to the caravan screen's registration.
        palette->SetWorld(TypedEntities::WorldId::Main());
        ChestMissionInfo::ChestMissionInfoTemplates::Register(scene.registry);
        Caravan::CaravanScreen::Register(scene.registry, palette);
        NewKingdom::NewKingdomScreen::Register(scene.registry);
        shipped.screens->Bind<Models::Factories::RewardsDataFactory>([](Platform::Di::Container& c) {
            return std::make_shared<Models::Factories::RewardsDataFactory>(c.Resolve<GameLogic::Modules::Researchers::IResearchersModule>());
        });
        // An instance is bound, not a maker, so a test that calls Offer on caravans changes the
        // very object that is resolved through the interface.
        shipped.screens->BindInstance<Support::FakeCaravanModule, GameLogic::Modules::Caravan::ICaravanModule>(caravans);
    }

    // Dialog has to be named by the caller, as no argument mentions it; Model is deduced. The
    // model is bound before the dialog is shown, and the tree is taken after the 40 frames and
    // just before the capture, so the texts and the picture describe the same state.
    template <typename Dialog, typename Model>
    std::unique_ptr<App::Testing::Picture> Shoot(const char* templateName, std::shared_ptr<Model> model, const char* file) {
        root = &scene.registry.Instantiate(templateName, &scene.canvas);
        auto& dialog = *root->Owner().template GetComponent<Dialog>();
        dialog.Bind(std::move(model));
        dialog.Show();
        scene.shot.Frames(40);
        tree = App::Testing::Screenshot::Tree(*root);
        return scene.shot.Capture(App::Testing::Screenshot::Folder() / file);
    }
    Models::Factories::DynamicModelsFactory& Factory() { return *shipped.screens->Resolve<Models::Factories::DynamicModelsFactory>(); }
    // Both quotes are part of the search, so the whole text must match: "120" is not found in a
    // label that reads "1200" or "x120". Before Shoot has run the tree is empty and the answer is
    // false.
    bool Has(const std::string& text) const { return tree.find("text=\"" + text + "\"") != std::string::npos; }

    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    // Members are built in the order they are declared, and this initializer reads
    // scene.resources, so palette must stay below scene.
    std::shared_ptr<::VisualHelper::VisualHelper> palette = ::VisualHelper::VisualHelper::Load(*scene.resources);
    std::shared_ptr<Support::FakeCaravanModule> caravans = std::make_shared<Support::FakeCaravanModule>();
    Platform::Ui::RectTransform* root = nullptr;
    std::string tree;
};

// The tolerance of 40 is wider than the 10 and 20 of the single-point samples, because this serves
// counts over areas of text.
bool Gold(std::uint32_t p) { return Near(p, 0xF2C14E, 40); }

// The same screen is drawn twice, and the model alone decides which form appears. Each form has
// its own block, so the first scene is gone before the second is built.
TEST(ChestMissionInfoScreenTest, Screenshot) {
    {
        KingdomDialogScene shot;
        auto mission = std::make_shared<CoreTests::FakeMission>("m1");
        auto condition = std::make_shared<Support::FakeCondition>(10.0);
        // A count of 3 against the target of 10 gives the text "3 / 10" and keeps the mission
        // open, which is why the claim button is expected in grey. The target is written twice, in
        // the condition and in its data, and the two should stay equal.
        condition->Count.Set(BigDouble(3.0));
        mission->condition = condition;
        mission->conditionData = Balance::ConditionData{Balance::ConditionType::ResourceQuantity, BigDouble(10.0), "timber"};
        mission->reward = {Balance::Rewards::RewardType::Resources, "crowns", BigDouble(250.0)};
        auto model = shot.Factory().GetMissionInfo(mission, [](const auto&) {});
        const auto picture = shot.Shoot<ChestMissionInfo::ChestMissionInfoScreen>(ChestMissionInfo::ChestMissionInfoScreen::TemplateName,
                                                                                  model, "chest-mission-info-mission.png");
        ASSERT_TRUE(picture->IsLoaded());
        EXPECT_TRUE(shot.Has("3 / 10")) << shot.tree;
        EXPECT_TRUE(shot.Has("250")) << shot.tree;
        // The panel (900 x 1400): x 90..990, y 260..1660; the gold header, the grey claim button
        // of a mission still open, the mission block's texts.
        EXPECT_TRUE(Near(picture->At(540, 270), 0x2B3145, 10)) << std::hex << picture->At(540, 270);
        EXPECT_GT(Count(*picture, 160, 510, 760, 90, Gold), 300);
        // The chest form is sampled at this same point, so the colour tells the two buttons apart:
        // 0x6B7080 here, 0x3FA34D there.
        EXPECT_TRUE(Near(picture->At(340, 1545), 0x6B7080, 20)) << std::hex << picture->At(340, 1545);
        EXPECT_GT(Count(*picture, 310, 1480, 460, 130, Light), 200);
        EXPECT_GT(Count(*picture, 260, 1280, 640, 150, Light), 300);
    }
    {
        KingdomDialogScene shot;
        auto model = shot.Factory().CreateChestInfo(ItemId("iron_chest"),
                                                    TypedEntities::Price(Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(120.0))),
                                                    [] {});
        const auto picture = shot.Shoot<ChestMissionInfo::ChestMissionInfoScreen>(ChestMissionInfo::ChestMissionInfoScreen::TemplateName,
                                                                                  model, "chest-mission-info-chest.png");
        ASSERT_TRUE(picture->IsLoaded());
        EXPECT_TRUE(shot.Has("Iron Chest")) << shot.tree;
        EXPECT_TRUE(shot.Has("120")) << shot.tree;
        EXPECT_GT(Count(*picture, 160, 510, 760, 90, Gold), 300);
        // The green purchase button where the claim button would be; the rows of the contents.
        EXPECT_TRUE(Near(picture->At(340, 1545), 0x3FA34D, 20)) << std::hex << picture->At(340, 1545);
        EXPECT_GT(Count(*picture, 130, 690, 820, 380, Light), 500);
    }
}

TEST(CaravanScreenTest, Screenshot) {
    KingdomDialogScene shot;
    // The offer is in the fake before the factory builds the model. The null check then ends the
    // test before an absent model could reach Bind.
    shot.caravans->Offer("crowns", 15000.0, true);
    auto model = shot.Factory().CreateCaravanModel();
    ASSERT_NE(model, nullptr);
    const auto picture = shot.Shoot<Caravan::CaravanScreen>(Caravan::CaravanScreen::TemplateName, model, "caravan-ad.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(shot.Has("A caravan has arrived! Watch a story to take its goods.")) << shot.tree;
    EXPECT_TRUE(shot.Has("Watch and take")) << shot.tree;
    // The panel (860 x 1000): x 110..970, y 460..1460; the gold title, the reward in the palette's
    // crowns colour, the blue ad look of the take button.
    EXPECT_TRUE(Near(picture->At(540, 470), 0x2B3145, 10)) << std::hex << picture->At(540, 470);
    EXPECT_GT(Count(*picture, 240, 500, 600, 100, Gold), 300);
    // The reward is counted with the title's test for gold, so this check also needs the palette's
    // crowns colour to lie within 40 of 0xF2C14E.
    EXPECT_GT(Count(*picture, 190, 910, 700, 100, Gold), 300);
    EXPECT_TRUE(Near(picture->At(330, 1330), 0x3D8BD9, 20)) << std::hex << picture->At(330, 1330);
    EXPECT_GT(Count(*picture, 280, 1260, 520, 140, Light), 200);
}

TEST(NewKingdomScreenTest, Screenshot) {
    KingdomDialogScene shot;
    // This model is put together by hand: the rank and the reward view are fakes, while the gacha
    // module and the rewards factory come from the shipped world, where the chest id of the reward
    // must be known.
    auto rank = std::make_shared<CoreTests::FakeRankModule>();
    rank->SetReward({Balance::Rewards::RewardType::Gacha, "iron_chest", BigDouble(1.0)});
    auto model = std::make_shared<NewKingdom::NewKingdomModel>(shot.shipped.screens->Resolve<GameLogic::Modules::Gacha::IGachaModule>(), rank,
                                                               shot.shipped.screens->Resolve<Models::Factories::RewardsDataFactory>(),
                                                               std::make_shared<Support::FakeRewardViewService>());
    const auto picture = shot.Shoot<NewKingdom::NewKingdomScreen>(NewKingdom::NewKingdomScreen::TemplateName, model, "new-kingdom.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(shot.Has("A new kingdom")) << shot.tree;
    EXPECT_TRUE(shot.Has("Onward")) << shot.tree;
    // The panel (900 x 1100): x 90..990, y 410..1510; the gold title, the rows, the green button.
    EXPECT_TRUE(Near(picture->At(540, 420), 0x2B3145, 10)) << std::hex << picture->At(540, 420);
    EXPECT_GT(Count(*picture, 160, 450, 780, 100, Gold), 300);
    EXPECT_GT(Count(*picture, 140, 700, 800, 150, Light), 300);
    // A point on the button's fill, 240 pixels in from the panel's left edge and 140 above its
    // bottom.
    EXPECT_TRUE(Near(picture->At(330, 1370), 0x3FA34D, 20)) << std::hex << picture->At(330, 1370);
}

}  // namespace
}  // namespace UI::Screens
