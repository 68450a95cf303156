/*
 * Runs the state fix-up of a world load against fake services and checks which player state comes
 * out, what is kept aside on disk and what is logged. A `Boot` stands for one app start: its root
 * container holds the services and the `StateHolder`, and each `LoadWorld` runs `LoadWorldBalance`
 * and then `FixStateTask` in a fresh child container. The holder lives in the root, so a state
 * made by one load is the one the next load finds. Tests put a state or raw texts in the holder
 * before the load, then read the task, the holder, the data folder and the log.
 */
#include "Initialization/Tasks/FixStateTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "Analytics/AnalyticsService.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/IWorldReloader.h"
#include "Initialization/Tasks/ResolveStateTask.h"
#include "Settings/GameSettingsData.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "StateLogic/StateSaveScheduler.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "services/FakeDataFolder.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeKeyValueStore.h"
#include "support/FakeBackend.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUIManager.h"
#include "support/FakeWorldReloader.h"
#include "support/RecordingAnalyticsProvider.h"
#include "time/ManualClock.h"
#include "UI/Screens/Migration/MigrationModel.h"
#include "engine/GameObject.h"

namespace Initialization::Tasks {
namespace {

using NewLogic::TypedEntities::Features;
using TypedEntities::WorldId;

// Given to the fake device and searched for in the log by `~Boot`, so it has to be a text that no
// ordinary log line would contain by chance.
const std::string DeviceId = "device-7f3a9c";

// An old save the migrator takes whole, at `rank`, with its "LastUpdate" when given.
std::string OldSaveText(int rank, const std::optional<std::string>& lastUpdate) {
    using Document = Platform::Json::Document;
    // Amounts are stored as a mantissa and an exponent: `amount(4)` gives
    // `{"_mantissa":4,"_exponent":0}`. The rank is stored in the same form as the gold and science
    // amounts.
    const auto amount = [](int value) { return Document{{"_mantissa", value}, {"_exponent", 0}}; };
    Document save = {
        {"GoldStorage", {{"StoreItem", {{"Amount", amount(0)}}}}},
        {"MainState",
         {{"RankManager", {{"StoreItem", {{"Amount", amount(rank)}}}, {"_missions", Document::array()}}},
          {"ScienceManager", {{"StoreItem", {{"Amount", amount(0)}}}, {"_researchers", Document::array()}}},
          {"_industryManagers", Document::array()}}},
        {"_features", Document::array()},
    };
    // Without a time the key is absent altogether, not null or empty, which is what the "without
    // LastUpdate" cases rely on.
    if (lastUpdate) save["LastUpdate"] = *lastUpdate;
    return save.dump();
}

// Its rank of 2 differs from the rank 1 of a new state, so a test can tell whether this text was
// loaded or only kept aside.
const std::string UsableState = R"({"Common":{},"MainWorld":{"Rank":2,"Time":{"LastUpdate":"2026-01-01T10:00:00Z"}}})";

// The app's root services as the app start-up leaves them, and one world load after another.
class Boot {
public:
    // `dataPath` should be a folder no other `Boot` uses, because saves written there would be
    // found by the next one.
    explicit Boot(const std::filesystem::path& dataPath) {
        device->DeviceId = DeviceId;
        device->DataPath = dataPath;
        analytics->AddProvider(provider);

        root->BindInstance<Platform::ResourceFolder, Platform::IResourceFolder>(
            std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES));
        root->BindInstance<Platform::ManualClock, Platform::IClock>(clock);
        root->BindInstance<Platform::Services::FakeDeviceInfo, Platform::Services::IDeviceInfo>(device);
        root->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);
        // Requests sent through this manager end up in `backend.transport`, where the last test
        // reads them.
        root->BindInstance<HttpNetwork::HttpNetworkManager>(backend.manager);
        root->BindInstance<Settings::GameSettingsData>(
            std::make_shared<Settings::GameSettingsData>(std::make_shared<Platform::Services::FakeKeyValueStore>()));
        root->BindInstance<NewLogic::Analytics::AnalyticsService>(analytics);
        root->BindInstance<Data::StateHolder>(holder);
        root->BindInstance<Support::FakeWorldReloader, IWorldReloader>(reloader);
    }

    // Checks the privacy of the log for each `Boot`, whatever its test is about: no device id, no
    // JSON text (found by its opening `{"`) and no piece of the unusable save. The body runs
    // before the members are destroyed, so lines written while they go are not looked at.
    ~Boot() {
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.Text.find(DeviceId), std::string::npos) << line.Text;
            EXPECT_EQ(line.Text.find("{\""), std::string::npos) << line.Text;
            EXPECT_EQ(line.Text.find("broken-save"), std::string::npos) << line.Text;
        }
    }

    // Loads `id`'s balance and runs the state fix-up in a new world container, as a world load does.
    std::shared_ptr<FixStateTask> LoadWorld(const WorldId& id) {
        // Set before the tasks run, so that whatever asks the reloader for the current world
        // during the load already gets `id`.
        reloader->Current = id;
        // Replaces the previous container without calling `Dispose` on it. A test that loads
        // several worlds disposes the old one itself first.
        world = root->CreateSubContainer();
        auto balance = std::make_shared<LoadWorldBalance>(id);
        balance->Run(world);
        // The checks here are `EXPECT`, since an `ASSERT` cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(balance->IsDone());
        auto task = std::make_shared<FixStateTask>();
        // The fix-up takes its input from the balance task, so that one must have run to its end
        // first.
        task->SetRequirement(*balance);
        task->Run(world);
        EXPECT_TRUE(task->IsDone());
        return task;
    }

    // The texts the start-up left for the world: none, or a text.
    void Texts(std::optional<std::string> server, std::optional<std::string> local) {
        // `nullopt` means there was no text, which is a different input from an empty text; the
        // cases below try both.
        holder->ServerStateData = std::move(server);
        holder->LocalStateData = std::move(local);
    }

    // Returns the value as JSON text, so strings keep their quotes (`"\"main\""`) while numbers
    // stand bare (`"5"`). Call it only after a world load has set the provider's fetcher, since
    // the pointer is used unchecked.
    std::string FetchedParam(const std::string& key) const {
        NewLogic::Analytics::EventParams params;
        provider->ParamsFetcher()->FillParams(params);
        return NewLogic::Analytics::ToJson(params)[key].dump();
    }

    // Declared first, so it is in place before the other members are built and goes after all of
    // them.
    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Platform::Services::FakeDeviceInfo> device = std::make_shared<Platform::Services::FakeDeviceInfo>();
    std::shared_ptr<Platform::Services::FakeDataFolder> data = std::make_shared<Platform::Services::FakeDataFolder>();
    // Time stands still unless a test moves it, so a new state's `LastUpdate` can be compared
    // exactly with `UtcNow()`.
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 3, 2, 12, 0, 0, Platform::DateTimeKind::Utc));
    Support::FakeBackend backend;
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> provider = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    std::shared_ptr<Data::StateHolder> holder = std::make_shared<Data::StateHolder>();
    std::shared_ptr<Support::FakeWorldReloader> reloader = std::make_shared<Support::FakeWorldReloader>();
    std::shared_ptr<Platform::Di::Container> root = std::make_shared<Platform::Di::Container>();
    // Null until the first `LoadWorld`. Declared last, so this reference is released before the
    // root and the services.
    std::shared_ptr<Platform::Di::Container> world;
};

class FixStateTaskTest : public testing::Test {
protected:
    // A data folder of its own for each case.
    std::filesystem::path Folder(const std::string& name) {
        // Creating a folder that already exists is no error, so two cases of one test with the
        // same name would share their files. Names must differ within a test.
        auto path = folder.Path() / name;
        std::filesystem::create_directories(path);
        return path;
    }

    // Declared before the folder and outside the tests' `Boot` objects, so the engine is there
    // before them and outlives them.
    Platform::Engine::HeadlessApplication app;
    Platform::Services::Testing::TempFolder folder;
};

TEST_F(FixStateTaskTest, AddsTheBuyAmountFeatureFromRankTwoOrItsTutorialAndHandsTheStateOn) {
    struct Case {
        const char* Name;
        int Rank;
        bool Tutorial;
        bool Amount;
    };
    // The second and third rows set one condition each, showing that the tutorial alone or the
    // rank alone is enough; the first row has neither.
    const Case cases[] = {
        {"rank 1", 1, false, false},
        {"rank 1 after the tutorial", 1, true, true},
        {"rank 2 without the tutorial", 2, false, true},
        {"rank 5", 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Boot boot(Folder(c.Name));
        auto state = std::make_shared<PlayerState::State>();
        state->Common = std::make_shared<PlayerState::CommonState>();
        // Two unrelated features are active beforehand, so the test also notices if the fix-up
        // overwrites the set instead of adding to it.
        state->Common->ActiveFeatures = Features::Missions | Features::Trades;
        state->Common->CompletedTutorials = std::make_shared<std::vector<TypedEntities::TutorialId>>();
        if (c.Tutorial) state->Common->CompletedTutorials->emplace_back("lvl1-purchase-amount");
        state->MainWorld = std::make_shared<PlayerState::WorldState>();
        state->MainWorld->Rank = TypedEntities::Level(c.Rank);
        // A state already in the holder is used as it is. No texts are set, so nothing here can
        // come from a save.
        boot.holder->State = state;

        const auto task = boot.LoadWorld(WorldId::Main());

        // Compares pointers: the task must change the object in the holder and hand on that same
        // object, not a copy.
        EXPECT_EQ(task->State(), state);
        EXPECT_EQ(boot.holder->State, state);
        // At rank 5 this is Missions, Trades and Amount; at rank 1 without the tutorial `None`
        // adds nothing and the set must stay unchanged.
        const auto expected = Features::Missions | Features::Trades | (c.Amount ? Features::Amount : Features::None);
        EXPECT_EQ(state->Common->ActiveFeatures, expected);
        EXPECT_EQ(state->EventWorld, nullptr);
        EXPECT_FALSE(task->Compensation().has_value());
        ASSERT_NE(boot.world->TryResolve<StateLogic::StateSaveScheduler>(), nullptr);
        // Stops the case here if no fetcher was set, because `FetchedParam` below would use a null
        // pointer.
        ASSERT_NE(boot.provider->ParamsFetcher(), nullptr);
        EXPECT_EQ(boot.FetchedParam("worldId"), "\"main\"");
        EXPECT_EQ(boot.FetchedParam("playerLevel"), std::to_string(c.Rank));
        EXPECT_EQ(boot.FetchedParam("gameBuild"), "\"1.2.3\"");
    }
}

TEST_F(FixStateTaskTest, MakesTheEventWorldOnTheFirstEntryOnlyAndKeepsOneStateAcrossWorlds) {
    const WorldId fair("orchard_fair");
    {
        // Only the main world makes a state.
        Boot boot(Folder("no state"));
        // The steps of `LoadWorld` are written out, because `Run` is expected to throw and only
        // that call belongs inside the check.
        boot.reloader->Current = fair;
        auto balance = std::make_shared<LoadWorldBalance>(fair);
        balance->Run(boot.root);
        FixStateTask task;
        task.SetRequirement(*balance);
        EXPECT_THROW(task.Run(boot.root), Platform::InvalidOperationError);
        // The failed entry must leave the holder empty, with no half-made state for a later load
        // to pick up.
        EXPECT_EQ(boot.holder->State, nullptr);
    }

    Boot boot(Folder("worlds"));
    const auto state = boot.LoadWorld(WorldId::Main())->State();
    ASSERT_NE(state, nullptr);
    const auto mainWorld = state->MainWorld;
    EXPECT_EQ(state->EventWorld, nullptr);
    // Ends the main world before the next one loads. The state survives, because the holder
    // belongs to the root container.
    boot.world->Dispose();

    EXPECT_EQ(boot.LoadWorld(fair)->State(), state);
    // Kept to compare with after the second visit: a later entry must find this same object, or
    // the player's progress in the event would be lost.
    const auto eventWorld = state->EventWorld;
    ASSERT_NE(eventWorld, nullptr);
    EXPECT_NE(eventWorld, mainWorld);
    EXPECT_EQ(boot.FetchedParam("worldId"), "\"orchard_fair\"");
    boot.world->Dispose();

    // Goes back to the main world and into the event again, so both halves of the state pass
    // through a load that must not replace them.
    EXPECT_EQ(boot.LoadWorld(WorldId::Main())->State(), state);
    boot.world->Dispose();
    EXPECT_EQ(boot.LoadWorld(fair)->State(), state);
    EXPECT_EQ(state->EventWorld, eventWorld);
    EXPECT_EQ(state->MainWorld, mainWorld);
}

// Of old saves the strictly later one is migrated, equal times take the server's copy; without an
// old save the state is new, and texts that are not old saves are kept aside.
TEST_F(FixStateTaskTest, MigratesTheLaterOldSaveOrMakesANewStateKeepingOtherTextsAside) {
    // Old times are written day first, so this is 1 February. The "day before month" case depends
    // on it: `02:01:2026` is 2 January and loses, whereas read month first it would be 1 February
    // against 2 January and win.
    const std::string ten = "01:02:2026 10:00:00";
    const std::string local(FixStateTask::LocalKeptAside);
    const std::string server(ResolveStateTask::ServerKeptAside);
    struct Case {
        const char* Name;
        std::optional<std::string> Server;  // an old save here migrates to rank 3
        std::optional<std::string> Local;   // and here to rank 4
        std::optional<int> MigratedRank;    // none: a new state, nothing migrated
        // File names and texts expected in the data folder afterwards. The comparator is part of
        // the map's type and must match that of `Files()` for the two to be compared.
        std::map<std::string, std::string, std::less<>> Kept = {};
    };
    const std::string other(FixStateTask::OldSaveNotChosen);
    // A time that is missing or cannot be read loses to one that can, however old: 31 February
    // loses to the year 2000. When neither save has a time they count as equal and the server's is
    // taken. The ranks 3 and 4 show which save was used, and the loser must be kept whole.
    const Case cases[] = {
        {"local a second later", OldSaveText(3, ten), OldSaveText(4, "01:02:2026 10:00:01"), 4,
         {{other, OldSaveText(3, ten)}}},
        {"equal times", OldSaveText(3, ten), OldSaveText(4, ten), 3, {{other, OldSaveText(4, ten)}}},
        {"server later", OldSaveText(3, "01:02:2026 10:00:01"), OldSaveText(4, ten), 3, {{other, OldSaveText(4, ten)}}},
        {"day before month", OldSaveText(3, "02:01:2026 10:00:00"), OldSaveText(4, ten), 4,
         {{other, OldSaveText(3, "02:01:2026 10:00:00")}}},
        {"local without LastUpdate", OldSaveText(3, ten), OldSaveText(4, std::nullopt), 3,
         {{other, OldSaveText(4, std::nullopt)}}},
        {"server's time not a real date", OldSaveText(3, "31:02:2026 10:00:00"), OldSaveText(4, "01:01:2000 00:00:00"), 4,
         {{other, OldSaveText(3, "31:02:2026 10:00:00")}}},
        {"server's time not a time", OldSaveText(3, "tomorrow"), OldSaveText(4, "01:01:2000 00:00:00"), 4,
         {{other, OldSaveText(3, "tomorrow")}}},
        {"neither has a time", OldSaveText(3, std::nullopt), OldSaveText(4, std::nullopt), 3,
         {{other, OldSaveText(4, std::nullopt)}}},
        {"local only", std::nullopt, OldSaveText(4, ten), 4},
        {"server only", OldSaveText(3, ten), "{}", 3},
        {"an unusable server text beside a local old save", "[1, 2]", OldSaveText(4, std::nullopt), 4,
         {{server, "[1, 2]"}}},
        {"no text", std::nullopt, std::nullopt, std::nullopt},
        {"texts that carry nothing", "null", "{}", std::nullopt},
        {"empty texts", "", "", std::nullopt},
        {"unusable texts", "[1, 2]", "broken-save", std::nullopt, {{server, "[1, 2]"}, {local, "broken-save"}}},
        {"a usable state nobody chose", std::nullopt, UsableState, std::nullopt, {{local, UsableState}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh `Boot` for each case, so neither the holder nor the kept files carry over from
        // the one before.
        Boot boot(Folder(c.Name));
        boot.Texts(c.Server, c.Local);

        const auto task = boot.LoadWorld(WorldId::Main());

        ASSERT_NE(task->State(), nullptr);
        ASSERT_NE(task->State()->Common, nullptr);
        EXPECT_EQ(boot.holder->State, task->State());
        // A new state starts at rank 1, which no old save here has, so the rank alone tells a
        // migrated state from a new one.
        EXPECT_EQ(task->State()->MainWorld->Rank.Value(), c.MigratedRank.value_or(1));
        EXPECT_EQ(task->Compensation().has_value(), c.MigratedRank.has_value());
        if (c.MigratedRank) {
            EXPECT_GE(task->Compensation()->ToDouble(), 100.0);  // the welcome bonus at least
        } else {
            // A new state is dated at the current time, and the log must not mention a migration
            // that did not take place.
            EXPECT_EQ(task->State()->MainWorld->Time->LastUpdate, boot.clock->UtcNow());
            EXPECT_FALSE(boot.log.Contains("[MIGRATION]"));
        }
        // Compares the whole folder, so an unexpected extra file fails as well. With an empty
        // `Kept`, nothing may have been written.
        EXPECT_EQ(boot.data->Files(), c.Kept);
    }
}

TEST_F(FixStateTaskTest, AFailedMigrationIsLoggedKeepsTheOldTextAndUsesANewState) {
    Boot boot(Folder("failed"));
    // Rank 5 is applied before the missing "_features" ends the migration.
    auto save = Platform::Json::Parse(OldSaveText(5, std::nullopt));
    save.erase("_features");
    const std::string text = save.dump();
    boot.Texts(std::nullopt, text);

    const auto task = boot.LoadWorld(WorldId::Main());

    ASSERT_NE(task->State(), nullptr);
    // Rank 1, not 5: the partly migrated state is thrown away instead of being used with some of
    // its values filled in.
    EXPECT_EQ(task->State()->MainWorld->Rank.Value(), 1);
    EXPECT_FALSE(task->Compensation().has_value());
    // The message names the missing path but may not quote the save, since `~Boot` rejects lines
    // that contain JSON.
    EXPECT_TRUE(boot.log.Contains("[MIGRATION] failed: Illegal path _features"));
    // The kept text must equal the input exactly, so the player's old progress is still there
    // after the failure.
    EXPECT_EQ(boot.data->Files(), (std::map<std::string, std::string, std::less<>>{{"old-save.json", text}}));
    // Saving has to work for the replacement state too, so the scheduler is bound even after a
    // failed migration.
    EXPECT_NE(boot.world->TryResolve<StateLogic::StateSaveScheduler>(), nullptr);
}

TEST_F(FixStateTaskTest, AMigrationShowsItsDialogOnceWithTheCompensationWhereAScreenManagerIsBound) {
    // Fails in the same way as in the test above, to show that an attempt alone does not open the
    // dialog.
    auto failed = Platform::Json::Parse(OldSaveText(5, std::nullopt));
    failed.erase("_features");
    struct Case {
        const char* Name;
        std::optional<std::string> Local;
        bool Shown;
    };
    const Case cases[] = {{"migrated", OldSaveText(3, std::nullopt), true},
                          {"failed migration", failed.dump(), false},
                          {"nothing to migrate", std::nullopt, false}};
    for (const auto& c : cases) {
        Boot boot(Folder(std::string("shown ") + c.Name));
        auto& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
        // The component belongs to its game object. This `shared_ptr` has an empty owner and only
        // points at it, so the container deletes nothing when it lets go. The binding must be made
        // before the load; the other tests load worlds without one.
        boot.root->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
        boot.Texts(std::nullopt, c.Local);
        const auto task = boot.LoadWorld(WorldId::Main());
        ASSERT_EQ(ui.ShownModels.size(), c.Shown ? 1u : 0u) << c.Name;
        if (c.Shown) {
            // The amount shown to the player must be the one the task reports, so the two cannot
            // drift apart.
            auto model = std::dynamic_pointer_cast<UI::Screens::Migration::MigrationModel>(ui.ShownModels[0]);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->Compensation(), *task->Compensation());
        }
    }
}

TEST_F(FixStateTaskTest, TheWorldContainersDisposeRunsTheSchedulersLastSaveOnce) {
    Boot boot(Folder("reset"));
    const auto state = boot.LoadWorld(WorldId::Main())->State();
    // Built from the same device as the `Boot`, so it reads from the data path the scheduler
    // writes to.
    const StateLogic::StateReaderWriterUtils file(*boot.device);
    // Counts the lines that are exactly this text; each comparison adds 1 or 0.
    const auto saves = [&boot] {
        int count = 0;
        for (const auto& line : boot.log.Lines()) count += line.Text == "State saved!";
        return count;
    };
    // Loading alone saves nothing, so the one save counted later can only come from the dispose.
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(file.ReadState(), "");
    // Whoever still holds the scheduler, the world's teardown saves.
    auto scheduler = boot.world->Resolve<StateLogic::StateSaveScheduler>();

    boot.world->Dispose();  // the world reset

    EXPECT_EQ(saves(), 1);
    // The final save goes both to the local file and to the server. In the request body the state
    // is a string holding JSON, not a nested object, so it is compared with the same text as the
    // file.
    EXPECT_EQ(file.ReadState(), state->ToJson());
    ASSERT_EQ(boot.backend.transport->Open().size(), 1u);
    EXPECT_EQ(boot.backend.transport->Open().back().Request.Url, "http://backend/save");
    EXPECT_EQ(Platform::Json::Parse(boot.backend.transport->Open().back().Request.Body)["state"], state->ToJson());

    // Lets go of the last references held here and runs two long frames: neither the scheduler's
    // end nor a timer left behind may save a second time.
    scheduler.reset();
    boot.world.reset();
    app.Frames(2, 31.0);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(boot.holder->State, state);
}

}  // namespace
}  // namespace Initialization::Tasks
