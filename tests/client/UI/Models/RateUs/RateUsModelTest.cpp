/*
 * Checks that the rating model hands star counts on to its module, and that closing is a separate
 * request to the screen manager.
 */
#include "UI/Models/RateUs/RateUsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeRateUsModule.h"
#include "support/FakeUIManager.h"

namespace UI::Models::RateUs {
namespace {

using Call = Support::FakeUIManager::Call;

TEST(RateUsModelTest, EachRatingPassesUnchangedAndOnlyTheCloseButtonsHide) {
    Platform::Engine::HeadlessApplication app;
    auto& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    auto module = std::make_shared<Support::FakeRateUsModule>();
    auto model = std::make_shared<RateUsModel>(module);
    model->SetManager(ui.Self());

    for (int stars = 1; stars <= 5; ++stars) model->Rate(stars);  // the view passes the stars chosen
    EXPECT_EQ(module->Ratings, (std::vector<int>{1, 2, 3, 4, 5}));
    // Rating alone sends the manager nothing, so the dialog stays open until it is closed.
    EXPECT_TRUE(ui.Calls.empty());

    model->CloseButton();
    // A second press asks again: the model does not remember that it was closed.
    model->CloseButton();
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{"Hide", typeid(RateUsModel)}, {"Hide", typeid(RateUsModel)}}));
}

}  // namespace
}  // namespace UI::Models::RateUs
