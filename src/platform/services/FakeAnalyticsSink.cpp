/*
 * Appends an owned copy of each call to Records, or throws before storing anything while Fail is
 * set.
 */
#include "services/FakeAnalyticsSink.h"

#include "errors/Error.h"

namespace Platform::Services {

void FakeAnalyticsSink::Log(std::string_view kind, std::string_view name, const Json::Document& values) {
    if (Fail) throw Error("The analytics sink cannot write");
    Records.push_back({std::string(kind), std::string(name), values});
}

}  // namespace Platform::Services
