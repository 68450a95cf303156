/*
 * Rethrows a stored exception to recover its type, then picks the text by handler.
 */
#include "errors/ErrorText.h"

namespace Platform {

std::string ErrorText(const std::exception_ptr& error) {
    try {
        // Precondition: `error` holds an exception; rethrowing a null pointer is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Platform
