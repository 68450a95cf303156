#pragma once

// TableLocalesProvider: hands the store a table set by the test, and records the languages it
// was asked for.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "QOXLocalization/ILocalesProvider.h"
#include "QOXLocalization/Localization.h"

namespace Support {

class TableLocalesProvider final : public QOXLocalization::ILocalesProvider {
public:
    explicit TableLocalesProvider(QOXLocalization::LocaleTable table = {}) : Table(std::move(table)) {}

    QOXLocalization::LocaleTable GetLocalization(QOXLocalization::SystemLanguage language) override {
        Asked.push_back(language);
        return Table;
    }

    QOXLocalization::LocaleTable Table;
    std::vector<QOXLocalization::SystemLanguage> Asked;
};

// A store loaded with `rows` ({"key", "text"} pairs).
inline std::shared_ptr<QOXLocalization::Localization> LoadedStore(
    std::initializer_list<std::pair<const char*, const char*>> rows) {
    QOXLocalization::LocaleTable table;
    for (const auto& row : rows) table.emplace_back(TypedEntities::LocaleKey(row.first), row.second);
    auto store =
        std::make_shared<QOXLocalization::Localization>(std::make_shared<TableLocalesProvider>(std::move(table)));
    store->SetLanguage(QOXLocalization::SystemLanguage::English);
    return store;
}

}  // namespace Support
