#pragma once

// The game's shipped resources folder (the source tree's, so a copy of the program elsewhere finds
// it too) and a localization store over its English tables, for the benchmarks that draw real screens.

#include <memory>

#include "Localization/Localization.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "resources/ResourceFolder.h"

namespace BenchScreens {

inline std::shared_ptr<const Platform::ResourceFolder> ShippedResources() {
    return std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_BENCH_RESOURCES);
}

inline std::shared_ptr<Localization::Localization> ShippedEnglish(std::shared_ptr<const Platform::IResourceFolder> resources) {
    auto store = std::make_shared<Localization::Localization>(
        std::make_shared<Localization::ResourcesLocalesProvider>(std::move(resources), nullptr));
    store->SetLanguage(Localization::SystemLanguage::English);
    return store;
}

}  // namespace BenchScreens
