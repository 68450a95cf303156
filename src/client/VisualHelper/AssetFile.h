#pragma once

// LoadAsset<R>(resources, path, convert): reads the JSON resource at `path` into the record R
// through its field list and returns convert(record). A missing resource, or one that does not
// read or convert (a Platform::Error), is an engine-log error and no value, so that the caller
// keeps its defaults.

#include <optional>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"

namespace VisualHelper::Detail {

template <typename R, typename Convert>
auto LoadAsset(const Platform::IResourceFolder& resources, const std::string& path, Convert convert)
    -> std::optional<decltype(convert(std::declval<const R&>()))> {
    std::string failure = "Failed to load ";
    failure += path;
    try {
        if (auto text = resources.LoadText(path)) return convert(Platform::Json::ReadText<R>(*text));
        failure += ": not found";
    } catch (const Platform::Error& error) {
        failure += ": ";
        failure += error.what();
    }
    failure += "; the defaults are used";
    Platform::EngineLog::Error(failure);
    return std::nullopt;
}

}  // namespace VisualHelper::Detail
