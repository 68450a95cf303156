#pragma once

// The JSON value every document of the game is read from and written to. ordered_json keeps
// members in insertion order, so records are written in the order their fields are declared.

#include <nlohmann/json.hpp>

namespace Platform::Json {

using Document = nlohmann::ordered_json;

}  // namespace Platform::Json
