#pragma once

// IAnalyticsSink: where one outside analytics service's calls go. Each call is one record: its
// kind ("event", "init", "user", ...), a name and its values in order.

#include <string_view>

#include "json/Document.h"

namespace Platform::Services {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    // Throws Platform::Error when the record cannot be written.
    virtual void Log(std::string_view kind, std::string_view name, const Json::Document& values) = 0;
    // Writes out what is held back; nothing for a sink that writes every record at once.
    virtual void Flush() = 0;
};

}  // namespace Platform::Services
