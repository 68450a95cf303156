#pragma once

// AbstractDialog<T>: an animated screen over a dialog model, drawn in the dialog layer unless its
// template names another, and modal: a full-screen blocker beneath its panel takes every tap and
// wheel turn while it is shown (see ModalDialog). Its close buttons call the model's CloseButton,
// once per showing: taps after the first (during the hide animation, say) and taps before a model
// is bound do nothing.
//
// A template hands over the dialog's parts; without an animator of its own, the dialog gets the
// stock show and hide:
//
//     auto& panel = RectTransform::Create("Panel", &root).Pin({0.5f, 0.5f}, {0, 0}, Style::PanelSize);
//     ...
//     root.Add<InfoDialog>(DialogParts{panel, {&close}, Style::Dim});

#include <memory>
#include <utility>
#include <vector>

#include "UI/Core/AnimatedScreen.h"
#include "UI/Core/ModalDialog.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"

namespace UI::Core {

struct DialogParts final {
    // The dialog's box, somewhere under its root; the blocker lies beneath it.
    Platform::Ui::RectTransform& Panel;
    std::vector<Platform::Ui::Button*> CloseButtons;
    // The blocker's colour: clear, or a dim over what lies beneath.
    Platform::Ui::Color Dim = Platform::Ui::Color::Clear();
    // The dialog's own "Show" and "Hide"; empty: the stock ones.
    Platform::Ui::Animator* Animator = nullptr;
};

template <typename T>
class AbstractDialog : public AnimatedScreen<T> {
public:
    explicit AbstractDialog(DialogParts parts) {
        auto& root = *Platform::Ui::RectTransform::Of(this->Owner());
        ModalDialog::AddBlocker(root, parts.Dim);
        this->UseAnimator(parts.Animator ? *parts.Animator : ModalDialog::AddStockAnimator(root, parts.Panel));
        Wire(parts.CloseButtons);
    }

    // A dialog with an animator of its own and no panel named: the blocker is clear.
    AbstractDialog(Platform::Ui::Animator& animator, std::vector<Platform::Ui::Button*> closeButtons)
        : AnimatedScreen<T>(animator) {
        ModalDialog::AddBlocker(*Platform::Ui::RectTransform::Of(this->Owner()), Platform::Ui::Color::Clear());
        Wire(closeButtons);
    }

    Platform::Ui::Layer DefaultLayer() const override { return Platform::Ui::Layer::Dialog; }

    void Bind(std::shared_ptr<T> model) final {
        _model = std::move(model);
        OnBind(_model);
    }

    void Show() override {
        _closed = false;
        AnimatedScreen<T>::Show();
    }

protected:
    virtual void OnBind(const std::shared_ptr<T>& model) = 0;

    std::shared_ptr<T> _model;

private:
    // Wired as the dialog is made (its template hands the buttons over), so that no override of a
    // wake-up step can leave them unwired.
    void Wire(const std::vector<Platform::Ui::Button*>& buttons) {
        for (auto* button : buttons)
            if (button) _subscriptions += button->Clicked().Subscribe([this] { OnClose(); });
    }

    void OnClose() {
        if (!_model || _closed || !this->IsShown() || this->IsHiding()) return;
        _closed = true;
        _model->CloseButton();
    }

    Platform::Rx::DisposableList _subscriptions;
    bool _closed = false;
};

}  // namespace UI::Core
