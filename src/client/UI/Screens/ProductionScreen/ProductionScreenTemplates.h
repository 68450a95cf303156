#pragma once

// The production screen's templates: the generator row "GeneratorView" of the "Production" set and
// the screen "ProductionScreen" of the "Screens" set, whose list is made of those rows.

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ProductionScreen {

struct ProductionScreenTemplates final {
    // The row's price tooltip takes its content ("PriceTooltip") from the same registry, which
    // must outlive every row made from it.
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::ProductionScreen
