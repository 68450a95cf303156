#pragma once

// OfferDialogScreen: the offer dialog, template "OfferDialogScreen" of the "Screens" set: one offer
// panel (OfferView) with a close button over a dim. Binding initialises the panel with the
// model's offer data and OnOfferPurchase as the click callback; hiding done releases the panel.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "UI/Screens/Offers/OfferView.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Offers {

struct OfferDialogStyle {
    static constexpr Platform::Ui::Color Dim = Platform::Ui::Color::Rgba(0x000000A0);
    static constexpr Platform::Ui::Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Platform::Ui::Color CloseColor = Platform::Ui::Color::Rgba(0xB5483AFF);
    static constexpr float CloseFont = 56.0f;
};

class OfferDialogScreen final : public Core::AbstractDialog<OfferDialogModel> {
public:
    static constexpr const char* TemplateName = "OfferDialogScreen";

    OfferDialogScreen(Core::DialogParts parts, OfferView& offerView);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<OfferDialogModel>& model) override;
    void OnHideDone() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    Platform::Engine::WeakRef<OfferView> _offerView;
};

}  // namespace UI::Screens::Offers
