#pragma once

// LocalizationFacade: the app's one localization store, reachable from anywhere. The start-up
// sets it before the tables load, and it stays for the whole run, across world switches (a
// restart of the start-up replaces it with a new store). Every face is the same object under a
// role interface; each throws NullReferenceError while no store is set. Tests set it with
// ScopedLocalizationFacade.

#include <memory>

#include "Localization/Localization.h"

namespace Localization {

class LocalizationFacade final {
public:
    static ILocalization& Common() { return Get(); }
    static IResourcesAndGeneratorLocalization& Resources() { return Get(); }
    static IResearcherLocalization& Researchers() { return Get(); }
    static IRankLocalization& Rank() { return Get(); }
    static IGachaLocalization& Gacha() { return Get(); }
    static IStoreLocalization& Store() { return Get(); }
    static IConditionLocalization& Condition() { return Get(); }
    static IIApsLocalization& Iaps() { return Get(); }
    static IEventsLocalization& Events() { return Get(); }

    static bool IsSet() { return _localization != nullptr; }
    // The store itself; empty while none is set.
    static const std::shared_ptr<Localization>& Instance() { return _localization; }
    static void SetLocalization(std::shared_ptr<Localization> localization) { _localization = std::move(localization); }

private:
    static Localization& Get();

    inline static std::shared_ptr<Localization> _localization;
};

// Sets the facade's store while alive and puts the previous one back.
class ScopedLocalizationFacade final {
public:
    explicit ScopedLocalizationFacade(std::shared_ptr<Localization> localization)
        : _previous(LocalizationFacade::Instance()) {
        LocalizationFacade::SetLocalization(std::move(localization));
    }
    ~ScopedLocalizationFacade() { LocalizationFacade::SetLocalization(std::move(_previous)); }
    ScopedLocalizationFacade(const ScopedLocalizationFacade&) = delete;
    ScopedLocalizationFacade& operator=(const ScopedLocalizationFacade&) = delete;

private:
    std::shared_ptr<Localization> _previous;
};

}  // namespace Localization
