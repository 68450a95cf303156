/*
 * Checks the alert's data and the model that serves it. The data turns its different constructor
 * forms into one ordered button list, and the model closes the alert through a UI manager that
 * records its calls.
 */
#include "UI/Models/Alert/AlertModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Models/Alert/AlertData.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeUIManager.h"

namespace UI::Models::Alert {
namespace {

using Call = Support::FakeUIManager::Call;

TEST(AlertModelTest, TheDataFormsListTheirButtonsInOrder) {
    std::vector<std::string> pressed;
    // Builds an action that appends its own name to the shared list, so the list shows which
    // buttons ran and in what order.
    auto press = [&](const char* name) { return [&pressed, name] { pressed.emplace_back(name); }; };

    AlertData both("Sure?", {"OK", press("ok")}, {"Cancel", press("cancel")});
    ASSERT_EQ(both.Buttons().size(), 2U);
    EXPECT_EQ(both.Message(), "Sure?");
    EXPECT_EQ(both.Buttons()[0].Kind, AlertBtn::Green);
    EXPECT_EQ(both.Buttons()[0].Label, "OK");
    EXPECT_EQ(both.Buttons()[1].Kind, AlertBtn::Red);
    EXPECT_EQ(both.Buttons()[1].Label, "Cancel");
    // Pressed in reverse order, so swapped actions would show up in the list.
    both.Buttons()[1].Action();
    both.Buttons()[0].Action();
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "ok"}));

    AlertData one("Done", {"OK", press("ok")});
    ASSERT_EQ(one.Buttons().size(), 1U);
    EXPECT_EQ(one.Buttons()[0].Kind, AlertBtn::Green);

    // A given list keeps its kinds and order as they are. The null actions do no harm here because
    // these buttons are not pressed.
    AlertData listed("Pick", {{AlertBtn::Gray, "a", nullptr}, {AlertBtn::Yellow, "b", nullptr}, {AlertBtn::Invisible, "c", nullptr}});
    ASSERT_EQ(listed.Buttons().size(), 3U);
    EXPECT_EQ(listed.Buttons()[0].Kind, AlertBtn::Gray);
    EXPECT_EQ(listed.Buttons()[2].Label, "c");
}

TEST(AlertModelTest, CloseButtonRunsTheCloseActionOnceAndHidesEachTime) {
    Platform::Engine::HeadlessApplication app;
    auto& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    auto model = std::make_shared<AlertModel>(std::make_shared<AlertData>("Sure?", AlertData::Choice{"OK", nullptr}));
    model->SetManager(ui.Self());
    int closes = 0;
    model->SetCloseCallback([&] { ++closes; });

    model->CloseButton();
    // The second press leaves the count at 1 but still asks the manager to hide, giving two Hide
    // calls.
    model->CloseButton();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{"Hide", typeid(AlertModel)}, {"Hide", typeid(AlertModel)}}));
    EXPECT_EQ(model->Data().Message(), "Sure?");
}

TEST(AlertModelTest, AModelWithoutDataIsRefused) {
    // Refusing null at construction means that an existing model has data to return.
    EXPECT_THROW(AlertModel(nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace UI::Models::Alert
