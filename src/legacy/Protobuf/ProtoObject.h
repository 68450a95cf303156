#pragma once

// The object model the old codec reads and writes: every keyed class derives from ProtoObject and
// is held by std::shared_ptr; the four value types are plain structs. An untyped result is a
// ProtoValue: nothing, an object, or one of the value types.

#include <memory>
#include <optional>
#include <typeindex>
#include <variant>

#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/Caravan/CaravanTiming.h"

namespace Protobuf {

class ProtoObject {
public:
    virtual ~ProtoObject() = default;
};

using ObjectPtr = std::shared_ptr<ProtoObject>;

using ProtoValue = std::variant<std::monostate, ObjectPtr, Logic::Models::Base::Ref::TextId, Logic::Models::Base::Ref::SpriteRef,
                                Logic::Models::Base::Ref::AssetRef, Logic::Models::Game::Caravan::CaravanTiming>;

// The most derived type of what the value holds (of the object, for an object); nullopt for
// nothing or an empty object pointer.
std::optional<std::type_index> TypeOfValue(const ProtoValue& value);

}  // namespace Protobuf
