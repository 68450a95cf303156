#pragma once

// Raised when exporting an object as a blob yields no bytes.

#include "errors/Error.h"

namespace Logic::Player {

class ExportContextException final : public ::Platform::Error {
public:
    ExportContextException() : ::Platform::Error("Exception of type 'ExportContextException' was thrown.") {}
};

}  // namespace Logic::Player
