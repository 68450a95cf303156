/*
 * Finds an effect's name in its JSON table, so ProductionBuy gives "ProductionBye".
 */
#include "Sound/SfxId.h"

namespace Sound {

std::string ToString(SfxId id) {
    for (const auto& entry : Platform::Json::EnumNames<SfxId>::List)
        if (entry.Value == id) return std::string(entry.Name);
    return std::to_string(static_cast<int>(id));
}

}  // namespace Sound
