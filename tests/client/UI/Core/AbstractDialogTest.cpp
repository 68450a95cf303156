/*
 * Tests the life of a dialog from show to hide: the animations at both ends, the close button that
 * goes through the model to the manager, and the blocker that makes the dialog modal. A hide only
 * starts an animation, and the dialog counts as shown until that has ended, so the tests step
 * frames between a request and its result. One fixture uses the Alert dialog and counts events;
 * the other puts an Info dialog over a full-screen Production screen and tries to reach what lies
 * beneath.
 */
#include "UI/Core/AbstractDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialogModel.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
#include "support/FakeUIManager.h"
#include "support/UiRootFixture.h"

namespace UI::Core {
namespace {

using Platform::Ui::RectTransform;
using Support::AlertDialog;
using Support::AlertModel;

class InfoModel final : public AbstractDialogModel {
public:
    // The manager is looked up at each close and may be gone by then, in which case closing does
    // nothing.
    void Close() override {
        if (auto* manager = _uiManager.Get()) manager->Hide<InfoModel>();
    }
};

// A dialog on the stock animations, with a dimmed blocker.
class InfoDialog final : public AbstractDialog<InfoModel> {
public:
    using AbstractDialog::AbstractDialog;

protected:
    void OnBind(const std::shared_ptr<InfoModel>&) override {}
};

// Black with an alpha of 0x99, which is 153 of 255 or 0.6.
constexpr Platform::Ui::Color Dim = Platform::Ui::Color::Rgba(0x00000099);

// "Info" over "Production", a full-screen screen with a buy button and a list.
void RegisterInfoOverProduction(Platform::Ui::TemplateRegistry& registry) {
    registry.Register("Screens", "Production", [](RectTransform& root) {
        root.Stretch().Add<Platform::Ui::Image>();
        // The button spans -300 to -200 from the screen's centre, while Info's panel spans -50 to
        // 650. The panel never lies over it, so a refused tap can only be the blocker's doing.
        auto& buy = RectTransform::Create("Buy", &root).Pin({0.5f, 0.5f}, {0, -250}, {200, 100});
        buy.Add<Platform::Ui::Image>();
        buy.Add<Platform::Ui::Button>();
        auto& list = RectTransform::Create("List", &root).Pin({0.5f, 0}, {0, 0}, {1080, 600});
        list.Add<Platform::Ui::Image>();
        list.Add<Platform::Ui::Mask>();
        auto& content = RectTransform::Create("Content", &list);
        // The content is anchored to the top edge and is 2000 high in a list of 600, which leaves
        // 1400 to scroll; without that excess the wheel would have nothing to move.
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 2000});
        list.Add<Platform::Ui::ScrollRect>(content).SetHorizontal(false);
        root.Add<Support::PlainScreen>();
    });
    registry.Register("Screens", "Info", [](RectTransform& root) {
        auto& panel = RectTransform::Create("Panel", &root).Pin({0.5f, 0.5f}, {0, 300}, {860, 700});
        panel.Add<Platform::Ui::Image>();
        auto& close = RectTransform::Create("Close", &panel).Pin({1, 1}, {-20, -20}, {100, 100});
        close.Add<Platform::Ui::Image>();
        // No animator is among the parts, so the dialog runs on the stock animations. The last
        // test of this file passes one as the fourth part.
        root.Add<InfoDialog>(DialogParts{panel, {&close.Add<Platform::Ui::Button>()}, Dim});
    });
}

class AbstractDialogTest : public Support::UiRootFixture {
protected:
    AbstractDialogTest() {
        // The screens are made first, so that Dialog() finds its instance and the counters start
        // with nothing shown.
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
    // Shown without a bound model. The close button works through the model, so the tap has nobody
    // to ask and the dialog neither closes nor starts to hide.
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
    // The show animation ends in the fourth 0.1 s frame: after three the done hook has not run
    // yet, and one more frame brings it.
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
    // Neither this tap nor the direct Hide after it may start the hide over or reach the model
    // again, hence the single close, callback and hidden event below.
    ui.Tap("UIRoot/Screens/Alert/Close");  // the hide animation is still running
    manager->Hide<AlertModel>();
    ui.Frames(4);
    EXPECT_EQ(model->Closes, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Dialog().HideDone, 1);

    // The same dialog and model are used again, so the state that ignored taps during the hide has
    // to be cleared by the next showing.
    manager->ShowAndBind(model);
    ui.Frames(4);
    ui.Tap("UIRoot/Screens/Alert/Close");
    ui.Frames(4);
    EXPECT_EQ(model->Closes, 2);
    EXPECT_EQ(callbacks, 1);  // the callback was used up by the first close
    EXPECT_EQ(hides, 2);
}

TEST_F(AbstractDialogTest, CloseButtonRunsTheCallbackOnceAndClosesEachTime) {
    // The fake manager records calls and hides nothing, so both closes go through to it. The model
    // does not guard against repeats; only its callback is used up.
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
    // Destruction takes effect with the frame, so the model is asked to close only after the
    // manager has really gone. The close itself still counts.
    ui.Frame();
    model->CloseButton();
    EXPECT_EQ(model->Closes, 3);
}

class ModalDialogTest : public Support::UiRootFixture {
protected:
    ModalDialogTest() {
        // Info and Production must be in the registry before LoadScreens, which makes the screens
        // from it. Production is then shown by name, because the unnamed form would pick another
        // screen of the same model type.
        RegisterInfoOverProduction(registry);
        manager->LoadScreens();
        manager->Show<Support::PlainModel>("Production");
    }
};

TEST_F(ModalDialogTest, TheBlockerTakesTapsAndTheWheelFromWhatLiesBeneathUntilTheDialogHasHidden) {
    manager->ShowAndBind(std::make_shared<InfoModel>());
    ui.Frame();
    EXPECT_EQ(ui.ColorOf("UIRoot/Screens/Info/Blocker"), Dim);
    for (const char* beneath : {"Buy", "List"}) {
        // The driver refuses to tap a covered node and names what covers it. The text is compared
        // in full, so that being covered by the panel, or not being found at all, would fail the
        // test.
        try {
            ui.Tap(beneath);
            ADD_FAILURE() << beneath << " took a tap";
        } catch (const Platform::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("'") + beneath + "' is covered by 'UIRoot/Screens/Info/Blocker'");
        }
    }
    EXPECT_THROW(ui.Wheel("List", -1), Platform::InvalidOperationError);

    ui.Frames(3);  // shown
    ui.Tap("UIRoot/Screens/Info/Panel/Close");
    EXPECT_TRUE(manager->IsShown("Info"));  // hiding: still modal
    EXPECT_THROW(ui.Tap("Buy"), Platform::InvalidOperationError);
    ui.Frames(3);
    EXPECT_FALSE(manager->IsShown("Info"));
    ui.Tap("Buy");
    ui.Wheel("List", -1);
    // Exactly one step: the wheel turn that was refused while the dialog was up has left no
    // movement behind.
    EXPECT_FLOAT_EQ(ui.Get("UIRoot/Screens/Production/List/Content").AnchoredPosition().Y, Platform::Ui::ScrollRect::WheelStep);
}

TEST_F(ModalDialogTest, TheStockAnimationFadesTheDialogAndPopsItsPanelIn) {
    manager->ShowAndBind(std::make_shared<InfoModel>());
    ui.Frame();
    EXPECT_EQ(ui.StateOf("UIRoot/Screens/Info"), "Show");
    auto& panel = ui.Get("UIRoot/Screens/Info/Panel");
    // One frame in, both the panel's scale and the dialog's alpha are still on their way to 1;
    // three frames later they must have landed on it.
    EXPECT_LT(panel.Scale().X, 1.0f);
    EXPECT_LT(ui.Get("UIRoot/Screens/Info").GetCanvasGroup()->Alpha(), 1.0f);
    ui.Frames(3);
    EXPECT_FLOAT_EQ(panel.Scale().X, 1.0f);
    EXPECT_FLOAT_EQ(ui.Get("UIRoot/Screens/Info").GetCanvasGroup()->Alpha(), 1.0f);
}

TEST_F(ModalDialogTest, ADialogWhoseAnimatorLacksShowOrHideFailsWhenItIsMade) {
    for (const char* missing : {"Show", "Hide"}) {
        std::string name = std::string("Without") + missing;
        // The name is captured by value because the registry keeps this function after the loop
        // variable has gone.
        registry.Register("Screens", name, [missing](RectTransform& root) {
            auto controller = std::make_shared<Platform::Ui::AnimatorController>();
            controller->AddState({"Idle", 0.0f, true, 1.0f, {}});
            // Adds just the other one of the two states. When "Show" is missing, for example, the
            // controller holds "Idle" and "Hide", so the error can name no other state.
            controller->AddState({std::string(missing) == "Show" ? "Hide" : "Show", 0.3f, false, 1.0f, {}});
            auto& animator = root.Add<Platform::Ui::Animator>(controller);
            root.Add<InfoDialog>(DialogParts{root, {}, Platform::Ui::Color::Clear(), &animator});
        });
        try {
            // The check happens while the dialog is being made, so the error comes out of
            // Instantiate and not out of a later Show or Hide.
            registry.Instantiate(name, &ui.Get("UIRoot/Screens"));
            ADD_FAILURE() << name << " was made";
        } catch (const Platform::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), "The animator of the screen '" + name + "' has no state '" + missing + "'");
        }
    }
}

}  // namespace
}  // namespace UI::Core
