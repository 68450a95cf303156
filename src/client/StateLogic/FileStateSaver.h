#pragma once

// FileStateSaver: writes the state text to the local save file and logs "State saved!"; the small
// state is not written. Write failures reach the caller (the save scheduler reports them).
//
// Load and DeleteState are the previous readers of the plain "state.json" (StatePath) of the data
// folder; nothing in the live start-up calls them. Load never fails: a missing file, a JSON null,
// a file over State::MaxTextBytes or a text that does not read as a State give a new state from the
// balance, the last three logged as an error "Failed to load state, creating new one!, " and the
// reason.

#include <memory>
#include <string>
#include <string_view>

#include "Balance/GameBalance.h"
#include "PlayerState/State.h"

#include "StateLogic/IStateSaver.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "services/IDataFolder.h"
#include "time/IClock.h"

namespace StateLogic {

class FileStateSaver final : public IStateSaver {
public:
    // Throws ArgumentNullError for an empty file.
    explicit FileStateSaver(std::shared_ptr<const StateReaderWriterUtils> file);

    static constexpr std::string_view StatePath = StateReaderWriterUtils::RawStatePath;

    void Save(const std::string& state, const std::string& smallState) override;
    void Dispose() override {}

    // The state of "state.json", or a new one (see above) made at the clock's universal time.
    static PlayerState::State Load(const Balance::GameBalance& balance, const Platform::Services::IDataFolder& folder,
                                   const Platform::IClock& clock);
    // Deletes "state.json" of the folder on disk; a missing file is no error, another failure is
    // Platform::Error.
    static void DeleteState(const Platform::Services::IDataFolder& folder);

private:
    std::shared_ptr<const StateReaderWriterUtils> _file;
};

}  // namespace StateLogic
