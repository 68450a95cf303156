#pragma once

// StateMigrator: moves a save of the game's previous generation into a new State. The old save is
// a plain JSON tree (ParseOldSave, at most 64 MiB) read by "/"-separated key paths; the migration
// copies what the old save knew (hard currency, rank, science, researcher cards, features,
// industries, battle pass, statistics) into a state made by StateFactory::CreateNewState, pays hard
// currency for what cannot be carried over and adds that compensation (plus a welcome bonus of
// 100) to `compensation`, which the caller shows to the player.
//
// Old numbers are objects {"_mantissa": number, "_exponent": integer or its text}, floored.
//
// Failures are thrown and nothing is caught here: a missing key on a path is an Error "Illegal
// path <path>", a value of the wrong kind an InvalidCastError (after the error line
// "[MIGRATION] exception: ..."), a missing "Level", "_config", "_mantissa" or "_exponent" a
// KeyNotFoundError. The half-filled state is then not to be used. Beyond the old rules:
// - the old rank is held to 1..the balance's rank count before use, levels and counts to int;
// - unique-researcher level steps past the table of 13 count 5000 cards each;
// - a tutorial whose name is not "lvl<N>-..." is skipped;
// - "BattlePass/IsPremium" is read from a boolean or from its text ("True"/"False", any case);
// - an old researcher whose new id the state lacks is skipped and logged;
// - a path through a value that is not an object is an illegal path;
// - a game saved before its world was first loaded (rank 1, neither "RankManager/_missions" nor
//   "_industryManagers" in "MainState") migrates with no collected mission and no unlocked industry.
// Log lines are "[MIGRATION] ..." in the engine log, amounts written by UI::Text::Formatter.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Balance/GameBalance.h"
#include "BigNumbers/BigDouble.h"
#include "PlayerState/State.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "json/Document.h"
#include "resources/IResourceFolder.h"

class StateMigrator final {
public:
    using Document = Platform::Json::Document;
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    static constexpr std::size_t MaxOldSaveBytes = std::size_t{64} << 20;
    static constexpr std::string_view TutorialsFolder = "Tutorial/Scenarios";

    // What GetData reads at a path besides texts (std::optional<std::string>), whole numbers
    // (std::int64_t) and any value (const Document*): an object or a list. Node is null for a
    // JSON null; Path names the value in messages.
    struct Dict {
        const Document* Node = nullptr;
        std::string Path;
    };
    struct List {
        const Document* Node = nullptr;
        std::string Path;
    };

    StateMigrator() = delete;

    // The old save's tree; FormatError for text that is no JSON or is longer than MaxOldSaveBytes.
    static Document ParseOldSave(std::string_view text);
    // An object with the object members "MainState" and "GoldStorage".
    static bool IsOldSave(const Document& tree);

    // Fills `state` (a new state of `balance`) from `oldState`; the tutorial names are those of
    // TutorialsFolder in `resources`.
    static void MigrateState(PlayerState::State& state, const Balance::GameBalance& balance, const Document& oldState,
                             BigDouble& compensation, const Platform::IResourceFolder& resources);

    // The value at `path` read as T (see Dict); a JSON null gives T's empty value.
    template <typename T>
    static T GetData(const Dict& dataSource, std::string_view path);
    static BigDouble BigDoubleFromDict(const Dict& dict);
    // missions x (rank mod 5 + 1).
    static BigDouble GetHardForCompletedMission(TypedEntities::Level rank, int missions);
    // "[MIGRATION] <message>" to the engine log.
    static void Log(std::string_view message);

private:
    static const std::map<std::string, TypedEntities::ItemId, std::less<>> _rsIdMap;
    // Cards of each level step of the old unique researcher.
    static constexpr std::array<int, 13> _levels = {1, 2, 5, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000};
};
