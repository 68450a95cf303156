/*
 * Gives access to the shared localization store, and throws while none is set.
 */
#include "QOXLocalization/LocalizationFacade.h"

#include "errors/Error.h"

namespace QOXLocalization {

Localization& LocalizationFacade::Get() {
    if (!_localization) throw Platform::NullReferenceError("The localization store is not set yet");
    return *_localization;
}

}  // namespace QOXLocalization
