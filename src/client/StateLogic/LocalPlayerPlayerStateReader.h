#pragma once

// LocalPlayerPlayerStateReader: the previous generation's state from the local save file
// (StateReaderWriterUtils, the scrambled file of this device). Nothing in the live start-up uses it.
//
// - GetPlayerState: the local save's text read into a new previous-generation GameState over the
//   config database. No save (the empty text) logs "[STATE] No saved blob!" and gives a new game
//   set up at the clock's universal time, with its JSON text and IsNew. A save that cannot be read
//   (over State::MaxTextBytes, not JSON, not a game state) is logged without its
//   text, set aside (StateReaderWriterUtils::SetAside, so later saves do not overwrite it) and
//   counts as no save: never a half-read state.
// - ReadBlob: "state.data" of the data folder, a saved blob in its JSON form, at most
//   ProtoReader::MaxMessageBytes; missing or empty is none; a larger or unreadable file is logged
//   and none.
// - MigrateToJson does nothing.
//
// ReadState/WriteState are the one reading and writing of a previous-generation state's JSON
// text, shared by the previous start-up path.

#include <memory>
#include <string>
#include <string_view>

#include "StateLogic/IPlayerStateReader.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "services/IDataFolder.h"
#include "time/IClock.h"

namespace StateLogic {

class LocalPlayerPlayerStateReader final : public IPlayerStateReader {
public:
    static constexpr std::string_view BlobPath = "state.data";
    // The old reader's second name; nothing is read from it.
    static constexpr std::string_view DataPath = "data";

    // Throws ArgumentNullError for a missing part.
    LocalPlayerPlayerStateReader(std::shared_ptr<const StateReaderWriterUtils> file, std::shared_ptr<const Platform::Services::IDataFolder> folder,
                                 std::shared_ptr<const Platform::IClock> clock);

    PlayerStateData GetPlayerState(const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) override;
    std::optional<Logic::Player::SavedBlob> ReadBlob() override;
    void MigrateToJson(const std::shared_ptr<Logic::Models::Base::IModelDatabase>& /*models*/) override {}

    // The text read as a previous-generation game state over `models` ("GameModel" its config).
    // The reader's errors as they come; a state left without a main world is FormatError "The
    // state holds no main world.".
    static std::shared_ptr<Logic::Game::GameState> ReadState(std::string_view text,
                                                             const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models);
    static std::string WriteState(const Logic::Game::GameState& state);
    // A new game over `models` at `now`.
    static std::shared_ptr<Logic::Game::GameState> NewState(const Logic::Models::Base::IModelDatabase& models, Platform::DateTime now);

private:
    std::shared_ptr<const StateReaderWriterUtils> _file;
    std::shared_ptr<const Platform::Services::IDataFolder> _folder;
    std::shared_ptr<const Platform::IClock> _clock;
};

}  // namespace StateLogic
