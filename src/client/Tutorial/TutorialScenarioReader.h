#pragma once

// TutorialScenarioReader: reads the tutorial's scenario files, one per text resource of
// "Tutorial/Scenarios". Keys match ignoring case, enumerations are given by name or number, and a
// value outside its enumeration is a data error (except `Cmp`, which compares false).
//
// A file is refused, with the reason, when it is not JSON, is longer than 256 KiB, nests While, If,
// Or and Wait more than 16 deep, lacks `Id` or `Steps`, has an `Or` without `Conditions` or a
// `While` without `Steps`, names an item, generator, researcher or time skip the main world does
// not have or a speech point the block does not have, has a `Wait` that never ends (no condition
// and no positive `Seconds`), or a skip step with a condition or an action that waits (skip steps
// run and complete in one pass). Load skips such a file, logs
// "[TUTOR] Skipped scenario {file}: {reason}", and loads the others; a file whose id an earlier
// file took is skipped the same way.
//
// Load order: by the level of the "lvl<N>-" prefix of the file name, then by name, so
// "lvl10-..." follows "lvl2-..."; names without the prefix come after them, by name.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Tutorial/ScenarioCatalog.h"
#include "Tutorial/TutorialScenario.h"
#include "resources/IResourceFolder.h"

namespace Tutorial {

class TutorialScenarioReader final {
public:
    static constexpr const char* Folder = "Tutorial/Scenarios";
    static constexpr std::size_t MaxFileBytes = std::size_t{256} << 10;
    static constexpr int MaxNesting = 16;

    // One scenario text; throws FormatError naming what is wrong.
    static std::shared_ptr<TutorialScenario> Read(std::string_view text, const ScenarioCatalog& catalog);
    // Every good file of the folder, in load order.
    static std::vector<std::shared_ptr<TutorialScenario>> Load(const Platform::IResourceFolder& resources,
                                                               const ScenarioCatalog& catalog);
    // Whether the file named `a` loads before the one named `b` (names without extension).
    static bool LoadsBefore(std::string_view a, std::string_view b);
};

}  // namespace Tutorial
