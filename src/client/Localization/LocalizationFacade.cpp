/*
 * Gives the facade's role accessors the shared store, or throws while there is none.
 */
#include "Localization/LocalizationFacade.h"

#include "errors/Error.h"

namespace Localization {

Localization& LocalizationFacade::Get() {
    if (!_localization) throw Platform::NullReferenceError("The localization store is not set yet");
    return *_localization;
}

}  // namespace Localization
