#pragma once

// UpperPanelData: the buy-amount control and the boost button above the generator list. It makes
// the boost data (with `showAds` as its tap action), then the multiplier. Dispose releases the
// multiplier, then the boost data.

#include <functional>
#include <memory>

#include "UI/Screens/ProductionScreen/AdsData.h"
#include "UI/Screens/ProductionScreen/MultiplierData.h"

namespace UI::Screens::ProductionScreen {

class IUpperPanelData {
public:
    virtual ~IUpperPanelData() = default;
    virtual IMultiplierData& Multiplier() = 0;
    virtual IAdsData& Ads() = 0;
};

class UpperPanelData final : public IUpperPanelData, public Platform::Rx::IDisposable {
public:
    UpperPanelData(std::function<void()> showAds, std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> boostModule,
                   std::shared_ptr<GameLogic::Common::ITimeProvider> timeProvider,
                   const std::shared_ptr<GameLogic::Modules::IFeaturesModule>& featuresModule)
        : _ads(std::move(showAds), std::move(boostModule), std::move(timeProvider), featuresModule),
          _multiplier(featuresModule) {}

    MultiplierData& Multiplier() override { return _multiplier; }
    AdsData& Ads() override { return _ads; }
    void Refresh() { _multiplier.Refresh(); }
    void Dispose() override {
        _multiplier.Dispose();
        _ads.Dispose();
    }

private:
    AdsData _ads;
    MultiplierData _multiplier;
};

}  // namespace UI::Screens::ProductionScreen
