/*
 * Checks that FileStateSaver::Load gives back the state in the plain save file, and a new state
 * made at the clock's now when that file is missing or unusable. States are compared by their
 * JSON, which works because the clock stands still: two new states made at the same moment have
 * the same text. Loading runs on a fake folder, deletion on a real temporary one.
 */
#include "StateLogic/FileStateSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Balance/GameBalance.h"
#include "Initialization/Old/OldStateFixture.h"
#include "GameLogic/StateFactory.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "../../platform/services/TempFolder.h"
#include "services/DataFolder.h"
#include "services/FakeDataFolder.h"
#include "time/ManualClock.h"

namespace StateLogic {
namespace {

class FileStateSaverLoadTest : public testing::Test {
protected:
    static const Balance::GameBalance& MainBalance() { return Initialization::Old::Testing::MainBalance(); }
    // Uses the same balance and clock that the tests pass to Load, so the text matches a state
    // that Load had to create.
    std::string NewStateText() const { return GameLogic::StateFactory::CreateNewState(MainBalance(), clock).ToJson(); }

    Platform::ManualClock clock{Platform::DateTime(2026, 5, 1, 9, 0, 0, Platform::DateTimeKind::Utc)};
};

TEST_F(FileStateSaverLoadTest, ReadsThePlainFileAndGivesANewStateForAnythingItCannotUse) {
    // A saved state made an hour earlier than the clock's now, so that it differs from a new one.
    Platform::ManualClock earlier{Platform::DateTime(2026, 5, 1, 8, 0, 0, Platform::DateTimeKind::Utc)};
    const std::string saved = GameLogic::StateFactory::CreateNewState(MainBalance(), earlier).ToJson();
    // If the two were equal, the "saved" case could not tell a file that was read from one that
    // was ignored.
    ASSERT_NE(saved, NewStateText());

    struct Case {
        const char* What;
        std::optional<std::string> File;
        std::string Expected;  // the state's JSON
        const char* Logged;    // a part of the error line, or none
    };
    // A missing file is the normal first start and logs nothing, while a file that is there but
    // unusable logs an error. The last text is a single byte over the limit, 16777216 + 1.
    const std::vector<Case> cases = {
        {"saved", saved, saved, nullptr},
        {"missing", std::nullopt, NewStateText(), nullptr},
        {"JSON null", " null\n", NewStateText(), "the file holds a JSON null"},
        {"not JSON", "{\"Common\":", NewStateText(), "Failed to load state, creating new one!, "},
        {"over the cap", std::string(PlayerState::State::MaxTextBytes + 1, ' '), NewStateText(), "state.json is longer than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        Platform::ScopedEngineLogCapture log;
        Platform::Services::FakeDataFolder folder;
        if (c.File) folder.WriteText(FileStateSaver::StatePath, *c.File);
        EXPECT_EQ(FileStateSaver::Load(MainBalance(), folder, clock).ToJson(), c.Expected) << c.What;
        if (c.Logged) {
            // The general message must come with the cause. For "not JSON" both parts are the same
            // text, so there the cause itself is left open.
            EXPECT_TRUE(log.Contains("Failed to load state, creating new one!, ") && log.Contains(c.Logged)) << c.What;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.What;
        }
    }
}

TEST_F(FileStateSaverLoadTest, DeleteStateRemovesOnlyThePlainFile) {
    Platform::Services::Testing::TempFolder temp;
    Platform::Services::DataFolder folder(temp.Path());
    folder.WriteText("state.json", "{}");
    // A second file beside the plain one, to show that deletion leaves it alone.
    folder.WriteText("device-7f3a9c", "scrambled");
    FileStateSaver::DeleteState(folder);
    EXPECT_EQ(folder.ReadText("state.json"), std::nullopt);
    EXPECT_EQ(folder.ReadText("device-7f3a9c"), "scrambled");
    FileStateSaver::DeleteState(folder);  // nothing left: no error
}

}  // namespace
}  // namespace StateLogic
