/*
 * Writes a caught exception to the engine log as one error entry starting "Exception: ".
 */
#include "engine/Guarded.h"

#include <string>

#include "errors/ErrorText.h"

namespace Platform::Engine::Detail {

void LogException(const std::exception_ptr& error) {
    std::string message = "Exception: ";
    message += ErrorText(error);
    EngineLog::Error(message);
}

}  // namespace Platform::Engine::Detail
