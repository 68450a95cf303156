/*
 * Tests how the manager connects model types, named screens and events. Screens are made from the
 * registry in name order, and a call without a name reaches the first screen that serves the model
 * type. Bind remembers a model for later showings, while ShowAndBind hands one over for that
 * showing only. The fixture turns each shown and hidden event into a line of text, so the tests
 * compare whole sequences, and reads the draw order from the children of the screens' node.
 */
#include "UI/Core/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "log/EngineLog.h"
#include "log/Log.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "support/UiRootFixture.h"

namespace UI::Core {
namespace {

using Support::AlertDialog;
using Support::AlertModel;
using Support::DerivedShopModel;
using Support::PlainModel;
using Support::ShopModel;
using Support::ShopScreen;

// Derives from a model that has screens but has none of its own, which shows that screens are
// matched by exact type.
class UnservedModel final : public Support::ShopModel {};

class UIManagerTest : public Support::UiRootFixture {
protected:
    UIManagerTest() {
        // Loading comes before the subscriptions, so the event list starts empty whatever happens
        // during the load.
        manager->LoadScreens();
        subscriptions += manager->ScreenShown().Subscribe([this](std::type_index type, std::shared_ptr<IUIModel> model) {
            std::string line = Name(type);
            line += " shown, model ";
            if (model) {
                const IUIModel& shown = *model;
                // typeid on a reference gives the type of the object itself, so a derived model
                // handed over as its base is written down by its own name.
                line += Name(typeid(shown));
            } else {
                line += "none";
            }
            events.push_back(line);
        });
        subscriptions += manager->ScreenHidden().Subscribe([this](std::type_index type) { events.push_back(Name(type) + " hidden"); });
    }

    static std::string Name(std::type_index type) {
        if (type == typeid(ShopModel)) return "Shop";
        if (type == typeid(DerivedShopModel)) return "DerivedShop";
        if (type == typeid(PlainModel)) return "Plain";
        if (type == typeid(AlertModel)) return "Alert";
        return "Unserved";
    }

    bool Active(const char* name) const { return ui.Get(name).Owner().ActiveSelf(); }
    // The order of the children is the draw order: a later name lies on top of an earlier one.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (auto* child : ui.Get("UIRoot/Screens").Children()) names.push_back(child->Name());
        return names;
    }

    std::vector<std::string> events;
    Platform::Rx::DisposableList subscriptions;
};

TEST_F(UIManagerTest, LoadScreensMakesTheScreensInNameOrderWakesThemAndHidesThem) {
    EXPECT_EQ(crash->Breadcrumbs, (std::vector<std::string>{"Load screens", "Load screens done"}));
    // Made in name order (ShopA is the first of its type), drawn with the dialog above the screens.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Plain", "ShopA", "ShopB", "Alert"}));
    EXPECT_TRUE(Screen<ShopScreen>("ShopA").Woke);
    EXPECT_TRUE(Screen<ShopScreen>("ShopB").Woke);
    for (const char* name : {"Alert", "Plain", "ShopA", "ShopB"}) EXPECT_FALSE(Active(name)) << name;
    // With an empty list this asks that no screen at all be shown.
    EXPECT_TRUE(manager->IsShownOnly({}));
    EXPECT_EQ(manager->GetScreenInstance<ShopScreen>(), &Screen<ShopScreen>("ShopA"));
    EXPECT_EQ(manager->GetScreenInstance<AlertDialog>(), &Screen<AlertDialog>("Alert"));
}

TEST_F(UIManagerTest, BindAndShowReachTheFirstScreenOfTheTypeAndTheNamedFormsReachEach) {
    auto bound = std::make_shared<ShopModel>();
    manager->Bind(bound);
    EXPECT_EQ(Screen<ShopScreen>("ShopA").Bound, (std::vector<std::shared_ptr<ShopModel>>{bound}));
    EXPECT_EQ(bound->Manager(), manager);
    // Bind gives the model its screen and its manager but shows nothing, so there is neither an
    // event nor an active screen.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Active("ShopA"));

    auto other = std::make_shared<ShopModel>();
    manager->ShowAndBind(other, "ShopB");
    EXPECT_EQ(Screen<ShopScreen>("ShopB").Bound, (std::vector<std::shared_ptr<ShopModel>>{other}));
    EXPECT_TRUE(Active("ShopB"));
    EXPECT_FALSE(Active("ShopA"));
    EXPECT_EQ(manager->GetModel<ShopModel>(), bound);  // ShowAndBind does not remember its model

    manager->Show<ShopModel>();
    EXPECT_TRUE(Active("ShopA"));
    // ShopB is up already, yet showing it again raises the event again. This is the third one,
    // after ShowAndBind on ShopB and the unnamed Show on ShopA.
    manager->Show<ShopModel>("ShopB");
    EXPECT_EQ(events, (std::vector<std::string>{"Shop shown, model Shop", "Shop shown, model Shop", "Shop shown, model Shop"}));
    EXPECT_TRUE(manager->IsShownOnly({"ShopA", "ShopB"}));
}

TEST_F(UIManagerTest, ModelsAreFoundByTheirExactTypeButShowPassesASubclass) {
    manager->Show<ShopModel>();  // only ever shown: no model
    auto derived = std::make_shared<DerivedShopModel>();
    // The template argument picks the screen that serves ShopModel, while the model is remembered
    // under its real type. Asking for ShopModel therefore finds nothing, but a showing still
    // passes the derived model, since it is a ShopModel too.
    manager->Bind<ShopModel>(derived);
    manager->Show<ShopModel>();
    EXPECT_EQ(events, (std::vector<std::string>{"Shop shown, model none", "Shop shown, model DerivedShop"}));
    EXPECT_EQ(manager->GetModel<ShopModel>(), nullptr);
    EXPECT_EQ(manager->GetModel<DerivedShopModel>(), derived);
    // A screen serves its model type only: none serves the subclass.
    EXPECT_FALSE(manager->IsShown<DerivedShopModel>());
}

TEST_F(UIManagerTest, HideHidesEachShownScreenOfTheTypeAndRaisesOnlyForThoseItHid) {
    manager->Show<ShopModel>("ShopA");
    manager->Show<ShopModel>("ShopB");
    manager->Show<PlainModel>();
    events.clear();
    manager->Hide<ShopModel>();
    EXPECT_EQ(events, (std::vector<std::string>{"Shop hidden", "Shop hidden"}));
    EXPECT_TRUE(manager->IsShownOnly({"Plain"}));
    // Nothing of this type is shown any more, so a second hide raises no event and the count stays
    // at two.
    manager->Hide<ShopModel>();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UIManagerTest, EventsComeAfterTheScreenChanged) {
    std::vector<bool> seen;
    // The handlers ask the manager for the state at the moment of the event: true on showing and
    // false on hiding mean that the screen had changed before the event was raised.
    auto shown = manager->ScreenShown().Subscribe(
        [&](std::type_index, std::shared_ptr<IUIModel>) { seen.push_back(manager->IsShown<PlainModel>()); });
    auto hidden = manager->ScreenHidden().Subscribe([&](std::type_index) { seen.push_back(manager->IsShown<PlainModel>()); });
    manager->ShowAndBind(std::make_shared<PlainModel>());
    manager->Hide<PlainModel>();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UIManagerTest, AModelTypeWithoutAScreenIsLoggedAndChangesNothing) {
    Platform::ScopedLogCapture log;
    auto model = std::make_shared<UnservedModel>();
    manager->Bind(model);
    manager->ShowAndBind(model);
    // ShopA exists but serves ShopModel. Naming it does not let a derived model through, so this
    // call is logged like the two before it.
    manager->ShowAndBind(model, "ShopA");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].Text, "No screen for UI::Core::(anonymous namespace)::UnservedModel found");
    // A model that found no screen is neither remembered nor given a manager.
    EXPECT_EQ(manager->GetModel<UnservedModel>(), nullptr);
    EXPECT_FALSE(model->Manager());
    EXPECT_TRUE(events.empty());

    // Show raises its event even when no screen serves the type. Hide raises one for each screen
    // it hid, here none, so a single line is left.
    manager->Show<UnservedModel>();  // still raised
    manager->Hide<UnservedModel>();
    EXPECT_EQ(events, (std::vector<std::string>{"Unserved shown, model none"}));
    EXPECT_FALSE(manager->IsShown<UnservedModel>());
    EXPECT_FALSE(manager->IsShown("NoSuchScreen"));
    // A null model is a caller's error and throws, unlike a missing screen, which is only logged.
    EXPECT_THROW(manager->Bind(std::shared_ptr<ShopModel>()), Platform::ArgumentNullError);
}

TEST_F(UIManagerTest, IsShownOnlyWantsExactlyTheNamedScreensShown) {
    manager->Show<ShopModel>("ShopA");
    manager->Show<ShopModel>("ShopB");
    EXPECT_TRUE(manager->IsShownOnly({"ShopA", "ShopB"}));
    manager->Show<PlainModel>();  // a third one shown
    EXPECT_FALSE(manager->IsShownOnly({"ShopA", "ShopB"}));
    manager->Hide<PlainModel>();
    // Hidden on the screen itself, not through the manager: the answer comes from the screens'
    // real state and not from a record of the manager's calls.
    Screen<ShopScreen>("ShopB").Hide();  // one of the two hidden
    EXPECT_FALSE(manager->IsShownOnly({"ShopA", "ShopB"}));
    // A name without a loaded screen does not count against the answer; ShopA is the only screen
    // shown.
    EXPECT_TRUE(manager->IsShownOnly({"ShopA", "NotLoaded"}));
}

TEST_F(UIManagerTest, ClearScreensForgetsModelsAndScreensWhichOwnedTheirModels) {
    auto model = std::make_shared<ShopModel>();
    std::weak_ptr<ShopModel> weak = model;
    manager->Bind(model);
    manager->Show<ShopModel>();
    // The test gives up its own reference, so from here on the model lives only through the screen
    // and the manager.
    model.reset();
    EXPECT_FALSE(weak.expired());  // the screen keeps it

    // The manager forgets models and screens at once, but the screen objects go with the next
    // frame. That is why the weak pointer and the child count are checked only after it.
    manager->ClearScreens();
    EXPECT_EQ(manager->GetModel<ShopModel>(), nullptr);
    for (const char* name : {"Alert", "Plain", "ShopA", "ShopB"}) EXPECT_FALSE(manager->IsShown(name)) << name;
    EXPECT_EQ(manager->ScreenCount(), 0u);
    ui.Frame();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ui.Get("UIRoot/Screens").ChildCount(), 0u);

    manager->LoadScreens();  // the next world
    EXPECT_EQ(manager->ScreenCount(), 4u);
}

class FakeNetErrorDialog final : public INetErrorDialog {
public:
    // Keeps the function instead of running it, so that the test can press the button itself.
    void Show(std::function<void()> onButton) override { OnButton = std::move(onButton); }
    std::function<void()> OnButton;
};

TEST_F(UIManagerTest, TheNetworkErrorGoesToTheDialogInTheSlot) {
    Platform::ScopedEngineLogCapture log;
    // The fixture's root was made without a network error dialog, so the request is logged and
    // otherwise has no effect.
    manager->ShowNetworkError([] {});
    EXPECT_TRUE(log.Contains("No network error dialog to show"));

    FakeNetErrorDialog dialog;
    Platform::Ui::TemplateRegistry withDialog;
    Platform::Ui::RectTransform* slot = nullptr;
    // A second root with its own registry, whose third part is a function that makes the dialog.
    // It gets the node reserved for the dialog, which the test keeps to check its name.
    UIRoot::Register(withDialog, {nullptr, {}, [&](Platform::Ui::RectTransform& node) -> INetErrorDialog& {
                                      slot = &node;
                                      return dialog;
                                  }});
    auto& second = withDialog.Instantiate<UIManager>(UIRoot::Name, nullptr);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Name(), "NetworkError");
    int restarts = 0;
    second.ShowNetworkError([&] { ++restarts; });
    ASSERT_TRUE(dialog.OnButton);
    dialog.OnButton();
    EXPECT_EQ(restarts, 1);
}

TEST_F(UIManagerTest, ScreensAreDrawnInTheirLayersAndAShownScreenComesToTheFrontOfItsLayer) {
    // A full-screen screen whose name sorts after the dialog's, and a tutorial overlay.
    registry.Register("Screens", "Production", [](Platform::Ui::RectTransform& root) {
        root.Stretch().Add<Platform::Ui::Image>();
        root.Add<Support::PlainScreen>();
    });
    registry.Register(
        "Screens", "Tutorial",
        [](Platform::Ui::RectTransform& root) {
            root.Pin({0.5f, 0}, {0, 200}, {800, 200}).Add<Platform::Ui::Image>();
            root.Add<Support::PlainScreen>();
        },
        Platform::Ui::Layer::Overlay);
    // The fixture loaded its screens before these two were registered, so they are cleared and
    // loaded again. The frame between lets the old nodes go; otherwise they would still stand
    // among the children.
    manager->ClearScreens();
    ui.Frame();
    manager->LoadScreens();
    // Names are sorted within a layer and the layers are stacked: Alert sorts first of all but is
    // drawn above the plain screens, and Tutorial lies over both.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Plain", "Production", "ShopA", "ShopB", "Alert", "Tutorial"}));

    manager->Show<PlainModel>("Production");
    manager->ShowAndBind(std::make_shared<AlertModel>());
    manager->Show<PlainModel>("Tutorial");
    ui.Frames(4);
    ui.Tap("UIRoot/Screens/Alert/Close");  // above the screen, below the overlay
    ui.Frames(4);
    EXPECT_FALSE(manager->IsShown("Alert"));
    // Production moved behind ShopB, to the end of its own layer, and no further: Alert and
    // Tutorial are still above it.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Plain", "ShopA", "ShopB", "Production", "Alert", "Tutorial"}));
    manager->Show<ShopModel>();
    manager->Show<PlainModel>();
    // ShopA goes to the end first, giving Plain, ShopB, Production, ShopA; then Plain follows it.
    // Without a name the call reaches Plain, the first in name order of the three screens that
    // serve this model type.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"ShopB", "Production", "ShopA", "Plain", "Alert", "Tutorial"}));
}

}  // namespace
}  // namespace UI::Core
