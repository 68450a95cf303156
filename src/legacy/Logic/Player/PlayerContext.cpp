/*
 * Builds a player on top of a config database and turns objects back into blobs. Construction
 * makes a blank player from the game config, registers its game state with the reading context,
 * and then either starts a new game or reads the blob into that player. Export runs the other way:
 * serialize, optionally compress, stamp the version. A snapshot is revealed through the same
 * constructor, so its blob passes the same checks.
 */
#include "Logic/Player/PlayerContext.h"

#include "Logic/Models/Game/WorldModels.h"
#include "Logic/Player/ContextSnapshot.h"
#include "Logic/Player/ExportContextException.h"
#include "time/LocalTimeZone.h"

namespace Logic::Player {

PlayerContext::PlayerContext(std::shared_ptr<Models::Base::IModelDatabase> models, const SavedBlob* playerBlob,
                             std::size_t maxInflatedBytes)
    : _models(std::move(models)), _maxInflatedBytes(maxInflatedBytes) {
    const auto now = ::Platform::LocalTimeZone::Current().UtcNow();
    // Tests the member because the parameter has already been moved from, and must come before
    // GetModel uses the pointer.
    if (!_models) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'models')");
    _player = std::make_shared<PlayerState>(&_models->GetModel<Models::Game::GameModel>(std::optional<std::string>("GameModel")));
    _protoContext = std::make_shared<Models::Base::ModelProtoContext>(_models);
    // Must come before ImportBlob: objects read from the blob look up "GameState" in this context
    // to attach themselves.
    _protoContext->SetReference("GameState", _player->GameState);
    if (!playerBlob) {
        _player->Setup(now);
        return;
    }
    // If the reader returns null, the player prepared above stays in place and still has to pass
    // the check below.
    if (auto read = ImportBlob(*playerBlob, _player)) _player = std::move(read);
    // A blob without a game state would leave a blank state without worlds behind.
    if (!_player->GameState || !_player->GameState->MainState) throw ::Platform::FormatError("The player blob holds no game state.");
    // The profile's state is not saved: bind it to the state read.
    if (_player->Profile) _player->Profile->GameState = _player->GameState.get();
}

SavedBlob PlayerContext::ExportBlob(const Protobuf::ObjectPtr& blobObject, bool compress) const {
    auto bytes = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ProtoValue(blobObject));
    // Checked before compression, because gzip output has a header even for empty input and would
    // hide the failure.
    if (bytes.empty()) throw ExportContextException();
    if (compress) bytes = Utilities::CompressionUtils::Compress(bytes);
    SavedBlob blob(std::move(bytes), "", compress);
    // The version comes from the database in use, replacing the placeholder passed to the
    // constructor.
    blob.ModelVersion = _models->ModelVersion();
    return blob;
}

// Each call builds a separate context over the shared database, with the default inflation cap.
// The reveal time is not checked here; callers compare it through GetElapsedTime.
std::shared_ptr<PlayerContext> ContextSnapshot::RevealState() const { return std::make_shared<PlayerContext>(_data.Model, &_data.Player); }

}  // namespace Logic::Player
