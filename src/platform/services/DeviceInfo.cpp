/*
 * Settles the device id, the version and the language once, during construction, so the getters
 * only hand back stored strings. The id is read from the data folder, or made and written there
 * when no usable one is found. The language is cut out of the LANG value and needs no folder.
 */
#include "services/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/Uuid.h"

#ifndef BRINDLEMOOR_VERSION
#define BRINDLEMOOR_VERSION "0.0.0"
#endif

namespace Platform::Services {

DeviceInfo::DeviceInfo(std::shared_ptr<IDataFolder> folder) : DeviceInfo(std::move(folder), std::getenv("LANG")) {}

// _folder is declared before _deviceId and so is initialised first; LoadOrMakeId dereferences it,
// so that order must stay.
DeviceInfo::DeviceInfo(std::shared_ptr<IDataFolder> folder, const char* lang)
    : _folder(NotNull(std::move(folder), "folder")),
      _deviceId(LoadOrMakeId(*_folder)),
      _version(BRINDLEMOOR_VERSION),
      _language(LanguageOf(lang)) {}

std::string DeviceInfo::LoadOrMakeId(IDataFolder& folder) {
    auto readId = [](const std::string& text) {
        // The id is written with a trailing newline, which has to go before the IsUuid check.
        std::string id = text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (!IsUuid(id)) throw FormatError("no id");
        return id;
    };
    // A file without an id is set aside; the saves of the old id, if any, stay where they are.
    auto stored = folder.ReadOrSetAside(IdFile, BadIdFile, readId, [](const Error&) {
        EngineLog::Warning("The device id file holds no id; it is kept as device-id.bad and a new id is made");
    });
    if (stored) return *stored;
    std::string id = NewUuid();
    folder.WriteText(IdFile, id + "\n");
    return id;
}

std::string DeviceInfo::LanguageOf(const char* lang) {
    std::string code;
    if (lang != nullptr) {
        for (const char* c = lang; *c != '\0' && *c != '_' && *c != '.' && *c != '@'; ++c)
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
    // "C" becomes "c", one letter, and "POSIX" has five, so both give "en"; "pt_BR" stops at the
    // underscore and gives "pt". Null leaves the code empty, which also gives "en".
    const bool letters = code.size() >= 2 && code.size() <= 3 &&
                         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return letters ? code : "en";
}

}  // namespace Platform::Services
