/*
 * Loads the settings table from its JSON file on construction and writes the whole table back on
 * Save. In between, reads and changes touch only the values held by the base class, whose dirty
 * flag decides whether Save has work to do. Parsing is all or nothing, so a partly valid file
 * never yields a partly filled store.
 */
#include "services/KeyValueStore.h"

#include <limits>
#include <string>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "json/Parse.h"
#include "log/EngineLog.h"

namespace Platform::Services {

namespace {

// The table a settings document holds; FormatError for anything but an object of ints and strings.
InMemoryKeyValueStore::Values ReadTable(const std::string& text) {
    const Json::Document document = Json::Parse(text);
    if (!document.is_object()) throw FormatError("settings: expected an object");
    InMemoryKeyValueStore::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()) {
            values.emplace(key, value.get<std::int32_t>());
        } else {
            // One wrong member rejects the whole table: true, 1.5 or 2147483648 (one past the top
            // of a 32-bit int) ends up here.
            throw FormatError("settings." + key + ": expected an int or a string");
        }
    }
    return values;
}

}  // namespace

KeyValueStore::KeyValueStore(std::shared_ptr<IDataFolder> folder) : _folder(NotNull(std::move(folder), "folder")) {
    Load();
}

void KeyValueStore::Load() {
    auto values = _folder->ReadOrSetAside(FileName, BadFileName, ReadTable, [](const Error& error) {
        EngineLog::Warning("The settings file could not be read (" + error.Message() +
                           "); it is kept as settings.json.bad and the settings start empty");
    });
    // ReplaceValues leaves the dirty flag alone, so a store just loaded has nothing to save.
    if (values) ReplaceValues(std::move(*values));
}

void KeyValueStore::Save() {
    if (!IsDirty()) return;
    Json::Document document = Json::Document::object();
    for (const auto& entry : AllValues())
        std::visit([&](const auto& held) { document[entry.first] = held; }, entry.second);
    // Text that is not valid UTF-8 is written with replacement characters rather than failing.
    _folder->WriteText(FileName, document.dump(2, ' ', false, Json::Document::error_handler_t::replace) + "\n");
    // Reached only when WriteText did not throw; after a failure the store stays dirty and the
    // next Save tries again.
    MarkSaved();
}

}  // namespace Platform::Services
