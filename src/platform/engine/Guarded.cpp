#include "engine/Guarded.h"

#include <stdexcept>

namespace Platform::Engine::Detail {

void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    } catch (...) {
        EngineLog::Error("Exception: unknown exception");
    }
}

}  // namespace Platform::Engine::Detail
