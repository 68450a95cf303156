/*
 * On enable, LText binds the live text of its key, taken from the facade, to the label beside it,
 * and Release undoes both.
 */
#include "Localization/LText.h"

#include "Localization/LocalizationFacade.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "errors/Error.h"

namespace Localization {

void LText::OnEnable() {
    if (!LocalizationFacade::IsSet()) return;
    if (!_label) _label = Owner().GetComponent<Platform::Ui::Text>();
    if (!_label) {
        std::string message = "LText ";
        message.append(textId);
        message.append(" has no Text on its object");
        throw Platform::InvalidOperationError(message);
    }
    // Without this, enabling twice would leave the earlier binding in the list.
    Release();
    _locale = LocalizationFacade::Common().GetLocale(TypedEntities::LocaleKey(textId));
    _disposableList += Util::ObservableExtension::BindText(*_locale, *_label);
}

void LText::Release() {
    // The binding was made over the locale by reference, so it goes first.
    _disposableList.Dispose();
    if (_locale) _locale->Dispose();
    _locale.reset();
}

}  // namespace Localization
