/*
 * Checks the logic behind a generator's row: the control block's state and the card data beside
 * it. The state is worked out from two sources, the generator's production cycle and the reward
 * held by a science collector, and the reward takes precedence. The first test runs the generators
 * module on a clock moved by hand, the second uses a prepared world, and both have a fake
 * collector in place of real science.
 */
#include "UI/Screens/ProductionScreen/GeneratorControlBlock.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/GeneratorCardData.h"
#include "UI/Screens/ProductionScreen/GeneratorData.h"
#include "support/FakeScienceCollectors.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

using FakeCollector = Support::FakeScienceCollector;

// farm1 is made manual here (the fixture's generators are automated); its cycle is 2 s.
TEST(GeneratorControlBlockTest, ScienceWinsOverARunningCycleAndAnAutomatedGeneratorIsLeftAlone) {
    CoreTests::TestWorld core;
    // Rows are added and farm1 is switched to manual before Build, so that the generators resolved
    // afterwards see the changed balance.
    Support::ScreenTestWorld::AddProduction(*core.balance);
    for (auto& row : *core.balance->Generators)
        if (row.Id == ItemId("farm1")) row.GeneratorType = Balance::GeneratorType::Manual;
    auto& container = core.Build();
    core.world->Start();  // the modules follow the frames
    auto generators = container.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    // Turns seconds into frames of 0.1 s: wait(2.5) runs 25. The clock moves by 1'000'000 ticks of
    // 100 ns, the same 0.1 s, ahead of the updater, so a frame sees the new time.
    const auto wait = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) {
            core.clock->Advance(Platform::TimeSpan(1'000'000));
            core.updater.Frame(0.1f);
        }
    };
    container.Resolve<GameLogic::Modules::Resource::IResourceModule>()->SetAmount(ItemId("farm1"), BigDouble(1.0));
    FakeCollector collector;
    auto farm1 = generators->GetGenerator(ItemId("farm1"));
    ASSERT_FALSE(farm1->IsAutomated());
    GeneratorControlBlock block(ItemId("cash"), farm1, collector);
    EXPECT_EQ(block.State().Value(), ControlState::Normal);
    EXPECT_EQ(block.ProductionTime().Value(), TypedEntities::TimeStamp(2.0));

    block.StartProduce();
    EXPECT_EQ(block.State().Value(), ControlState::Produce);
    // The cycle is still running here, but a waiting reward hides it. Collecting shows Produce
    // again, so the cycle was not stopped.
    collector.reward.Set(Balance::ItemQuantity(ItemId("cash"), BigDouble(7.0)));
    EXPECT_EQ(block.State().Value(), ControlState::Science);
    EXPECT_EQ(block.ScienceToCollect().Value(), std::optional<BigDouble>(BigDouble(7.0)));
    block.CollectScience();
    EXPECT_EQ(collector.collected, 1);
    EXPECT_EQ(block.State().Value(), ControlState::Produce);
    EXPECT_FALSE(block.ScienceToCollect().Value().has_value());
    // Half a second more than the 2 s cycle, so it ends and the block falls back to Normal.
    wait(2.5);
    EXPECT_EQ(block.State().Value(), ControlState::Normal);

    // An automated generator's cycles run by themselves; a tap starts nothing new.
    auto farm2 = generators->GetGenerator(ItemId("farm2"));
    ASSERT_TRUE(farm2->IsAutomated());
    wait(0.5);
    GeneratorControlBlock automated(ItemId("cash"), farm2, collector);
    // A restarted cycle would end at another time, so an unchanged end shows that the tap did
    // nothing.
    const auto end = farm2->Status().EndTime().Value();
    automated.StartProduce();
    EXPECT_EQ(farm2->Status().EndTime().Value(), end);
}

// The card follows the manager's level and calls its action with the generator's id; a generator
// without a manager has no card.
TEST(GeneratorControlBlockTest, TheRowDataHasACardOnlyWithAManagerAndItsActionNamesTheGenerator) {
    Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production);
    FakeCollector collector;
    Platform::Rx::ReactiveProperty<double> multiplier{0.0};
    std::vector<std::string> opened;
    auto bus = world.Resolve<Utils::MessageBus::IMessageBus>();
    GeneratorData data(ItemId("cash"), world.Generator("farm3"), world.Resources(), world.Researcher("m_farm3"), collector,
                       multiplier, [&](const ItemId& id) { opened.push_back(id.ToString()); }, {}, bus);
    ASSERT_NE(data.CardData(), nullptr);
    // The card is there before it is owned; reaching level 1 makes it owned, with no frame
    // stepped.
    EXPECT_FALSE(data.CardData()->IsOwned().Value());
    world.RaiseTo("m_farm3", 1);
    EXPECT_TRUE(data.CardData()->IsOwned().Value());
    data.CardData()->OpenCardInfo();
    // The action gets farm3, the generator, and not m_farm3, the manager on the card.
    EXPECT_EQ(opened, std::vector<std::string>{"farm3"});
    EXPECT_EQ(data.LockedData().SelfResource(), ItemId("farm3"));

    // A null researcher means no manager. CardData is then null, so code that uses it must test
    // for that first.
    GeneratorData unmanaged(ItemId("cash"), world.Generator("farm4"), world.Resources(), nullptr, collector, multiplier, {},
                            {}, bus);
    EXPECT_EQ(unmanaged.CardData(), nullptr);
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
