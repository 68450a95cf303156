/*
 * Checks the helpers that tie a label's text to a value. A binding writes the current value at
 * once if the source has one, then writes again on each change until it is disposed. The first
 * test reuses one label for several sources, so each expectation reads whatever was written last.
 * The second binds a localized text with a live parameter to two labels and destroys one of them.
 */
#include "Util/ObservableExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/TableLocalesProvider.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Util {
namespace {

using Scripts::Utils::MathUtils::BigDouble;

class ObservableExtensionTest : public testing::Test {
protected:
    Platform::Ui::Text& NewLabel(const std::string& name) {
        return Platform::Ui::RectTransform::Create(name, &canvas).Add<Platform::Ui::Text>();
    }

    // Members are built in this order and each initialiser uses an earlier one: the driver takes
    // the application, the canvas comes from the driver, and the label is created under the
    // canvas.
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::Text& label = NewLabel("Label");
};

TEST_F(ObservableExtensionTest, WritesEveryValueThroughTheFormatterUntilReleased) {
    Platform::Rx::ReactiveProperty<BigDouble> amount{BigDouble(1500000)};
    auto binding = ObservableExtension::BindText<BigDouble>(amount, label);
    EXPECT_EQ(label.String(), "1.50 M");
    amount.Set(BigDouble(1234));
    EXPECT_EQ(label.String(), "1,234");
    binding.Dispose();
    // The property moves on to 7 while the released label stays at 1,234. The monospace binding at
    // the end of this test picks up that 7.
    amount.Set(BigDouble(7));
    EXPECT_EQ(label.String(), "1,234");

    // The quantity is 2.5 times 10^9, hence 2.50 B; the item id does not appear in the text.
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> cost{
        Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(2.5, 9))};
    auto costBinding = ObservableExtension::BindTextCorrectProperty(cost, label);
    EXPECT_EQ(label.String(), "2.50 B");
    // A Subject holds no current value, so this binding has nothing to write before OnNext.
    Platform::Rx::Subject<std::optional<BigDouble>> maybe;
    auto maybeBinding = ObservableExtension::BindText<std::optional<BigDouble>>(maybe, label);
    maybe.OnNext(std::nullopt);
    EXPECT_EQ(label.String(), "");
    ObservableExtension::BindTextStatic(TypedEntities::Level(4), label);
    EXPECT_EQ(label.String(), "4");
    auto mono = ObservableExtension::BindTextMonospace<BigDouble>(amount, label);
    EXPECT_EQ(label.String(), "<mspace=0.7em>7</mspace>");
}

TEST_F(ObservableExtensionTest, BindsALiveTextAndHoldsTheLabelWeakly) {
    Localization::ScopedLocalizationFacade facade(Support::LoadedStore({{"earn", "Earn {n}"}}));
    auto text = Localization::LocalizationFacade::Common().GetLocale(TypedEntities::LocaleKey("earn"));
    Platform::Rx::ReactiveProperty<int> n{1};
    text->BindReactiveParam<int>("n", n);
    // Both labels follow n through the same text, so one n.Set reaches the live binding and the
    // one whose label is gone.
    auto& doomed = NewLabel("Doomed");
    auto binding = ObservableExtension::BindText(*text, label);
    auto doomedBinding = ObservableExtension::BindText(*text, doomed);
    EXPECT_EQ(label.String(), "Earn 1");
    doomed.Owner().Destroy();
    app.Frame(0.1);  // freed at the end of the frame
    n.Set(2);        // the binding of the freed label writes nothing
    EXPECT_EQ(label.String(), "Earn 2");
}

}  // namespace
}  // namespace Util
