#pragma once

// OfferTemplates: registers the offer templates: "OfferDialogScreen" (the "Screens" set) and the
// panel "OfferView" (the "Offers" set, which the screen manager does not load as screens).

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Offers {

struct OfferTemplates final {
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::Offers
