#pragma once

// RecordingScenarioExecutor: an IScenarioExecutor that keeps the scenarios it is given without
// running them, and notes "ExecuteScenario" in a journal that a test may share with an analytics
// recorder (to check what came first).

#include <memory>
#include <string>
#include <vector>

#include "Scenarios/IScenarioExecutor.h"

namespace Support {

class RecordingScenarioExecutor final : public Scenarios::IScenarioExecutor {
public:
    explicit RecordingScenarioExecutor(std::shared_ptr<std::vector<std::string>> journal = nullptr)
        : journal(journal ? std::move(journal) : std::make_shared<std::vector<std::string>>()) {}

    void ExecuteScenario(std::shared_ptr<Scenarios::IScenario> scenario) override {
        journal->push_back("ExecuteScenario");
        scenarios.push_back(std::move(scenario));
    }
    Platform::Engine::Routine Execute(std::shared_ptr<Scenarios::IScenario> scenario) override {
        ExecuteScenario(std::move(scenario));
        co_return;
    }

    // The scenarios given, in order, as T (empty where another type was given).
    template <typename T>
    std::vector<std::shared_ptr<T>> Of() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& scenario : scenarios) found.push_back(std::dynamic_pointer_cast<T>(scenario));
        return found;
    }

    std::shared_ptr<std::vector<std::string>> journal;
    std::vector<std::shared_ptr<Scenarios::IScenario>> scenarios;
};

}  // namespace Support
