/*
 * Connects two buttons to web links whose addresses come from the localization texts. Start
 * subscribes to the clicks, both handlers go through OpenLink, and OnDestroy ends the
 * subscriptions. The handlers are public and return whether the link was opened; the click
 * subscriptions ignore that result.
 */
#include "Settings/GdprController.h"

#include <string>

#include "Localization/ILocalization.h"
#include "Localization/ReservedLocales.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/IUrlOpener.h"
#include "ui/Button.h"

namespace Settings {

namespace {

bool OpenLink(Localization::ILocalization& localization, Platform::Services::IUrlOpener& opener,
              const TypedEntities::LocaleKey& key, const char* name) {
    if (opener.Open(localization.GetRawLocale(key))) return true;
    Platform::EngineLog::Warning(std::string("The ") + name + " link holds no web address; it was not opened");
    return false;
}

}  // namespace

GdprController::GdprController(Parts parts, std::shared_ptr<Localization::ILocalization> localization,
                               std::shared_ptr<Platform::Services::IUrlOpener> urlOpener)
    : _btnTerms(parts.BtnTerms),
      _btnPrivacy(parts.BtnPrivacy),
      _localization(Platform::NotNull(std::move(localization), "localization")),
      _urlOpener(Platform::NotNull(std::move(urlOpener), "urlOpener")) {}

void GdprController::Start() {
    // The buttons are held weakly, so one that is already gone is passed over and the other still
    // gets its handler.
    if (auto* terms = _btnTerms.Get()) _termsClick = terms->Clicked().Subscribe([this] { OnTerms(); });
    if (auto* privacy = _btnPrivacy.Get()) _privacyClick = privacy->Clicked().Subscribe([this] { OnPrivacy(); });
}

// The click handlers capture this, so they must be detached before the component goes away.
void GdprController::OnDestroy() {
    _termsClick.Dispose();
    _privacyClick.Dispose();
}

bool GdprController::OnPrivacy() {
    return OpenLink(*_localization, *_urlOpener, Localization::ReservedLocales::Privacy, "privacy policy");
}

bool GdprController::OnTerms() {
    return OpenLink(*_localization, *_urlOpener, Localization::ReservedLocales::Terms, "terms of use");
}

}  // namespace Settings
