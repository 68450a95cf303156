#pragma once

// ILocalization: the common face of the localization store.
//
// - GetLocale(key): a new live text of the key (the caller owns and disposes it). A key the tables
//   lack reads "_" + key + "_" until a later load brings it; a null key reads "".
// - GetRawLocale(key): the key's current text; "no_locale" for a key no table defined (also when
//   a placeholder was made for it), "" for a null key.
// - SetLanguage(language): loads and applies the tables (always English).
// - GetRawLocaleValue(key): the key's live raw text that GetLocale's texts follow (a placeholder
//   entry is added for a key the tables lack); nested keys are built over it.

#include <memory>
#include <string>

#include "Localization/SystemLanguage.h"
#include "TypedEntities/LocaleKey.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

using RawLocaleValue = std::shared_ptr<const Platform::Rx::IReadOnlyReactiveProperty<std::string>>;

class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetLocale(const TypedEntities::LocaleKey& key) = 0;
    virtual std::string GetRawLocale(const TypedEntities::LocaleKey& key) const = 0;
    virtual void SetLanguage(SystemLanguage language) = 0;
    virtual RawLocaleValue GetRawLocaleValue(const TypedEntities::LocaleKey& key) = 0;
};

}  // namespace Localization
