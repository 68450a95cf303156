/*
 * Passes one registry to the dialog screen and then to the offer panel, each of which registers
 * its own template.
 */
#include "UI/Screens/Offers/OfferTemplates.h"

#include "UI/Screens/Offers/OfferDialogScreen.h"
#include "UI/Screens/Offers/OfferView.h"

namespace UI::Screens::Offers {

void OfferTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    OfferDialogScreen::Register(registry);
    OfferView::Register(registry);
}

}  // namespace UI::Screens::Offers
