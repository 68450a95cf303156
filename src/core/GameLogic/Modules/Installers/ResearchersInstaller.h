#pragma once

// The researchers: the rank-dependent queries (under IResearchersQueries only), then the
// researchers module (under its own type and IResearchersModule), made when first needed.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class ResearchersInstaller final {
public:
    ResearchersInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
