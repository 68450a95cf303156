#pragma once

// ShippedEnglish: a localization store over the game's own English tables, for screenshots that
// show the texts a player reads.

#include <memory>

#include "Localization/Localization.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "resources/IResourceFolder.h"

namespace App::Testing {

inline std::shared_ptr<Localization::Localization> ShippedEnglish(std::shared_ptr<const Platform::IResourceFolder> resources) {
    auto store = std::make_shared<Localization::Localization>(
        std::make_shared<Localization::ResourcesLocalesProvider>(std::move(resources), nullptr));
    store->SetLanguage(Localization::SystemLanguage::English);
    return store;
}

}  // namespace App::Testing
