/*
 * Saves the state text through StateReaderWriterUtils, and separately loads or deletes the plain
 * file at StatePath. The static functions go through the data folder and not through _file, so
 * they do not see what Save wrote in its encoded form.
 */
#include "StateLogic/FileStateSaver.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "GameLogic/StateFactory.h"
#include "StateLogic/CappedText.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "text/NumberText.h"

namespace StateLogic {

FileStateSaver::FileStateSaver(std::shared_ptr<const StateReaderWriterUtils> file) : _file(std::move(file)) {
    if (!_file) throw Platform::ArgumentNullError("file");
}

void FileStateSaver::Save(const std::string& state, const std::string& /*smallState*/) {
    _file->WriteState(state);
    Platform::EngineLog::Info("State saved!");
}

PlayerState::State FileStateSaver::Load(const Balance::GameBalance& balance, const Platform::Services::IDataFolder& folder,
                                        const Platform::IClock& clock) {
    try {
        const auto text = CappedText::Read(folder, StatePath, PlayerState::State::MaxTextBytes);
        if (text) {
            // This throw is caught a few lines below, so a null file takes the same logged path to
            // a new state as a damaged one. A missing file skips the block and logs nothing.
            if (Platform::Text::Trim(*text) == "null") throw Platform::FormatError("the file holds a JSON null");
            return PlayerState::State::FromJson(*text);
        }
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("Failed to load state, creating new one!, ") + error.what());
    }
    return GameLogic::StateFactory::CreateNewState(balance, clock);
}

void FileStateSaver::DeleteState(const Platform::Services::IDataFolder& folder) {
    Platform::Services::IDataFolder::CheckName(StatePath);
    std::error_code error;
    // The error_code overload does not throw and leaves the code clear when the file is absent.
    std::filesystem::remove(folder.Root() / StatePath, error);
    if (error) throw Platform::Error("Could not delete " + std::string(StatePath) + ": " + error.message());
}

}  // namespace StateLogic
