#pragma once

// BindScreenServices: what the screen models of the benchmarks ask of a world's screen container
// besides the world's modules: a scripted scenario factory and reward presentation, the researcher
// card factory and the dialog factory (over the container itself).

#include <memory>
#include <vector>

#include "../tests/client/support/FakeRewardViewService.h"
#include "../tests/client/support/FakeScenarioFactory.h"
#include "Balance/ResearcherData.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "di/Container.h"

namespace BenchScreens {

inline void BindScreenServices(Platform::Di::Container& screens) {
    screens.BindInstance<Support::FakeScenarioFactory, Modules::Scenarios::IScenarioFactory>(
        std::make_shared<Support::FakeScenarioFactory>());
    screens.BindInstance<Support::FakeRewardViewService, Modules::Rewards::IRewardViewService>(
        std::make_shared<Support::FakeRewardViewService>());
    screens.Bind<UI::Models::Managers::CardDataFactory, UI::Models::Managers::ICardDataFactory>([](Platform::Di::Container& c) {
        return std::make_shared<UI::Models::Managers::CardDataFactory>(c.Resolve<std::vector<Balance::ResearcherData>>());
    });
    screens.Bind<UI::Models::Factories::DynamicModelsFactory>([](Platform::Di::Container& c) {
        return std::make_shared<UI::Models::Factories::DynamicModelsFactory>(c.shared_from_this());
    });
}

}  // namespace BenchScreens
