#pragma once

// FakeAdsProvider: a scriptable IAdsProvider that answers as the interface's contract says. A test
// sets whether a video is available, then answers the pending ShowRewardedVideo by hand (reward,
// cancel, failure). Without a video it answers (false, "no ads") at once; while one is pending a
// second request is answered (false, "busy") at once and the pending one is kept. ShowInterstitial
// and ShowOfferWall throw NotImplementedError, as the real adapter does. SetNeverAnswer(true) keeps
// the callbacks and never calls them, as a provider that breaks the contract would.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PluginsIntegration/Ads/IAdsProvider.h"
#include "errors/Error.h"

namespace CoreTests {

class FakeAdsProvider final : public PluginsIntegration::Ads::IAdsProvider {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsReady() const override { return _haveVideo; }
    void ShowInterstitial(const ::TypedEntities::AdPlacement&) override {
        throw Platform::NotImplementedError("The method or operation is not implemented.");
    }
    bool HaveRewardedVideo() const override { return _haveVideo; }
    void ShowRewardedVideo(const ::TypedEntities::AdPlacement& placement, RewardedCallback callback) override {
        _shown.push_back(placement);
        if (_neverAnswer) {
            _ignored.push_back(std::move(callback));
            return;
        }
        if (_callback) {
            callback(false, std::string("busy"));
            return;
        }
        if (!_haveVideo) {
            callback(false, std::string("no ads"));
            return;
        }
        _callback = std::move(callback);
    }
    void ShowOfferWall(const ::TypedEntities::AdPlacement&) override {
        throw Platform::NotImplementedError("The method or operation is not implemented.");
    }

    void SetInitialized(bool initialized) { _initialized = initialized; }
    void SetHaveRewardedVideo(bool haveVideo) { _haveVideo = haveVideo; }
    void SetNeverAnswer(bool neverAnswer) { _neverAnswer = neverAnswer; }

    // The placements of every ShowRewardedVideo, in order.
    const std::vector<::TypedEntities::AdPlacement>& ShownPlacements() const { return _shown; }
    bool HasPendingCallback() const { return static_cast<bool>(_callback); }

    // Answers the pending video: the reward earned.
    void CompleteReward() { Answer(true, std::nullopt); }
    // Answers the pending video: closed by the player (no error text).
    void Cancel() { Answer(false, std::nullopt); }
    // Answers the pending video: the ad failed with this text.
    void Fail(const std::string& error) { Answer(false, error); }

private:
    void Answer(bool success, const std::optional<std::string>& error) {
        if (!_callback) throw Platform::InvalidOperationError("No rewarded video is pending");
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback(success, error);
    }

    bool _initialized = true;
    bool _haveVideo = true;
    bool _neverAnswer = false;
    std::vector<RewardedCallback> _ignored;
    std::vector<::TypedEntities::AdPlacement> _shown;
    RewardedCallback _callback;
};

}  // namespace CoreTests
