#pragma once

// ResourcesLocalesProvider: reads the localization tables of a language from the resources
// folder "Localization/" + the language's name: every file of the folder, in name order, into one
// table. A table is rows separated by '\n' (a '\r' ending a row is dropped), cells separated by
// ';', no quoting. Row 0 is the header: the first cell exactly "Key" and the first exactly
// "Locale" name the columns (others are ignored). Every later non-empty row is one entry, its
// cells taken verbatim.
//
// - A header without both columns: the engine-log error "Please, check localization table
//   format! it requires Key and Locale columns!", and the next table is read.
// - A row without a cell under either column, or with an empty key: skipped with a warning.
// - A key seen before (in that table or an earlier one) keeps its first text, with the warning
//   "[Localization] localization container contains <key>: <kept>, trying to replace with <new>".
//
// The crash-reporting service (optional) gets the breadcrumbs "Load localization" and
// "Load localization done".

#include <memory>
#include <string_view>

#include "Localization/ILocalesProvider.h"
#include "resources/IResourceFolder.h"
#include "services/ICrashReportingService.h"

namespace Localization {

class ResourcesLocalesProvider final : public ILocalesProvider {
public:
    static constexpr std::string_view Folder = "Localization/";

    // Throws ArgumentNullError for an empty resources folder; the crash reporting may be empty.
    ResourcesLocalesProvider(std::shared_ptr<const Platform::IResourceFolder> resources,
                             std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting);

    LocaleTable GetLocalization(SystemLanguage language) override;

private:
    void Breadcrumb(const std::string& message) const;

    std::shared_ptr<const Platform::IResourceFolder> _resources;
    std::shared_ptr<Platform::Services::ICrashReportingService> _crashReporting;
};

}  // namespace Localization
