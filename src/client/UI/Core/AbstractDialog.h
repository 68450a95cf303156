#pragma once

// AbstractDialog<T>: an animated screen over a dialog model. Its close buttons call the model's
// CloseButton, once per showing: taps after the first (during the hide animation, say) and taps
// before a model is bound do nothing.

#include <memory>
#include <utility>
#include <vector>

#include "UI/Core/AnimatedScreen.h"
#include "rx/Subscription.h"
#include "ui/Button.h"

namespace UI::Core {

template <typename T>
class AbstractDialog : public AnimatedScreen<T> {
public:
    AbstractDialog(Platform::Ui::Animator& animator, std::vector<Platform::Ui::Button*> closeButtons)
        : AnimatedScreen<T>(animator) {
        // Wired as the dialog is made (its template hands the buttons over), so that no override
        // of a wake-up step can leave them unwired.
        for (auto* button : closeButtons)
            if (button) _subscriptions += button->Clicked().Subscribe([this] { OnClose(); });
    }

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
    void OnClose() {
        if (!_model || _closed || !this->IsShown() || this->IsHiding()) return;
        _closed = true;
        _model->CloseButton();
    }

    Platform::Rx::DisposableList _subscriptions;
    bool _closed = false;
};

}  // namespace UI::Core
