#pragma once

// GdprController: the two link buttons of a template, one for the privacy policy and one for the
// terms of use. When the component starts, each button's click opens its address: the raw text of
// "settings.privacy.url" or "settings.terms.url" at the moment of the tap, handed to the URL
// opener, which opens only http and https addresses and never through a shell. A text that is
// no web address (a missing row reads "no_locale") is not opened and is logged as a warning
// naming the link.

#include <memory>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Localization {
class ILocalization;
}
namespace Platform::Services {
class IUrlOpener;
}
namespace Platform::Ui {
class Button;
}

namespace Settings {

class GdprController final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Button& BtnTerms;
        Platform::Ui::Button& BtnPrivacy;
    };

    // Throws ArgumentNullError for an empty service.
    GdprController(Parts parts, std::shared_ptr<Localization::ILocalization> localization,
                   std::shared_ptr<Platform::Services::IUrlOpener> urlOpener);

    // False when the link's text was no web address and nothing was opened.
    bool OnPrivacy();
    bool OnTerms();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnTerms;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPrivacy;
    std::shared_ptr<Localization::ILocalization> _localization;
    std::shared_ptr<Platform::Services::IUrlOpener> _urlOpener;
    Platform::Rx::Subscription _termsClick;
    Platform::Rx::Subscription _privacyClick;
};

}  // namespace Settings
