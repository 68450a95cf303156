/*
 * Runs ResolveStateTask against save files in a temporary folder and a fake data folder, and
 * checks which text it picks: the state of the sign-in answer, the local save or the backup of
 * that save. StateText gives each source its own rank, so the rank of the resolved state names the
 * winner. Check plays one Case from writing the files to reading the results, and the first two
 * tests go through it. The last test damages the files by hand between writing and running. The
 * files must be in place before Run, and each case needs its own folder and container so that
 * nothing carries over.
 */
#include "Initialization/Tasks/ResolveStateTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../../platform/services/TempFolder.h"
#include "Initialization/Data/StateHolder.h"
#include "di/Container.h"
#include "log/EngineLog.h"
#include "services/FakeDataFolder.h"
#include "services/FakeDeviceInfo.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace Initialization::Tasks {
namespace {

// A usable state text whose main world has `rank` and was last updated at `lastUpdate`.
std::string StateText(const std::string& lastUpdate, int rank) {
    // Common is present but empty, and with MainWorld and its Time that is enough for a usable
    // state; the cases below drop one part at a time to make it unusable.
    std::string text = R"({"Common":{},"MainWorld":{"Rank":)";
    text += std::to_string(rank);
    text += R"(,"Time":{"LastUpdate":")";
    text += lastUpdate;
    text += R"("}}})";
    return text;
}

// One hour apart, so a case can make either side the later one or give both the same time.
const std::string Ten = "2026-01-01T10:00:00Z";
const std::string Eleven = "2026-01-01T11:00:00Z";
// Not valid JSON. Its "broken-save" part is also what Check searches for in the log, to see that
// no save text is printed.
const std::string Broken = "{\"Common\": broken-save-text";
// Has neither Common nor MainWorld, so it yields no state, yet its text must still be handed on.
const std::string OldSave = R"({"MainState":{"Rank":3},"GoldStorage":{}})";

// One row of inputs and expected results. ServerData and LocalData are the texts the holder must
// keep, which can be present even when no state is chosen. The two flags come last with defaults,
// so a row names them only when something is set aside.
struct Case {
    const char* Name;
    std::optional<std::string> Server;  // the sign-in answer's state; none: sign-in failed
    std::optional<std::string> Backup;  // written before Local, so it becomes the local save's backup
    std::optional<std::string> Local;
    int ChosenRank;  // 0: no state
    std::optional<std::string> ServerData;
    std::optional<std::string> LocalData;
    bool LocalSetAside = false;
    bool ServerKeptAside = false;
};

class ResolveStateTaskTest : public testing::Test {
protected:
    // Sets up the device and binds the fake data folder for a test that makes a single Check;
    // tests with many cases replace the path, data and context for each one.
    ResolveStateTaskTest() {
        device.DeviceId = "device-7f3a9c";
        device.DataPath = folder.Path();
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);
    }

    // Writes the inputs, runs the task once and compares its state, the shared holder, the files
    // set aside and the log with the row. The device's DataPath must already point at the folder
    // of the case, because the file helper is made from the device here.
    void Check(const Case& c) {
        SCOPED_TRACE(c.Name);
        auto file = std::make_shared<const StateLogic::StateReaderWriterUtils>(device);
        if (c.Backup) file->WriteState(*c.Backup);
        if (c.Local) file->WriteState(*c.Local);
        ResolveStateTask task(file);
        // An empty text still counts as an answer, so "" tests a sign-in without a state, while no
        // value leaves the task without any response.
        if (c.Server) {
            HttpNetwork::AuthResponseData answer;
            answer.State = *c.Server;
            task.SetAuthResponse(answer);
        }
        // Starts after the files are written, so the log checks below cover only what the task
        // itself prints.
        Platform::ScopedEngineLogCapture log;
        task.Run(context);

        ASSERT_TRUE(task.IsDone());
        const auto holder = context->Resolve<Data::StateHolder>();
        EXPECT_EQ(holder->State, task.State());
        if (c.ChosenRank == 0) {
            EXPECT_EQ(task.State(), nullptr);
        } else {
            // An assertion rather than an expectation, because the next line dereferences the
            // state.
            ASSERT_NE(task.State(), nullptr);
            EXPECT_EQ(task.State()->MainWorld->Rank.Value(), c.ChosenRank);
        }
        EXPECT_EQ(holder->ServerStateData, c.ServerData);
        EXPECT_EQ(holder->LocalStateData, c.LocalData);
        EXPECT_EQ(task.LocalData(), c.LocalData);
        // The set-aside file carries the name made from the device id and ends in 1, the first
        // number, as the folder is new.
        const auto asideName = StateLogic::StateReaderWriterUtils::FileNameOf(device.DeviceId) + ".unreadable.1";
        EXPECT_EQ(std::filesystem::exists(device.DataPath / asideName), c.LocalSetAside);
        EXPECT_EQ(data->Files().contains(ResolveStateTask::ServerKeptAside), c.ServerKeptAside);
        if (c.ServerKeptAside) {
            // The copy must equal the server's text exactly, so nothing of an unreadable state is
            // lost.
            EXPECT_EQ(data->Files().at(std::string(ResolveStateTask::ServerKeptAside)), *c.Server);
        }
        // No log line may show the device id or any content of a save, whichever way the case
        // went.
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.Text.find(device.DeviceId), std::string::npos) << line.Text;
            EXPECT_EQ(line.Text.find("broken-save"), std::string::npos) << line.Text;
            EXPECT_EQ(line.Text.find("Rank"), std::string::npos) << line.Text;
        }
    }

    // Declared before the other members, so it exists when the constructor takes its path and is
    // removed after they are gone.
    Platform::Services::Testing::TempFolder folder;
    Platform::Services::FakeDeviceInfo device;
    std::shared_ptr<Platform::Services::FakeDataFolder> data = std::make_shared<Platform::Services::FakeDataFolder>();
    std::shared_ptr<Platform::Di::Container> context = std::make_shared<Platform::Di::Container>();
};

TEST_F(ResolveStateTaskTest, ChoosesAmongTheServerCopyTheLocalSaveAndItsBackup) {
    // The server has rank 2 and the local save rank 3, so ChosenRank in the rows tells which one
    // won.
    const std::string server = StateText(Ten, 2);
    const std::string local = StateText(Ten, 3);
    const std::string localLater = StateText(Eleven, 3);
    // Its 12:00 is later than every other time here, so choosing by time alone would take it;
    // without Common it must lose to a local save of 10:00.
    const std::string noCommon = R"({"MainWorld":{"Rank":2,"Time":{"LastUpdate":"2026-01-01T12:00:00Z"}}})";
    // "null" and "{}" count as no state and are not kept aside, unlike text that holds something
    // unusable. An old save is different again: it gives no state, but its text stays in
    // ServerData or LocalData and no copy is set aside.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
        {"sign-in without a state", "", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
        {"local only", std::nullopt, std::nullopt, local, 3, std::nullopt, local},
        {"server only", server, std::nullopt, std::nullopt, 2, server, std::nullopt},
        {"equal times take the server", server, std::nullopt, local, 2, server, local},
        {"local later", server, std::nullopt, localLater, 3, server, localLater},
        {"server later", StateText(Eleven, 2), std::nullopt, local, 2, StateText(Eleven, 2), local},
        {"server without Common, valid local", noCommon, std::nullopt, local, 3, std::nullopt, local, false, true},
        {"null", "null", std::nullopt, local, 3, std::nullopt, local},
        {"empty object", "{}", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
        {"unreadable local set aside, backup used", server, localLater, Broken, 3, server, localLater, true},
        {"unreadable local, no backup", server, std::nullopt, Broken, 2, server, std::nullopt, true},
        {"unreadable server", Broken, std::nullopt, local, 3, std::nullopt, local, false, true},
        {"no main world", R"({"Common":{}})", std::nullopt, R"({"Common":{},"MainWorld":{"Rank":3}})", 0,
         std::nullopt, std::nullopt, true, true},
        {"old saves kept for migration", OldSave, std::nullopt, OldSave, 0, OldSave, OldSave},
        {"a usable state beats an old save", OldSave, std::nullopt, local, 3, OldSave, local},
    };
    for (const Case& c : cases) {
        // A fresh data folder for each case.
        const std::filesystem::path root = folder.Path() / c.Name;
        // The case name becomes a folder name, so names must be unique and valid in a path.
        std::filesystem::create_directory(root);
        device.DataPath = root;
        data = std::make_shared<Platform::Services::FakeDataFolder>();
        // A new container, so the StateHolder of the previous case cannot be resolved again.
        context = std::make_shared<Platform::Di::Container>();
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);
        Check(c);
    }
}

TEST_F(ResolveStateTaskTest, ComparesLocalKindTimesAsInstants) {
    // Two hours east of UTC: 11:00 local is 09:00 UTC, earlier than the server's 10:00 UTC, though
    // its ticks (the local reading) are later.
    Platform::ScopedLocalTimeZone zone(std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 1, 1, Platform::DateTimeKind::Utc), Platform::TimeSpan::FromHours(2)));
    const std::string server = StateText(Ten, 2);
    const std::string earlierLocal = StateText("2026-01-01T11:00:00+02:00", 3);
    // Rank 2 must win, since 10:00 UTC is after 09:00 UTC; comparing the readings 11:00 and 10:00
    // would give rank 3.
    Check({"local-kind earlier", server, std::nullopt, earlierLocal, 2, server, earlierLocal});
}

// The newest file damaged as a crash or a disk would leave it, beside each kind of backup: a good
// backup is loaded and written back as the newest file at once; the temporaries of killed saves go.
TEST_F(ResolveStateTaskTest, ADamagedNewestFileGivesWayToItsBackupWhichIsWrittenBackAtOnce) {
    // Missing and Empty leave no content worth keeping, while Truncated and Unreadable leave
    // something that must be set aside.
    enum class Newest { Missing, Empty, Truncated, Unreadable };
    enum class Backup { Good, Bad, None };
    // The backup has rank 4 and the newest file rank 5, so a resolved rank of 4 proves that the
    // backup was loaded.
    const std::string good = StateText(Ten, 4);
    const std::string newer = StateText(Eleven, 5);
    for (const Newest newest : {Newest::Missing, Newest::Empty, Newest::Truncated, Newest::Unreadable}) {
        for (const Backup backup : {Backup::Good, Backup::Bad, Backup::None}) {
            SCOPED_TRACE("newest " + std::to_string(static_cast<int>(newest)) + ", backup " +
                         std::to_string(static_cast<int>(backup)));
            // Gives each of the twelve pairs its own number from 0 to 11; Truncated (2) with Bad
            // (1) is 2 * 3 + 1 = 7.
            const std::filesystem::path root =
                folder.Path() / ("case-" + std::to_string(static_cast<int>(newest) * 3 + static_cast<int>(backup)));
            std::filesystem::create_directory(root);
            device.DataPath = root;
            data = std::make_shared<Platform::Services::FakeDataFolder>();
            context = std::make_shared<Platform::Di::Container>();
            context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);

            auto file = std::make_shared<const StateLogic::StateReaderWriterUtils>(device);
            // The first write turns into the backup when the newer text is written after it.
            if (backup != Backup::None) file->WriteState(backup == Backup::Good ? good : Broken);
            file->WriteState(newer);
            const auto path = file->StatePath();
            // Removing a path that does not exist only returns false, so this holds whether or not
            // a single write leaves a backup.
            if (backup == Backup::None) std::filesystem::remove(file->BackupPath());
            switch (newest) {
                case Newest::Missing: std::filesystem::remove(path); break;
                case Newest::Empty: std::filesystem::resize_file(path, 0); break;
                // Half of the text ends before its closing braces, so it cannot parse.
                case Newest::Truncated: std::filesystem::resize_file(path, newer.size() / 2); break;
                // A directory under the file's name exists but cannot be read as a file. The file
                // must go first, because a directory cannot be created over it.
                case Newest::Unreadable:
                    std::filesystem::remove(path);
                    std::filesystem::create_directory(path);
                    break;
            }
            const auto temporary = root / (path.filename().string() + ".tmp-AbC123");
            Platform::Services::Testing::TempFolder::Put(temporary, "left by a killed save");

            // No sign-in answer is set, so only the files on disk can supply a state.
            ResolveStateTask task(file);
            Platform::ScopedEngineLogCapture log;
            task.Run(context);

            ASSERT_TRUE(task.IsDone());
            EXPECT_FALSE(std::filesystem::exists(temporary));
            const bool damaged = newest == Newest::Truncated || newest == Newest::Unreadable;
            EXPECT_EQ(std::filesystem::exists(root / (path.filename().string() + ".unreadable.1")), damaged);
            // A bad backup is kept aside whatever the damage to the newest file was.
            EXPECT_EQ(data->Files().contains(ResolveStateTask::BackupKeptAside), backup == Backup::Bad);
            if (backup == Backup::Good) {
                ASSERT_NE(task.State(), nullptr);
                EXPECT_EQ(task.State()->MainWorld->Rank.Value(), 4);
                EXPECT_EQ(task.LocalData(), good);
                EXPECT_EQ(file->ReadState(), good);  // a quit now still finds it as the newest file
                // The backup stays too, so both files now hold the good text.
                EXPECT_EQ(file->ReadBackup(), good);
            } else {
                // With a bad or absent backup there is nothing to fall back on, and the damaged
                // text must not be passed on as local data.
                EXPECT_EQ(task.State(), nullptr);
                EXPECT_EQ(task.LocalData(), std::nullopt);
            }
        }
    }
}

}  // namespace
}  // namespace Initialization::Tasks
