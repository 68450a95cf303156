/*
 * Drives the cheat screen through its widgets over a real container. The constructor builds the
 * world, gives the model a sub-container, registers and instantiates the screen, then binds the
 * model, so each test starts with its rows in place. Taps and edits go into a row's CheatWidget,
 * which keeps one optional argument per parameter; a tap on "Use" runs the command, and the
 * outcome is read back from the modules or from the screen's "Error" text. The conversion test
 * needs no row, as it calls CheatWidget's static functions with a table of texts.
 */
#include "Cheats/CheatWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Cheats/CheatScreen.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "support/FakeUIManager.h"
#include "support/TestWorld.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Cheats {
namespace {

using Type = CheatParameterType;
using Platform::Ui::RectTransform;

// The cheat screen on a canvas, bound to a model over the test world's container.
class CheatWidgetTest : public testing::Test {
protected:
    // The order matters: the sub-container comes from the built world, the model needs that
    // container, and the template has to be registered before Instantiate can find it by name.
    // Bind comes last because it makes the rows from the model's commands.
    CheatWidgetTest() {
        world.Build();
        screens = world.world->Container()->CreateSubContainer();
        model = std::make_shared<CheatScreenModel>(screens);
        model->SetManager(manager.Self());
        CheatScreen::Register(registry);
        screen = &registry.Instantiate<CheatScreen>(CheatScreen::TemplateName, &canvas);
        screen->Bind(model);
        ui.Frame();
    }
    // Runs before the fields are destroyed, so the sub-container is disposed while the world that
    // holds its parent is still alive.
    ~CheatWidgetTest() override { screens->Dispose(); }

    // The node of a command's row.
    RectTransform& RowNode(std::size_t index) { return *ui.Get("Content").Owner().Child(index).GetComponent<RectTransform>(); }

    // The field order is the construction order: the driver takes the application, the canvas
    // comes from the driver, and the manager's object is created with an application in place.
    // Moving a field up can make its initializer use something not yet constructed.
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    RectTransform& canvas = ui.CreateCanvas();
    Support::FakeUIManager& manager = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    Platform::Ui::TemplateRegistry registry;
    CoreTests::TestWorld world;
    std::shared_ptr<Platform::Di::Container> screens;
    std::shared_ptr<CheatScreenModel> model;
    CheatScreen* screen = nullptr;
};

TEST_F(CheatWidgetTest, OneRowPerCommandWithOneViewPerParameter) {
    // An assertion that stops the test, because the cases below index into these rows by position.
    ASSERT_EQ(ui.Get("Content").Owner().ChildCount(), model->Commands().size());
    struct Case {
        // Position in the model's command list, which is also the child index under "Content".
        // Inserting a command before one of these shifts the numbers here and in the tapping test.
        std::size_t Row;
        std::string Label;
        std::vector<std::tuple<std::string, std::string, std::string>> Views;  // node, hint, value
    };
    // The rows cover no, one and two parameters and both kinds of view. The third text is what a
    // fresh view shows: SkipTime starts at "1h", while AddResearcher's two inputs start empty
    // because they have no value yet.
    const std::vector<Case> cases = {
        {0, "SetRank", {{"Input", "rankValue", "1"}}},
        {2, "UnlockFeature", {{"Dropdown", "feature", "None"}}},
        {3, "SkipTime", {{"Input", "time", "1h"}}},
        {5, "SkipTutorials", {}},
        {7, "AddResearcher", {{"Input", "id", ""}, {"Input", "amount", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        auto& row = RowNode(c.Row);
        EXPECT_EQ(ui.TextOf(ui.Get(row, "Use/Label")), c.Label);
        auto& params = ui.Get(row, "Params");
        // Must stop on a mismatch, since the loop takes a child for each expected view and would
        // reach past the last one.
        ASSERT_EQ(params.Owner().ChildCount(), c.Views.size());
        for (std::size_t i = 0; i < c.Views.size(); ++i) {
            const auto& [node, hint, value] = c.Views[i];
            auto& view = *params.Owner().Child(i).GetComponent<RectTransform>();
            EXPECT_EQ(view.Owner().Name(), node);
            EXPECT_EQ(ui.TextOf(ui.Get(view, "lblHint")), hint);
            EXPECT_EQ(ui.TextOf(ui.Get(view, "Value")), value);
        }
    }
    // A second bind builds the rows anew, not twice.
    screen->Bind(model);
    // The children are counted after a frame has passed since the second bind, not directly after
    // it.
    ui.Frame();
    EXPECT_EQ(ui.Get("Content").Owner().ChildCount(), model->Commands().size());
}

TEST_F(CheatWidgetTest, TappingRunsTheCommandWithWhatWasEnteredOrChosen) {
    auto features = screens->Resolve<GameLogic::Modules::IFeaturesModule>();
    // The widget is reached through the row's object, so its arguments can be compared with what
    // the view shows.
    auto& unlock = *RowNode(2).Owner().GetComponent<CheatWidget>();
    // Each tap on the dropdown moves to another choice. It starts at "None", as the row test
    // shows, and two taps bring it to "Trades"; reordering the choices changes the number of taps
    // needed.
    ui.Tap(ui.Get(RowNode(2), "Params/Dropdown"));
    ui.Tap(ui.Get(RowNode(2), "Params/Dropdown"));
    EXPECT_EQ(ui.TextOf(ui.Get(RowNode(2), "Params/Dropdown/Value")), "Trades");
    // A choice is held as its name in a string, not as the enumeration's value.
    EXPECT_EQ(unlock.Args()[0], std::optional<CheatValue>(std::string("Trades")));
    ui.Tap(ui.Get(RowNode(2), "Use"));
    EXPECT_TRUE(features->IsActive(NewLogic::TypedEntities::Features::Trades));
    EXPECT_FALSE(features->IsActive(NewLogic::TypedEntities::Features::Missions));

    // An input that was never given a value: the error names it, and nothing runs.
    ui.Tap(ui.Get(RowNode(8), "Use"));
    // An error raised by running carries the command's name in front; the one raised by an edit
    // further down names just the parameter.
    EXPECT_EQ(ui.TextOf(ui.Get("Error")), "AddResource: The parameter 'id' has no value");
    auto& add = *RowNode(8).Owner().GetComponent<CheatWidget>();
    // The first number is the parameter's position: 0 is 'id' and 1 is 'amount'.
    add.Edit(0, "cash");
    add.Edit(1, "12x");  // not a number: the argument keeps its (absent) value
    EXPECT_EQ(ui.TextOf(ui.Get("Error")), "The parameter 'amount' takes a whole number: '12x'");
    EXPECT_FALSE(add.Args()[1].has_value());
    add.Edit(1, "12");
    ui.Tap(ui.Get(RowNode(8), "Use"));
    // After the corrected value and a successful run, the earlier message is gone from the screen.
    EXPECT_EQ(ui.TextOf(ui.Get("Error")), "");
    // Exactly 12: neither the refused run nor the refused "12x" left anything in the amount.
    EXPECT_EQ(screens->Resolve<GameLogic::Modules::Resource::IResourceModule>()->GetFlatAmount(TypedEntities::ItemId("cash")),
              Scripts::Utils::MathUtils::BigDouble(12));

    ui.Tap("Close");
    // The call is recorded with the model's type, not the screen's, as that is how the manager is
    // told what to hide.
    EXPECT_EQ(manager.Calls.back(), (Support::FakeUIManager::Call{"Hide", typeid(CheatScreenModel)}));
}

TEST_F(CheatWidgetTest, ConvertParamReadsEachTypeAndRefusesWhatDoesNotFit) {
    struct Case {
        Type Kind;
        const char* Text;
        std::optional<CheatValue> Value;  // none: refused
        CheatInputKind Input;
    };
    // 3000000000 is above the largest 32-bit value, 2147483647, so Int refuses it and Long takes
    // it. A fraction or an empty text is no Int, a decimal comma is no Double, and a String keeps
    // its outer spaces. The expected values are spelled in the exact type each kind yields.
    const std::vector<Case> cases = {
        {Type::Int, "42", std::int32_t{42}, CheatInputKind::Integer},
        {Type::Int, "-7", std::int32_t{-7}, CheatInputKind::Integer},
        {Type::Int, "4.5", std::nullopt, CheatInputKind::Integer},
        {Type::Int, "3000000000", std::nullopt, CheatInputKind::Integer},
        {Type::Int, "", std::nullopt, CheatInputKind::Integer},
        {Type::Long, "3000000000", std::int64_t{3000000000}, CheatInputKind::Integer},
        {Type::Double, "2.5", 2.5, CheatInputKind::Decimal},
        {Type::Double, "2,5", std::nullopt, CheatInputKind::Decimal},
        {Type::Float, "0.1", 0.1f, CheatInputKind::Decimal},
        {Type::String, " any text ", std::string(" any text "), CheatInputKind::Standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Checked for refused texts too, as the kind of input follows from the parameter's type
        // and not from the text.
        EXPECT_EQ(CheatWidget::InputKind(c.Kind), c.Input);
        if (c.Value) {
            EXPECT_EQ(CheatWidget::ConvertParam(c.Kind, c.Text), *c.Value);
        } else {
            // Refusal is an exception and not an empty result, so a caller has to catch it to keep
            // the old argument.
            EXPECT_THROW(CheatWidget::ConvertParam(c.Kind, c.Text), Platform::Error);
        }
    }
}

}  // namespace
}  // namespace Cheats
