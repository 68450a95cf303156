/*
 * Registers the generator row's builder before the screen's own templates; the builder keeps the
 * registry by reference because GeneratorView::Build needs it again for each row it makes.
 */
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"

#include "UI/Screens/ProductionScreen/GeneratorView.h"
#include "UI/Screens/ProductionScreen/ProductionScreen.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ProductionScreen {

void ProductionScreenTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(GeneratorView::TemplateSet, GeneratorView::TemplateName,
                      [&registry](Platform::Ui::RectTransform& root) { GeneratorView::Build(root, registry); });
    ProductionScreen::Register(registry);
}

}  // namespace UI::Screens::ProductionScreen
