/*
 * Splits the service in two: the overrides only record calls or return the set availability, and
 * the test then calls Reward, Close, Fail or Impression to raise the matching notice to
 * subscribers.
 */
#pragma once

// FakeRewardedAds: a rewarded-ads service a test scripts: it records what is asked and raises the
// notices the test chooses.

#include <string>
#include <vector>

#include "services/IRewardedAds.h"

namespace Platform::Services {

class FakeRewardedAds final : public IRewardedAds {
public:
    bool Available = true;
    std::vector<std::string> Initialized;
    std::vector<std::string> Shown;
    std::vector<std::pair<std::string, std::string>> MetaData;
    // Empty until SetConsent is called, which tells "never asked" from a refusal; a later call
    // replaces the earlier answer.
    std::optional<bool> Consent;
    int Validations = 0;

    void Initialize(const std::string& appKey) override { Initialized.push_back(appKey); }
    void SetConsent(bool consent) override { Consent = consent; }
    void SetMetaData(const std::string& key, const std::string& value) override { MetaData.emplace_back(key, value); }
    void ValidateIntegration() override { ++Validations; }
    bool IsRewardedVideoAvailable() const override { return Available; }
    // Records the placement even when Available is false, and raises nothing by itself.
    void ShowRewardedVideo(const std::string& placement) override { Shown.push_back(placement); }

    void Reward(const std::string& placement) { _rewardEarned.Raise(placement); }
    void Close(const std::string& placement) { _closed.Raise(placement); }
    void Fail(const std::string& placement, const std::string& reason) { _showFailed.Raise(placement, reason); }
    void Impression(const AdImpressionData& data) { _impression.Raise(data); }
};

}  // namespace Platform::Services
