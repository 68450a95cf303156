#include "UI/Core/AbstractDialogModel.h"

#include <utility>

namespace UI::Core {

void AbstractDialogModel::CloseButton() {
    // Taken out before it runs, so that a callback which sets a new one keeps it.
    if (auto close = std::exchange(_close, nullptr)) close();
    Close();
}

}  // namespace UI::Core
