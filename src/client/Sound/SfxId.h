#pragma once

// SfxId: the sound effects the game plays. Buttons carry one in their template (None: no effect);
// SoundSettings maps each to its clips. Read from JSON by name or number.

#include <string>

#include "json/Fields.h"

namespace Sound {

enum class SfxId { None = 0, ButtonDefault = 1, Trade = 2, LowerTabs = 3, UpperTabs = 4, ProductionBuy = 5 };

// The member's name ("Trade"), or the number for a value the enum does not name.
std::string ToString(SfxId id);

}  // namespace Sound

// "ProductionBye" is the id the sound settings file uses; it stays as stored.
template <>
struct Platform::Json::EnumNames<Sound::SfxId> {
    static constexpr EnumName<Sound::SfxId> List[] = {
        {Sound::SfxId::None, "None"},           {Sound::SfxId::ButtonDefault, "ButtonDefault"},
        {Sound::SfxId::Trade, "Trade"},         {Sound::SfxId::LowerTabs, "LowerTabs"},
        {Sound::SfxId::UpperTabs, "UpperTabs"}, {Sound::SfxId::ProductionBuy, "ProductionBye"},
    };
};
