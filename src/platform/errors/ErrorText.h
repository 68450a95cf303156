#pragma once

// The text a caught exception carries: what() of a std::exception, else "unknown exception".

#include <exception>
#include <string>

namespace Platform {

std::string ErrorText(const std::exception_ptr& error);

}  // namespace Platform
