/*
 * Gathers user id, keys and breadcrumbs between reports, copies them into each report, and turns a
 * report into JSON. Reporting clears nothing, so later reports carry the same context.
 */
#include "services/CrashReport.h"

#include "json/Document.h"

namespace Platform::Services {

std::string CrashReport::ToJsonLine() const {
    Json::Document line = Json::Document::object();
    line["Message"] = Message;
    line["Cause"] = Cause ? Json::Document(*Cause) : Json::Document(nullptr);
    line["UserId"] = UserId;
    // Starts as an object so that a report without keys has {} here, not null.
    line["Keys"] = Json::Document::object();
    for (const auto& [key, value] : Keys) line["Keys"][key] = value;
    line["Breadcrumbs"] = Breadcrumbs;
    return line.dump(-1, ' ', false, Json::Document::error_handler_t::replace);
}

void CrashContext::AddBreadcrumb(const std::string& message) {
    _breadcrumbs.push_back(message);
    // The 51st breadcrumb pushes out the first.
    if (_breadcrumbs.size() > MaxBreadcrumbs) _breadcrumbs.pop_front();
}

CrashReport CrashContext::Report(const std::string& message, const std::optional<std::string>& cause) const {
    return CrashReport{message, cause, _userId, _keys, {_breadcrumbs.begin(), _breadcrumbs.end()}};
}

}  // namespace Platform::Services
