#pragma once

// The checks of the fuzz targets, one per reader of outside data. A check takes any bytes and runs
// them through its reader. A refusal in the game's error family (Platform::Error) is the reader's
// answer to bad input and passes; anything else leaving a check is a fault: a standard-library
// exception, a Finding for a broken promise (a round trip that changes the value or the text, a text
// the game wrote that it cannot read back), and whatever the sanitizers report.
//
// The fuzz programs (<Name>Fuzz, built by the clang preset) and the replay of every input that ever
// failed (FuzzRegressionTest, in the core tests of every build) run these same functions.

#include <span>
#include <stdexcept>
#include <string_view>

namespace Fuzz {

// A promise of a reader that an input broke.
class Finding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

using CheckFunction = void (*)(std::string_view input);

struct Target {
    std::string_view Name;  // the program is <Name>Fuzz; its folders under tests/fuzz/ are <Name>
    CheckFunction Check;
};

// Every target, in a fixed order.
std::span<const Target> Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

// The JSON targets (State, GameBalance, EventsConfig) first check that our JSON parser reads the
// input exactly as nlohmann's parser does (json/TextParser.h).
//
// A save state: read, written, read again and written again; the two writes must be the same bytes.
void CheckState(std::string_view input);
// A world's balance, read with its load checks.
void CheckGameBalance(std::string_view input);
// The events calendar, read with its checks; the dates of each schedule are worked out.
void CheckEventsConfig(std::string_view input);
// A big number's text: read, written, read again (the same value at the 15 digits written) and
// written again (the same bytes).
void CheckBigDouble(std::string_view input);
// Time texts: the same input as a time stamp's JSON, an ISO date and a duration; each value read
// must come back unchanged through its written form.
void CheckTimeText(std::string_view input);
// Locale-free number text: the throwing and the Try parsers agree, and a double read comes back
// exactly through its 17-digit general text.
void CheckNumberText(std::string_view input);

// The readers above the core (FuzzReaders.cpp). Where a reader writes back, its write, read and
// write again gives the same bytes.
//
// A WAV file: a clip read has one or two channels and every sample in [-1, 1].
void CheckWav(std::string_view input);
// The local save file: unscrambled with the device's key and sorted as the start-up sorts it; a
// usable state comes back through its written form and is usable again.
void CheckLocalSave(std::string_view input);
// An old save: migrated into a new state of the shipped main world, which then comes back through
// its written form.
void CheckOldSave(std::string_view input);
// The four HTTP answers as the game's requests take them: nothing leaves Done, and an answer read
// comes back through its written form.
void CheckHttpAnswers(std::string_view input);
// The backend's four request bodies, read as the backend reads them, through their written form.
void CheckBackendBodies(std::string_view input);
// A localization table: read as a shipped table, then every text expanded within the cap.
void CheckLocalization(std::string_view input);
// The sound settings: each effect keeps at most MaxClipsPerSfx clips and plays one.
void CheckSoundSettings(std::string_view input);
// The world palettes: each listed world is found again.
void CheckPalettes(std::string_view input);
// The shop's offer icons: each listed item is found again.
void CheckOfferIcons(std::string_view input);
// A sprite's border: a border read has four finite sides, none negative.
void CheckSpriteBorder(std::string_view input);
// The network override: an address taken is one libcurl reads, with a method after it.
void CheckNetworkOverride(std::string_view input);
// The settings file: read, written, read and written again, the same bytes.
void CheckSettings(std::string_view input);
// The planned notifications: the next id is positive and not planned, and the file written reads
// back as the same plan.
void CheckNotifications(std::string_view input);
// The store's catalogue and its purchases file: the initialisation reports, never throws.
void CheckStoreBilling(std::string_view input);

// The old binary wire: the bytes walked as a message of unknown fields (each skipped by its wire
// type; a length-delimited one also walked as a nested message, down to the depth limit), and as
// Base64 text (decoded, encoded, decoded again: the same bytes).
void CheckLegacyWire(std::string_view input);
// The old config package: loaded through ModelDatabase::FromBytes (a refusal is its answer), then
// every model that loaded written, read back with the database as context and written again: the
// same bytes.
void CheckLegacyModelPackage(std::string_view input);
// Old game states over a small set of config models: a state that reads writes, and its bytes come
// back through a second read; the same for saved blobs and conflict summaries.
void CheckLegacyState(std::string_view input);
// Old player blobs: the bytes imported as a player context's blob, plain and as gzip (inflating
// at most 1 MiB); a player that imports exports and imports again to the same bytes.
void CheckLegacyBlob(std::string_view input);
// The JSON form of old records: the text read as a conflict summary, a saved blob, a random
// generator, a player profile and a time-skip storage; what reads writes, and its text comes back
// through a second read.
void CheckLegacyJson(std::string_view input);
// The JSON form of the old config: the text read as a package and as every config model kind
// (each family reached through its "__classType") against a small loaded config; what reads writes
// and its text comes back through a second read; a package read loads its entries' models, which
// come back through their own JSON form.
void CheckLegacyConfigJson(std::string_view input);

// The text read as an old game state over the shared legacy world; what reads must write, read back
// and write the same text, also after a trip through the binary form.
void CheckLegacyStateJson(std::string_view input);

}  // namespace Fuzz
