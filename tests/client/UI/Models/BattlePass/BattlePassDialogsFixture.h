#pragma once

// BattlePassDialogsFixture: the UI root with the battle-pass dialogs' templates loaded, over the
// battle-pass test world, with the dialogs' texts.

#include <memory>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "support/UiRootFixture.h"

namespace Support {

class BattlePassDialogsFixture : public UiRootFixture {
protected:
    BattlePassDialogsFixture() {
        UI::Screens::BattlePass::BattlePassTemplates::Register(registry);
        manager->LoadScreens();
    }

    ScopedNamedIcons icons;
    Localization::ScopedLocalizationFacade facade{LoadedStore({
        {"bp.replace.title", "Replace?"},
        {"bp.replace.pitch", "Pitch"},
        {"bp.replace.premium", "Premium"},
        {"bp.offer.title", "Offer"},
        {"bp.offer.pitch", "Offer pitch"},
        {"price.free", "Free"},
        {"format.time.d", "{0}d"},
        {"format.time.h", "{0}h"},
    })};
};

}  // namespace Support
