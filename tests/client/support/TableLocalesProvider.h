#pragma once

// TableLocalesProvider: hands the store a table set by the test, and records the languages it
// was asked for.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Localization/ILocalesProvider.h"
#include "Localization/Localization.h"

namespace Support {

class TableLocalesProvider final : public Localization::ILocalesProvider {
public:
    explicit TableLocalesProvider(Localization::LocaleTable table = {}) : Table(std::move(table)) {}

    Localization::LocaleTable GetLocalization(Localization::SystemLanguage language) override {
        Asked.push_back(language);
        return Table;
    }

    Localization::LocaleTable Table;
    std::vector<Localization::SystemLanguage> Asked;
};

// A store loaded with `rows` ({"key", "text"} pairs).
inline std::shared_ptr<Localization::Localization> LoadedStore(
    std::initializer_list<std::pair<const char*, const char*>> rows) {
    Localization::LocaleTable table;
    for (const auto& row : rows) table.emplace_back(TypedEntities::LocaleKey(row.first), row.second);
    auto store =
        std::make_shared<Localization::Localization>(std::make_shared<TableLocalesProvider>(std::move(table)));
    store->SetLanguage(Localization::SystemLanguage::English);
    return store;
}

}  // namespace Support
