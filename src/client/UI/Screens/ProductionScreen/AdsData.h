#pragma once

// AdsData: the boost button of the production screen. IsEnabled follows the Boost feature;
// IsCanAdd is whether another boost may be bought now: true without a running boost, else while
// the time left is below the boost's cap. It is worked out when the boost's end time changes, not
// as time passes. ShowAds runs the tap action only while IsEnabled. Dispose (also in the
// destructor) releases its subscriptions.

#include <functional>
#include <memory>
#include <optional>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IAdsData {
public:
    virtual ~IAdsData() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnabled() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCanAdd() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    virtual void ShowAds() = 0;
};

class AdsData final : public IAdsData, public Platform::Rx::IDisposable {
public:
    // Empty pointers are an ArgumentNullError.
    AdsData(std::function<void()> onAdsClick, std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> boostModule,
            std::shared_ptr<GameLogic::Common::ITimeProvider> timeProvider,
            std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule);
    AdsData(const AdsData&) = delete;
    AdsData& operator=(const AdsData&) = delete;
    ~AdsData() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnabled() const override { return _isEnabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCanAdd() const override { return _isCanAdd; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const override {
        return _boostModule->TimeLeft();
    }
    // Stays 0.
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    void ShowAds() override;
    void Dispose() override { _disposableList.Dispose(); }

private:
    std::function<void()> _onAdsClick;
    std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> _boostModule;
    std::shared_ptr<GameLogic::Common::ITimeProvider> _timeProvider;
    Platform::Rx::ReactiveProperty<bool> _isEnabled{true};
    Platform::Rx::ReactiveProperty<bool> _isCanAdd{false};
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
