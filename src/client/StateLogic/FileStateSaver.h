#pragma once

// FileStateSaver: writes the state text to the local save file and logs "State saved!"; the small
// state is not written. Write failures reach the caller (the save scheduler reports them).

#include <memory>
#include <string>

#include "StateLogic/IStateSaver.h"
#include "StateLogic/StateReaderWriterUtils.h"

namespace StateLogic {

class FileStateSaver final : public IStateSaver {
public:
    // Throws ArgumentNullError for an empty file.
    explicit FileStateSaver(std::shared_ptr<const StateReaderWriterUtils> file);

    void Save(const std::string& state, const std::string& smallState) override;
    void Dispose() override {}

private:
    std::shared_ptr<const StateReaderWriterUtils> _file;
};

}  // namespace StateLogic
