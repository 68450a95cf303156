/*
 * Restores a game state from the local save and falls back to a new game when there is none or it
 * cannot be read. GetPlayerState joins the static helpers: ReadState parses a save, while NewState
 * and WriteState produce the fallback and its text. ReadBlob is a separate route that reads its
 * own file and leaves the save alone.
 */
#include "StateLogic/LocalPlayerPlayerStateReader.h"

#include <utility>

#include "Logic/Models/Base/ModelProtoContext.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoSerializer.h"
#include "StateLogic/CappedText.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace StateLogic {

namespace {

const Logic::Models::Game::GameModel& GameModelOf(const Logic::Models::Base::IModelDatabase& models) {
    return models.GetModel<Logic::Models::Game::GameModel>(std::optional<std::string>("GameModel"));
}

}  // namespace

LocalPlayerPlayerStateReader::LocalPlayerPlayerStateReader(std::shared_ptr<const StateReaderWriterUtils> file,
                                                           std::shared_ptr<const Platform::Services::IDataFolder> folder,
                                                           std::shared_ptr<const Platform::IClock> clock)
    : _file(Platform::NotNull(std::move(file), "file")),
      _folder(Platform::NotNull(std::move(folder), "folder")),
      _clock(Platform::NotNull(std::move(clock), "clock")) {}

std::shared_ptr<Logic::Game::GameState> LocalPlayerPlayerStateReader::ReadState(
    std::string_view text, const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) {
    // NotNull must run before *models is dereferenced on the next line. The state is built on a
    // pointer to the GameModel inside the database, so the database has to stay alive as long as
    // the state.
    Logic::Models::Base::ModelProtoContext context(Platform::NotNull(models, "models"));
    auto state = std::make_shared<Logic::Game::GameState>(&GameModelOf(*models));
    auto read = Protobuf::ProtoSerializer::Instance().DeserializerFromJson<Logic::Game::GameState>(text, state, &context);
    // Text can parse and still leave no main world; rejecting it here keeps such a state from
    // reaching callers.
    if (!read || !read->MainState) throw Platform::FormatError("The state holds no main world.");
    return read;
}

std::string LocalPlayerPlayerStateReader::WriteState(const Logic::Game::GameState& state) {
    // The writer takes a shared object; the state is only read.
    const Protobuf::ObjectPtr object(std::shared_ptr<void>(), const_cast<Logic::Game::GameState*>(&state));
    // The object pointer has no owner, so it deletes nothing and is valid only while the caller's
    // state lives.
    return Protobuf::ProtoSerializer::Instance().SerializeAsJson(Protobuf::ProtoValue(object), nullptr);
}

std::shared_ptr<Logic::Game::GameState> LocalPlayerPlayerStateReader::NewState(const Logic::Models::Base::IModelDatabase& models,
                                                                               Platform::DateTime now) {
    auto state = std::make_shared<Logic::Game::GameState>(&GameModelOf(models));
    state->Setup(now);
    return state;
}

PlayerStateData LocalPlayerPlayerStateReader::GetPlayerState(const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) {
    // Checked outside the try block, so a null database reaches the caller as an error and does
    // not cause a good save to be set aside.
    PlayerStateData data{Platform::NotNull(models, "models"), nullptr, {}, false};
    try {
        std::string text = _file->ReadState();
        if (!text.empty()) {
            data.GameState = ReadState(text, models);
            // Moved only after ReadState has succeeded, since that call reads the text through a
            // view.
            data.Json = std::move(text);
            return data;
        }
        Platform::EngineLog::Info("[STATE] No saved blob!");
    } catch (const Platform::Error& error) {
        // The save's text stays out of the log; the file is kept aside for whoever looks into it.
        Platform::EngineLog::Error(std::string("[STATE] The local save could not be read: ") + error.what());
        // A failure to move the file is logged and swallowed, so the player still gets a new game.
        try {
            _file->SetAside();
        } catch (const Platform::Error& setAside) {
            Platform::EngineLog::Error(std::string("[STATE] ") + setAside.what());
        }
    }
    // Both the empty save and the unreadable one arrive here. The text is written from the new
    // state itself, so Json and GameState describe the same game.
    data.GameState = NewState(*models, _clock->UtcNow());
    data.Json = WriteState(*data.GameState);
    data.IsNew = true;
    return data;
}

std::optional<Logic::Player::SavedBlob> LocalPlayerPlayerStateReader::ReadBlob() {
    try {
        const auto text = CappedText::Read(*_folder, BlobPath, Protobuf::ProtoReader::MaxMessageBytes);
        if (!text || text->empty()) return std::nullopt;
        auto blob = Protobuf::ProtoSerializer::Instance().DeserializerFromJson<Logic::Player::SavedBlob>(*text, nullptr, nullptr);
        // Returns a copy of the blob; a null result falls through to the final nullopt without a
        // log line.
        if (blob) return *blob;
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("[STATE] The saved blob could not be read: ") + error.what());
    }
    return std::nullopt;
}

}  // namespace StateLogic
