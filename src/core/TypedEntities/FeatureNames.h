#pragma once

// The names of the Features flags (the names ParseFeatureNames reads), None first, in the order
// of their bits: the choices of the developer's feature cheat.

#include <string_view>
#include <vector>

namespace NewLogic::TypedEntities {

std::vector<std::string_view> FeatureNames();

}  // namespace NewLogic::TypedEntities
