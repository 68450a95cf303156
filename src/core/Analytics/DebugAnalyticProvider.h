#pragma once

// DebugAnalyticProvider: a provider that writes every call to the game's log facade, for looking at
// the events of a session by hand. Nothing registers it by default.

#include <memory>
#include <optional>
#include <string>

#include "Analytics/IAnalyticsProvider.h"
#include "Analytics/IParamsFetcher.h"

namespace NewLogic::Analytics {

class DebugAnalyticProvider final : public IAnalyticsProvider {
public:
    // Logs "[ANALYTIC] Init".
    void Init() override;
    // Keeps the fetcher.
    void SetParamsFetcher(std::shared_ptr<IParamsFetcher> paramsFetcher) override;
    // Logs "[ANALYTIC] fire event <name> \n <parameters as indented JSON>".
    void FireEvent(const AnalyticsEventPtr& analyticsEvent) override;
    // Keeps the id and logs "[ANALYTIC] set userId: <id>".
    void SetUserId(const std::string& userId) override;

    const std::optional<std::string>& UserId() const { return _userId; }

private:
    std::shared_ptr<IParamsFetcher> _paramsFetcher;
    std::optional<std::string> _userId;
};

}  // namespace NewLogic::Analytics
