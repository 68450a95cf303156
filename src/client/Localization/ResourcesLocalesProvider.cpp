/*
 * Builds one list of keys and texts from the semicolon-separated files of a language folder.
 * GetLocalization loads the files one after another, Split cuts each text into rows and each row
 * into cells, and FindColumn turns the two header names into cell positions. The pieces Split
 * returns are views into the loaded text, so they hold only while that text lives; the key and the
 * text are copied into strings before they are stored. The key index spans the whole folder, which
 * is how a key repeated in a later file is noticed.
 */
#include "Localization/ResourcesLocalesProvider.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Localization {

namespace {

// The text split at `separator`; a '\r' ending a segment is dropped when `dropCarriageReturn`.
std::vector<std::string_view> Split(std::string_view text, char separator, bool dropCarriageReturn) {
    std::vector<std::string_view> segments;
    std::size_t from = 0;
    // N separators give N + 1 segments, empty ones included: "a;;b" gives "a", "" and "b", and an
    // empty text gives one empty segment. The result therefore has at least one element, which
    // GetLocalization relies on when it takes rows.front().
    for (;;) {
        const std::size_t at = text.find(separator, from);
        std::string_view segment = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (dropCarriageReturn && !segment.empty() && segment.back() == '\r') segment.remove_suffix(1);
        segments.push_back(segment);
        if (at == std::string_view::npos) return segments;
        from = at + 1;
    }
}

std::ptrdiff_t FindColumn(const std::vector<std::string_view>& header, std::string_view name) {
    auto found = std::find(header.begin(), header.end(), name);
    return found == header.end() ? -1 : found - header.begin();
}

}  // namespace

ResourcesLocalesProvider::ResourcesLocalesProvider(
    std::shared_ptr<const Platform::IResourceFolder> resources,
    std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting)
    : _resources(Platform::NotNull(std::move(resources), "resources")), _crashReporting(std::move(crashReporting)) {}

void ResourcesLocalesProvider::Breadcrumb(const std::string& message) const {
    if (_crashReporting) _crashReporting->Log(message);
}

LocaleTable ResourcesLocalesProvider::GetLocalization(SystemLanguage language) {
    Breadcrumb("Load localization");
    std::string folder(Folder);
    folder.append(LanguageName(language));

    LocaleTable table;
    // Holds row numbers because entries are only appended: a number stays right while the table
    // grows.
    std::unordered_map<std::string, std::size_t> index;  // key -> row of `table`
    for (const auto& resource : _resources->ListFolder(folder)) {
        const auto text = _resources->LoadText(resource.Path);
        if (!text) continue;
        const auto rows = Split(*text, '\n', true);
        const auto header = Split(rows.front(), ';', false);
        const std::ptrdiff_t keyColumn = FindColumn(header, "Key");
        const std::ptrdiff_t localeColumn = FindColumn(header, "Locale");
        if (keyColumn < 0 || localeColumn < 0) {
            Platform::EngineLog::Error("Please, check localization table format! it requires Key and Locale columns!");
            continue;
        }
        // A row must reach the further of the two columns. With the header "Key;Note;Locale" the
        // columns are 0 and 2, so `needed` is 2: "a;b" has two cells and is skipped, while "a;b;"
        // has three and is kept with an empty text.
        const auto needed = static_cast<std::size_t>(std::max(keyColumn, localeColumn));
        for (std::size_t row = 1; row < rows.size(); ++row) {
            if (rows[row].empty()) continue;
            const auto cells = Split(rows[row], ';', false);
            if (cells.size() <= needed || cells[keyColumn].empty()) {
                std::string warning = "[Localization] ";
                warning.append(resource.Path);
                warning.append(" row ");
                // `row` counts from 0 with the header, so adding 1 gives the line as counted from
                // 1: the first entry is reported as row 2.
                warning.append(std::to_string(row + 1));
                warning.append(" has no key or no text, skipped: ");
                warning.append(rows[row]);
                Platform::EngineLog::Warning(warning);
                continue;
            }
            std::string key(cells[keyColumn]);
            std::string locale(cells[localeColumn]);
            if (auto known = index.find(key); known != index.end()) {
                std::string warning = "[Localization] localization container contains ";
                warning.append(key);
                warning.append(": ");
                warning.append(table[known->second].second);
                warning.append(", trying to replace with ");
                warning.append(locale);
                Platform::EngineLog::Warning(warning);
                continue;
            }
            // Runs before the append, while table.size() is still the position the new entry is
            // about to take.
            index.emplace(key, table.size());
            table.emplace_back(TypedEntities::LocaleKey(key), std::move(locale));
        }
    }
    Breadcrumb("Load localization done");
    return table;
}

}  // namespace Localization
