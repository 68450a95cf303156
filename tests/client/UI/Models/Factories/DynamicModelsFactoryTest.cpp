/*
 * Checks how the factory turns a container into dialog models: every call resolves the services
 * anew and returns a separate model with separate data. Services are looked up in the call and not
 * in the constructor, so a factory over an unusable container can be built and fails only when
 * used. The caller has to keep the container alive.
 */
#include "UI/Models/Factories/DynamicModelsFactory.h"

#include <gtest/gtest.h>

#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/ChestInfo/ChestInfoWorld.h"
#include "di/ResolutionError.h"
#include "errors/Error.h"

namespace UI::Models::Factories {
namespace {

using Balance::Rewards::RewardType;

TEST(DynamicModelsFactoryTest, EachCallMakesANewModelFromTheContainersServices) {
    Support::ChestInfoWorld world;
    world.gacha->Chests[TypedEntities::ItemId("chest_a")] = {{Support::ChestInfoWorld::Resource("gold", 5.0)}, {}};
    DynamicModelsFactory factory(world.container);

    // Both calls get the same mission, so different results can come only from the factory making
    // a new model each time.
    auto mission = Support::ChestInfoWorld::Mission(RewardType::Gacha, "chest_a");
    auto first = factory.GetMissionInfo(mission, nullptr);
    auto second = factory.GetMissionInfo(mission, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Data(), second->Data());
    // The content comes from the container's gacha module.
    ASSERT_EQ(first->Data()->ChestContent().Rewards().size(), 1U);
    EXPECT_EQ(first->Data()->ChestContent().Rewards()[0]->Icon(), "item:gold");

    auto chest = factory.CreateChestInfo(TypedEntities::ItemId("chest_a"), TypedEntities::Price(), nullptr);
    EXPECT_NE(chest->Data()->PurchaseBtnData(), nullptr);
    EXPECT_EQ(chest->Data()->MissionData(), nullptr);
}

TEST(DynamicModelsFactoryTest, AMissingServiceOrContainerFailsTheCall) {
    Support::ChestInfoWorld world;
    auto empty = std::make_shared<Platform::Di::Container>();
    // The local variable keeps this container alive, so what fails is the lookup of a service that
    // was never bound.
    DynamicModelsFactory unbound(empty);
    EXPECT_THROW(unbound.GetMissionInfo(Support::ChestInfoWorld::Mission(RewardType::Resources, "gold"), nullptr),
                 Platform::Di::ResolutionError);

    // The temporary pointer was the sole owner. The factory does not extend the container's life,
    // and a call after its end raises a different error from an unbound service.
    DynamicModelsFactory orphan(std::make_shared<Platform::Di::Container>());  // the container is gone at once
    EXPECT_THROW(orphan.CreateChestInfo(TypedEntities::ItemId("chest_a"), TypedEntities::Price(), nullptr),
                 Platform::InvalidOperationError);
}

}  // namespace
}  // namespace UI::Models::Factories
