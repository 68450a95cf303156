#pragma once

// AbstractDialogModel: the base of the dialogs' models. CloseButton runs the close callback at
// most once per setting (the callback is cleared as it runs), then Close(). Close() is each
// dialog's own; it is called on every CloseButton, so it must be safe to repeat (a dialog that
// is already hiding or hidden is not hidden again by the manager).

#include <functional>

#include "UI/Core/AbstractScreenModel.h"

namespace UI::Core {

class AbstractDialogModel : public AbstractScreenModel, public IUiDialogModel {
public:
    void Close() override = 0;
    virtual void CloseButton();
    void SetCloseCallback(std::function<void()> close) { _close = std::move(close); }

protected:
    std::function<void()> _close;
};

}  // namespace UI::Core
