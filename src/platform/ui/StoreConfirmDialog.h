#pragma once

// StoreConfirmDialog: the desktop stand-in for the phone's purchase dialog, the confirmation seam
// of Services::StoreBilling. Each purchase shows a dialog on the system overlay: the product's
// title, the catalogue's price text, "Buy" and "Cancel". Buy answers that the purchase goes
// through; Cancel and the back key answer UserCancelled, and so does a dialog destroyed unanswered
// (its scene unloaded). The texts are fixed English: they stand for the phone's own.

#include <optional>

#include "engine/Component.h"
#include "rx/Subscription.h"
#include "services/StoreBilling.h"
#include "ui/SystemOverlay.h"

namespace Platform::Ui {

class StoreConfirmDialog final : public Engine::Component {
public:
    using Reason = std::optional<Services::PurchaseFailureReason>;

    StoreConfirmDialog(const Services::StoreProduct& product, Services::StoreBilling::Answer answer);

    // Shows a dialog for the product under a new root "StoreConfirmDialog" of the current scene.
    static StoreConfirmDialog& Show(const Services::StoreProduct& product, Services::StoreBilling::Answer answer);
    // The seam that shows a dialog for each purchase.
    static Services::StoreBilling::Confirmation Confirmation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(Reason reason) { _answer.Give(reason, Owner()); }

    Services::StoreProduct _product;
    OverlayAnswer<Reason> _answer;
    Rx::Subscription _buy;
    Rx::Subscription _cancel;
    Rx::Subscription _back;
};

}  // namespace Platform::Ui
