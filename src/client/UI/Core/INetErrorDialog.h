#pragma once

// INetErrorDialog: the dialog shown when the backend cannot be reached. Its button runs onButton
// (the world loading restarts the game from there). The root template's "NetworkError" slot holds it.

#include <functional>

namespace UI::Core {

class INetErrorDialog {
public:
    virtual ~INetErrorDialog() = default;
    virtual void Show(std::function<void()> onButton) = 0;
};

}  // namespace UI::Core
