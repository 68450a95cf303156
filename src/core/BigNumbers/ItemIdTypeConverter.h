#pragma once

namespace Scripts::Utils::MathUtils {

// Holds nothing: the typed ids' own JSON converters read and write ids (TypedEntities).
class ItemIdTypeConverter final {};

}  // namespace Scripts::Utils::MathUtils
