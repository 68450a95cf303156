#pragma once

// SimpleScreen<TModel>: shown while its object is active itself; showing brings it to the front
// of its layer.

#include "UI/Core/BaseScreen.h"
#include "engine/GameObject.h"

namespace UI::Core {

template <typename TModel>
class SimpleScreen : public BaseScreen<TModel> {
public:
    bool IsShown() const override { return this->Owner().ActiveSelf(); }
    void Show() override {
        this->ComeToFront();
        this->Owner().SetActive(true);
    }
    void Hide() override { this->Owner().SetActive(false); }
};

}  // namespace UI::Core
