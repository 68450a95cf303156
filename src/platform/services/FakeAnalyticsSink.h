#pragma once

// FakeAnalyticsSink: keeps every record in memory for a test to read, and counts flushes.

#include <string>
#include <vector>

#include "services/IAnalyticsSink.h"

namespace Platform::Services {

class FakeAnalyticsSink final : public IAnalyticsSink {
public:
    struct Record {
        std::string Kind;
        std::string Name;
        Json::Document Values;
    };
    std::vector<Record> Records;
    int Flushes = 0;
    // While set, Log throws Platform::Error.
    bool Fail = false;

    void Log(std::string_view kind, std::string_view name, const Json::Document& values) override;
    void Flush() override { ++Flushes; }
};

}  // namespace Platform::Services
