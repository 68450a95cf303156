#include "StateLogic/FileStateSaver.h"

#include <utility>

#include "errors/Error.h"
#include "log/EngineLog.h"

namespace StateLogic {

FileStateSaver::FileStateSaver(std::shared_ptr<const StateReaderWriterUtils> file) : _file(std::move(file)) {
    if (!_file) throw Platform::ArgumentNullError("file");
}

void FileStateSaver::Save(const std::string& state, const std::string& /*smallState*/) {
    _file->WriteState(state);
    Platform::EngineLog::Info("State saved!");
}

}  // namespace StateLogic
