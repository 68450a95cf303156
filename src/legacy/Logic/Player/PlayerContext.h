#pragma once

// An old player bound to a config database: imported from a saved blob or started as a new game,
// and exported again. Units read from a blob attach to this context's game state.

#include <cstddef>
#include <memory>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Models/Base/ModelProtoContext.h"
#include "Logic/Player/IGameState.h"
#include "Logic/Player/IPlayerContext.h"
#include "Logic/Player/PlayerState.h"
#include "Logic/Player/SavedBlob.h"
#include "Logic/Utilities/CompressionUtils.h"
#include "Protobuf/ProtoSerializer.h"

namespace Logic::Player {

class PlayerContext final : public IPlayerContext, public IGameState {
public:
    // With a blob, the player is read from it (its errors propagate; a blob holding no game state
    // is FormatError "The player blob holds no game state."); without, a new game at the current
    // universal time. The game state's load is not run. `maxInflatedBytes` caps what a
    // compressed blob may inflate to.
    PlayerContext(std::shared_ptr<Models::Base::IModelDatabase> models, const SavedBlob* playerBlob,
                  std::size_t maxInflatedBytes = Utilities::CompressionUtils::DefaultMaxBytes);

    const std::shared_ptr<PlayerState>& Player() const override { return _player; }
    const std::shared_ptr<Models::Base::IModelDatabase>& Models() const override { return _models; }
    Models::Base::ModelProtoContext& ProtoContext() const override { return *_protoContext; }
    PlayerContext& Context() override { return *this; }

    // Reads the blob's data (inflated first when it says so) into `target` with this context; the
    // object read. The blob's config version is not compared with the database's.
    template <typename T>
    std::shared_ptr<T> ImportBlob(const SavedBlob& blob, std::shared_ptr<T> target) const {
        static const std::vector<std::uint8_t> none;
        const std::vector<std::uint8_t>& data = blob.Data ? *blob.Data : none;
        if (!blob.IsCompressed) return Protobuf::ProtoSerializer::Instance().Deserialize<T>(data, std::move(target), _protoContext.get());
        // The inflated bytes go once the object is read, before its after-read hooks build the links.
        return Protobuf::ProtoSerializer::Instance().Deserialize<T>(Utilities::CompressionUtils::Decompress(data, _maxInflatedBytes), std::move(target),
                                                                    _protoContext.get());
    }
    // The object's binary form, gzip-compressed when asked, with the database's config version.
    // ExportContextException when the object writes no bytes.
    SavedBlob ExportBlob(const Protobuf::ObjectPtr& blobObject, bool compress) const;
    // The player, uncompressed.
    SavedBlob ExportPlayer() const { return ExportBlob(_player, false); }

private:
    std::shared_ptr<Models::Base::IModelDatabase> _models;
    std::shared_ptr<PlayerState> _player;
    std::shared_ptr<Models::Base::ModelProtoContext> _protoContext;
    std::size_t _maxInflatedBytes;
};

}  // namespace Logic::Player
