#pragma once

// RecordingAnalyticsProvider: an IAnalyticsProvider that keeps everything it is given. FireEvent reads
// the parameters through the fetcher it was handed, as the real providers do, and keeps them with the
// record. Any operation can be scripted to throw. Several providers may share one journal to check the
// order of calls across them ("<label>.Init", "<label>.FireEvent <name>", ...).

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/IAnalyticsProvider.h"
#include "Analytics/IParamsFetcher.h"
#include "errors/Error.h"

namespace CoreTests {

class RecordingAnalyticsProvider : public NewLogic::Analytics::IAnalyticsProvider {
public:
    using Journal = std::vector<std::string>;
    enum class Call { Init, SetParamsFetcher, FireEvent, SetUserId };

    explicit RecordingAnalyticsProvider(std::string label = "provider", std::shared_ptr<Journal> journal = nullptr)
        : _label(std::move(label)), _journal(journal ? std::move(journal) : std::make_shared<Journal>()) {}

    void Init() override {
        Note(Call::Init, "Init");
        ++_initCount;
    }
    void SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) override {
        Note(Call::SetParamsFetcher, "SetParamsFetcher");
        _paramsFetcher = std::move(paramsFetcher);
    }
    void FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) override {
        Note(Call::FireEvent, "FireEvent " + analyticsEvent->Name());
        _events.push_back(analyticsEvent);
        _params.push_back(analyticsEvent->GetParams(_paramsFetcher.get()));
    }
    void SetUserId(const std::string& userId) override {
        Note(Call::SetUserId, "SetUserId " + userId);
        _userIds.push_back(userId);
    }

    // From now on the call throws Platform::Error(message) after it has been journalled.
    void FailOn(Call call, std::string message) { _failures.push_back({call, std::move(message)}); }

    const std::string& Label() const { return _label; }
    const std::shared_ptr<Journal>& SharedJournal() const { return _journal; }
    int InitCount() const { return _initCount; }
    const std::vector<std::string>& UserIds() const { return _userIds; }
    const std::shared_ptr<NewLogic::Analytics::IParamsFetcher>& ParamsFetcher() const { return _paramsFetcher; }

    // The records received, in order, and the parameters read for each.
    const std::vector<NewLogic::Analytics::AnalyticsEventPtr>& Events() const { return _events; }
    const std::vector<NewLogic::Analytics::EventParams>& Params() const { return _params; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : _events) names.push_back(e->Name());
        return names;
    }
    // The received records of one type, in order.
    template <typename T>
    std::vector<std::shared_ptr<const T>> EventsOf() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& e : _events)
            if (auto typed = std::dynamic_pointer_cast<const T>(e)) found.push_back(std::move(typed));
        return found;
    }
    void Clear() {
        _events.clear();
        _params.clear();
    }

private:
    struct Failure {
        Call call;
        std::string message;
    };

    void Note(Call call, const std::string& what) {
        _journal->push_back(_label + "." + what);
        for (const auto& failure : _failures)
            if (failure.call == call) throw Platform::Error(failure.message);
    }

    std::string _label;
    std::shared_ptr<Journal> _journal;
    std::vector<Failure> _failures;
    int _initCount = 0;
    std::vector<std::string> _userIds;
    std::shared_ptr<NewLogic::Analytics::IParamsFetcher> _paramsFetcher;
    std::vector<NewLogic::Analytics::AnalyticsEventPtr> _events;
    std::vector<NewLogic::Analytics::EventParams> _params;
};

}  // namespace CoreTests
