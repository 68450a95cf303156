#pragma once

// Rewarded-ad and ad-boost events.

#include <string>
#include <utility>

#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_ads_request": a rewarded ad requested; "placement".
class RewardedRequest final : public StatEvent {
public:
    explicit RewardedRequest(std::string placement) : _placement(std::move(placement)) {}
    std::string Name() const override { return "p_ads_request"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("placement", _placement); }

private:
    std::string _placement;
};

// "p_ads_fail": no ad available, or the ad failed; "placement".
class RewardedFail final : public StatEvent {
public:
    explicit RewardedFail(std::string placement) : _placement(std::move(placement)) {}
    std::string Name() const override { return "p_ads_fail"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("placement", _placement); }

private:
    std::string _placement;
};

// "p_ads_cancel": the ad was skipped; "placement".
class RewardedCancel final : public StatEvent {
public:
    explicit RewardedCancel(std::string placement) : _placement(std::move(placement)) {}
    std::string Name() const override { return "p_ads_cancel"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("placement", _placement); }

private:
    std::string _placement;
};

// "p_ads_finish": a rewarded ad watched to the end; "placement". TotalCount is the number of rewarded
// ads watched so far.
class RewardedEnd final : public StatEvent {
public:
    RewardedEnd(std::string placement, int totalCount) : _placement(std::move(placement)), _totalCount(totalCount) {}
    std::string Name() const override { return "p_ads_finish"; }
    const std::string& Placement() const { return _placement; }
    int TotalCount() const { return _totalCount; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("placement", _placement); }

private:
    std::string _placement;
    int _totalCount;
};

// "p_ads_boost_purchaseAd": the ad boost bought; "is_free" = not paid with a video.
class X2Bonus final : public StatEvent {
public:
    explicit X2Bonus(bool isVideo) : _isVideo(isVideo) {}
    std::string Name() const override { return "p_ads_boost_purchaseAd"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("is_free", !_isVideo); }

private:
    bool _isVideo;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
