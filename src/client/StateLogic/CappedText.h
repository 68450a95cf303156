#pragma once

// CappedText: reads a whole file of the data folder when its size is within a cap. The size is
// looked at before reading (a larger file is never read into memory) and the text read is checked
// again (a file that grew meanwhile). Names go through the data folder's name checks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/IDataFolder.h"

namespace StateLogic {

struct CappedText final {
    CappedText() = delete;

    // The file's text; std::nullopt when there is no such file. FormatError "<name> is longer than
    // <maxBytes> bytes" over the cap; the folder's errors as they come.
    static std::optional<std::string> Read(const Platform::Services::IDataFolder& folder, std::string_view name, std::size_t maxBytes);
};

}  // namespace StateLogic
