#include "UI/Core/AbstractDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialogModel.h"
#include "engine/GameObject.h"
#include "support/FakeUIManager.h"
#include "support/UiRootFixture.h"

namespace UI::Core {
namespace {

using Support::AlertDialog;
using Support::AlertModel;

class AbstractDialogTest : public Support::UiRootFixture {
protected:
    AbstractDialogTest() {
        manager->LoadScreens();
        hidden = manager->ScreenHidden().Subscribe([this](std::type_index) { ++hides; });
        model->SetCloseCallback([this] { ++callbacks; });
    }

    AlertDialog& Dialog() { return Screen<AlertDialog>("Alert"); }
    std::shared_ptr<AlertModel> model = std::make_shared<AlertModel>();
    Platform::Rx::Subscription hidden;
    int hides = 0;
    int callbacks = 0;
};

TEST_F(AbstractDialogTest, ACloseTapBeforeAnyModelDoesNothing) {
    Dialog().Show();
    ui.Frames(4);
    ui.Tap("UIRoot/Screens/Alert/Close");
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_FALSE(Dialog().IsHiding());
}

TEST_F(AbstractDialogTest, ShowAndHideEndWithTheirAnimations) {
    manager->ShowAndBind(model);
    EXPECT_EQ(Dialog().Binds, 1);
    EXPECT_TRUE(Dialog().IsShown());
    ui.Frames(3);
    EXPECT_EQ(Dialog().ShowDone, 0);
    ui.Frame();
    EXPECT_EQ(Dialog().ShowDone, 1);

    manager->Hide<AlertModel>();
    EXPECT_TRUE(Dialog().IsShown());  // until the hide animation has ended
    EXPECT_TRUE(Dialog().IsHiding());
    ui.Frames(4);
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(Dialog().HideDone, 1);
    EXPECT_FALSE(Dialog().Owner().ActiveSelf());
    EXPECT_EQ(hides, 1);
}

TEST_F(AbstractDialogTest, TapsDuringTheHideActOnceAndTheNextShowingClosesAgain) {
    manager->ShowAndBind(model);
    ui.Frames(4);
    ui.Tap("UIRoot/Screens/Alert/Close");
    EXPECT_TRUE(Dialog().IsHiding());
    ui.Tap("UIRoot/Screens/Alert/Close");  // the hide animation is still running
    manager->Hide<AlertModel>();
    ui.Frames(4);
    EXPECT_EQ(model->Closes, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Dialog().HideDone, 1);

    manager->ShowAndBind(model);
    ui.Frames(4);
    ui.Tap("UIRoot/Screens/Alert/Close");
    ui.Frames(4);
    EXPECT_EQ(model->Closes, 2);
    EXPECT_EQ(callbacks, 1);  // the callback was used up by the first close
    EXPECT_EQ(hides, 2);
}

TEST_F(AbstractDialogTest, CloseButtonRunsTheCallbackOnceAndClosesEachTime) {
    auto& fake = ui.CreateCanvas("Fake").Add<Support::FakeUIManager>();
    model->SetManager(fake.Self());
    model->CloseButton();
    model->CloseButton();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(model->Closes, 2);
    using Call = Support::FakeUIManager::Call;
    EXPECT_EQ(fake.Calls, (std::vector<Call>{{"Hide", typeid(AlertModel)}, {"Hide", typeid(AlertModel)}}));

    // A manager that is gone is not reached.
    fake.Owner().Destroy();
    ui.Frame();
    model->CloseButton();
    EXPECT_EQ(model->Closes, 3);
}

}  // namespace
}  // namespace UI::Core
