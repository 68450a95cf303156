/*
 * Turns the boost module's end time and the active feature flags into two booleans a button can
 * bind to. The constructor makes both subscriptions, and their callbacks write through this
 * object, so they are kept in one list that Dispose releases. ShowAds reads the current flag at
 * tap time.
 */
#include "UI/Screens/ProductionScreen/AdsData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

AdsData::AdsData(std::function<void()> onAdsClick, std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> boostModule,
                 std::shared_ptr<GameLogic::Common::ITimeProvider> timeProvider,
                 std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule)
    : _onAdsClick(std::move(onAdsClick)),
      _boostModule(Platform::NotNull(std::move(boostModule), "boostModule")),
      _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")) {
    // Used only to subscribe, so it is checked here and not stored.
    Platform::NotNull(featuresModule, "featuresModule");
    _disposableList += featuresModule->ActiveFeatures().Subscribe([this](const NewLogic::TypedEntities::Features& features) {
        _isEnabled.Set((features & NewLogic::TypedEntities::Features::Boost) != NewLogic::TypedEntities::Features::None);
    });
    _disposableList += _boostModule->EndTime().Subscribe([this](const std::optional<TypedEntities::TimeStamp>& endTime) {
        const auto now = _timeProvider->WorldTime();
        // An end time equal to now counts as expired. With a cap of 4 h, 3 h left allows another
        // boost, while exactly 4 h left does not.
        if (endTime && *endTime > now) {
            _isCanAdd.Set(*endTime - now < _boostModule->MaxBoost());
        } else {
            _isCanAdd.Set(true);
        }
    });
}

void AdsData::ShowAds() {
    if (_isEnabled.Value() && _onAdsClick) _onAdsClick();
}

}  // namespace UI::Screens::ProductionScreen
