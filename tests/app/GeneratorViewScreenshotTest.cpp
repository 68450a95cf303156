// Four generator rows drawn by the SDL layer over the shipped main world, buy amount "max":
// farmstead (locked: it needs 10 fields, 5 are held), field (5000 crowns buy 333; its manager
// owned), the stonecutter made fast
// (a 0.2 s cycle) and the woodcutter with a science reward waiting and too little grain, its price
// tooltip open.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "UI/Screens/ProductionScreen/GeneratorView.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "errors/Error.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::ProductionScreen {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(GeneratorViewTest, Screenshot) {
    App::Testing::ShotScene scene;
    auto provider = std::make_shared<Game::Assets::SpriteProvider>();
    provider->Inject(std::make_shared<App::Testing::NoIndustries>(), std::make_shared<App::Testing::SpriteNames>());
    Game::Assets::IconsManager::InitWithProvider(provider);
    CoreTests::TestWorld world;
    world.balance = CoreTests::ShippedBalance("Balance/main");
    for (auto& row : *world.balance->Generators)
        if (row.Id == ItemId("stonecutter")) row.BaseCompletionTime = TypedEntities::TimeStamp(0.2);
    auto& container = world.Build();
    auto resources = container.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    auto generators = container.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    auto researchers = container.Resolve<GameLogic::Modules::Researchers::IResearchersModule>();
    auto science = container.Resolve<GameLogic::Modules::Science::IScienceCollectModule>();
    auto bus = container.Resolve<Utils::MessageBus::IMessageBus>();
    resources->SetAmount(ItemId("crowns"), BigDouble(5000.0));
    resources->SetAmount(ItemId("grain"), BigDouble(100.0));
    resources->SetAmount(ItemId("stonecutter"), BigDouble(40.0));
    resources->SetAmount(ItemId("woodcutter"), BigDouble(25.0));
    resources->SetAmount(ItemId("field"), BigDouble(5.0));  // the farmstead shows from 1 field, unlocks at 10
    resources->AddAmount(researchers->GetResearcherForItem(ItemId("field"))->Id(), BigDouble(1.0));  // its manager, level 1

    ProductionScreenTemplates::Register(scene.registry);
    PriceTooltipContent::Register(scene.registry);
    Platform::Rx::ReactiveProperty<double> max{1.0};
    std::vector<std::unique_ptr<GeneratorData>> data;
    std::vector<Platform::Ui::RectTransform*> rows;
    const char* ids[] = {"farmstead", "field", "stonecutter", "woodcutter"};
    for (int i = 0; i < 4; ++i) {
        const ItemId id(ids[i]);
        std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> manager;
        try {
            manager = researchers->GetResearcherForItem(id);
        } catch (const Platform::KeyNotFoundError&) {
        }
        data.push_back(std::make_unique<GeneratorData>(ItemId("scrolls"), generators->GetGenerator(id), resources, manager,
                                                       science->GetGeneratorCollector(id), max, nullptr, nullptr, bus));
        auto& root = scene.At(scene.registry.Instantiate(GeneratorView::TemplateName, &scene.canvas), {20.0f, 180.0f + 400.0f * i});
        root.Owner().GetComponent<GeneratorView>()->Init(*data.back());
        rows.push_back(&root);
    }
    ASSERT_TRUE(data[0]->IsVisible().Value());
    ASSERT_FALSE(data[0]->LockedData().IsUnlocked().Value());
    ASSERT_TRUE(data[3]->ControlBlockData().ScienceToCollect().Value().has_value());
    ASSERT_TRUE(generators->GetGenerator(ItemId("stonecutter"))->IsFast().Value());
    scene.shot.Frames(10);
    scene.ui.Tap(scene.ui.Get(*rows[3], "Unlocked/Production/Buy"));  // nothing affordable: the price shows
    scene.shot.Frames(30);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "generator-rows.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(*rows[1]);
    EXPECT_NE(tree.find("text=\"Buy 333 Wheat Field\""), std::string::npos) << tree;

    // Row i spans y 180 + 400 i .. + 280, x 20..1060. The locked row is darker than the others.
    EXPECT_TRUE(Near(picture->At(40, 200), 0x23262E, 8)) << std::hex << picture->At(40, 200);
    EXPECT_TRUE(Near(picture->At(40, 600), 0x2B2F3A, 8)) << std::hex << picture->At(40, 600);
    // Its texts: "Unlock ..." and "Needs 10 ...".
    EXPECT_GT(Count(*picture, 240, 220, 600, 60, Light), 200);
    // The field's buy button is green (can buy), the woodcutter's grey; both carry a light label.
    EXPECT_TRUE(Near(picture->At(330, 790), 0x4CAF50, 16)) << std::hex << picture->At(330, 790);
    EXPECT_TRUE(Near(picture->At(330, 1590), 0x5A6070, 16)) << std::hex << picture->At(330, 1590);
    EXPECT_GT(Count(*picture, 400, 750, 400, 60, Light), 150);
    // The fast stonecutter's bar is full and amber, with no time over it.
    EXPECT_TRUE(Near(picture->At(310, 1108), 0xF0B43C, 30)) << std::hex << picture->At(310, 1108);
    EXPECT_EQ(Count(*picture, 500, 1090, 100, 36, Light), 0);
    // The woodcutter's science button (blue) over its icon's lower part.
    EXPECT_TRUE(Near(picture->At(236, 1508), 0x3F7FD0, 24)) << std::hex << picture->At(236, 1508);
    // Its price tooltip over the cycle bar: the first row's amount light, the grain (short) in red.
    EXPECT_TRUE(Near(picture->At(700, 1420), 0x3D4456, 8)) << std::hex << picture->At(700, 1420);
    EXPECT_GT(Count(*picture, 410, 1480, 200, 50, [](std::uint32_t p) { return Near(p, 0xE0584A, 40); }), 50);
    Game::Assets::IconsManager::Clear();
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
