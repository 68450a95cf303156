#pragma once

// The old JSON blob kind: it has no members.

#include "Protobuf/ProtoObject.h"

namespace Logic::Player {

class JsonBlob final : public Protobuf::ProtoObject {};

}  // namespace Logic::Player
