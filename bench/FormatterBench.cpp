// What every bound amount costs on each change: Formatter::Format of an amount, and a parameter
// change through a live text with two parameters to its label.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Localization/ILocalesProvider.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/ILocale.h"
#include "Util/ObservableExtension.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveProperty.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTestDriver.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

// Amounts of every form: plain, grouped, suffixed, lettered, negative, beyond the suffixes.
const std::vector<BigDouble> Amounts = {
    BigDouble(0),        BigDouble(5),        BigDouble(12.5),    BigDouble(0.25),
    BigDouble(999.9),    BigDouble(123456.7), BigDouble(1.5, 6),  BigDouble(9.99, 11),
    BigDouble(2, 16),    BigDouble(7.77, 93), BigDouble(-1.5, 6), BigDouble(3.3, 300),
    BigDouble(1.5, 717), BigDouble(4.2, 44),  BigDouble(-1500),   BigDouble(6.02, 23),
};

void FormatAmount(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UI::Text::Formatter::Format(Amounts[i], 4));
        i = (i + 1) % Amounts.size();
    }
}
BENCHMARK(FormatAmount);

class Table final : public Localization::ILocalesProvider {
public:
    Localization::LocaleTable GetLocalization(Localization::SystemLanguage) override {
        return {{TypedEntities::LocaleKey("earn"), "Earn {amount} every {time}"}};
    }
};

// A changed amount through "Earn {amount} every {time}" into a label.
void ParameterChangeToLabel(benchmark::State& state) {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui(app);
    auto& label = Platform::Ui::RectTransform::Create("Label", &ui.CreateCanvas()).Add<Platform::Ui::Text>();
    auto store = std::make_shared<Localization::Localization>(std::make_shared<Table>());
    store->SetLanguage(Localization::SystemLanguage::English);
    Platform::Rx::ReactiveProperty<BigDouble> amount{BigDouble(1.5, 6)};
    auto text = store->GetLocale(TypedEntities::LocaleKey("earn"));
    text->BindReactiveParam<BigDouble>("amount", amount).BindStaticParam("time", 30);
    auto binding = Util::ObservableExtension::BindText(*text, label);
    std::size_t i = 0;
    for (auto _ : state) {
        amount.Set(Amounts[i]);
        benchmark::DoNotOptimize(label.String().data());
        i = (i + 1) % Amounts.size();
    }
}
BENCHMARK(ParameterChangeToLabel);

}  // namespace
