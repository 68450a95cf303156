/*
 * Builds one JSON record per call, stamped by the injected clock, and leaves size checks and
 * rotation to the folder. Both file names are set and checked at construction, so a bad service
 * name fails there and not at the first record.
 */
#include "services/AnalyticsSink.h"

#include "errors/Error.h"

namespace Platform::Services {

AnalyticsSink::AnalyticsSink(std::shared_ptr<IDataFolder> folder, std::string service,
                             std::shared_ptr<const IClock> clock, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _clock(std::move(clock)), _maxBytes(maxBytes) {
    if (!_folder) throw ArgumentNullError("folder");
    if (!_clock) throw ArgumentNullError("clock");
    _file = service;
    _file += ".jsonl";
    _rotated = _file;
    _rotated += ".1";
    IDataFolder::CheckName(_file);
    IDataFolder::CheckName(_rotated);
}

void AnalyticsSink::Log(std::string_view kind, std::string_view name, const Json::Document& values) {
    Json::Document line = Json::Document::object();
    line["time"] = _clock->UtcNow().ToIsoString();
    line["kind"] = std::string(kind);
    line["name"] = std::string(name);
    // Null values become {}, so a record logged without values still carries an object.
    line["values"] = values.is_null() ? Json::Document::object() : values;
    // Invalid UTF-8 in a value is replaced rather than failing the record.
    std::string text = line.dump(-1, ' ', false, Json::Document::error_handler_t::replace);
    // Added before the append so that the line break counts towards the size limit too.
    text += '\n';

    _folder->AppendRotating(_file, _rotated, text, _maxBytes);
}

}  // namespace Platform::Services
