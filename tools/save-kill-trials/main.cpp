// save-kill-trials [--kills N] [--seed S] [--dir FOLDER]
//
// A crash test of the local save. Each trial forks a "game" that holds the data folder's lock and
// saves the late-game state through FileStateSaver over and over, each save one generation on
// (the generation is the main world's LastUpdate, in seconds past a base time); the trial SIGKILLs
// it at a random moment within its next two saves, so mostly in the middle of one. Then, as the next launch would:
// - the newest file must hold a whole save, the last finished one or the one in flight;
// - once two saves have finished, "<save>.bak" must hold a whole save one generation back or the same;
// - one trial in four damages the newest file (deleted, emptied, cut at a random byte), and
//   ResolveStateTask must then load the backup and write it back as the newest file;
// - after ResolveStateTask no temporary file may be left.
// The next trial's game goes on from what the start-up loaded. Prints the counts; exit status 1
// when any check failed.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Initialization/Tasks/ResolveStateTask.h"
#include "LateGameState.h"
#include "../tests/platform/services/TempFolder.h"
#include "StateLogic/FileStateSaver.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "di/Container.h"
#include "services/DataFolderLock.h"
#include "services/FakeDeviceInfo.h"

namespace {

namespace fs = std::filesystem;
using Initialization::Tasks::ResolveStateTask;
using StateLogic::StateReaderWriterUtils;

const Platform::DateTime Base(2026, 1, 1, Platform::DateTimeKind::Utc);

std::string SaveText(PlayerState::State& state, std::int64_t generation) {
    state.MainWorld->Time->LastUpdate = Base + Platform::TimeSpan::FromSeconds(static_cast<double>(generation));
    return state.ToJson();
}

std::optional<std::int64_t> GenerationOf(const PlayerState::State& state) {
    if (!state.MainWorld || !state.MainWorld->Time) return std::nullopt;
    return std::llround((state.MainWorld->Time->LastUpdate.ToUniversalTime() - Base).TotalSeconds());
}

// The generation a text holds when it is a whole save.
std::optional<std::int64_t> GenerationOf(const std::string& text) {
    auto sorted = ResolveStateTask::Classify(text);
    if (sorted.Kind != ResolveStateTask::TextKind::Usable) return std::nullopt;
    return GenerationOf(*sorted.Usable);
}

struct Temporaries {
    int Files = 0;
    std::uintmax_t Bytes = 0;
};

Temporaries FindTemporaries(const fs::path& folder) {
    Temporaries found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") == std::string::npos) continue;
        ++found.Files;
        std::error_code error;
        const auto size = entry.file_size(error);
        if (!error) found.Bytes += size;
    }
    return found;
}

// The game: saves from `generation` on until killed; reports each finished save's generation.
[[noreturn]] void Game(const Platform::Services::FakeDeviceInfo& device, std::int64_t generation, int report) {
    const auto lock = Platform::Services::DataFolderLock::Acquire(device.DataPath);
    PlayerState::State state = Bench::LateGameState(1);
    StateLogic::FileStateSaver saver(std::make_shared<const StateReaderWriterUtils>(device));
    for (;; ++generation) {
        saver.Save(SaveText(state, generation), "");
        if (::write(report, &generation, sizeof generation) != sizeof generation) _exit(3);
    }
}

int Value(int argc, char** argv, const std::string& name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = Value(argc, argv, "--kills", 400);
    std::mt19937_64 random(static_cast<std::uint64_t>(Value(argc, argv, "--seed", 1)));
    fs::path folder;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--dir") folder = argv[i + 1];
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "save-kill-trials-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return 2;
        folder = pattern;
    }
    fs::create_directories(folder);

    Platform::Services::FakeDeviceInfo device;
    device.DataPath = folder;
    const auto file = std::make_shared<const StateReaderWriterUtils>(device);

    // How long one save takes here, so that the kills fall over the whole of a save.
    double saveMicros = 0;
    {
        const fs::path scratch = folder / "calibration";
        fs::create_directory(scratch);
        Platform::Services::FakeDeviceInfo other = device;
        other.DataPath = scratch;
        StateReaderWriterUtils calibration(other);
        PlayerState::State state = Bench::LateGameState(1);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) calibration.WriteState(SaveText(state, i));
        saveMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 10;
        fs::remove_all(scratch);
    }

    std::int64_t loaded = 0;   // the generation the last start-up loaded (0: none)
    std::int64_t finished = 0; // the newest generation known finished
    int inFlight = 0, lastFinished = 0, torn = 0, noGoodBackup = 0, damaged = 0, backupLoaded = 0,
        notRestored = 0, leftAfterStart = 0, lockHeld = 0, killsWithTemporaries = 0;
    Temporaries mostTemporaries;
    int noState = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 2;
        const pid_t game = ::fork();
        if (game < 0) return 2;
        if (game == 0) {
            ::close(pipeFds[0]);
            Game(device, loaded + 1, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Once its first save is through, the game is killed within its next two saves.
        std::int64_t reported = 0;
        if (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) finished = reported;
        std::uniform_real_distribution<double> delay(0.0, 2.0 * saveMicros);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<std::int64_t>(delay(random))));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) finished = reported;
        ::close(pipeFds[0]);
        if (finished < loaded) finished = loaded;

        // What the kill left.
        const Temporaries left = FindTemporaries(folder);
        if (left.Files > 0) ++killsWithTemporaries;
        if (left.Files > mostTemporaries.Files) mostTemporaries = left;
        const std::string newestText = file->ReadState();
        const auto newest = GenerationOf(newestText);
        if (!newest || (*newest != finished && *newest != finished + 1)) {
            ++torn;
        } else {
            ++(*newest == finished ? lastFinished : inFlight);
        }
        const auto backup = GenerationOf(file->ReadBackup());
        if (finished >= 2 && (!backup || (*backup != finished - 1 && *backup != finished))) ++noGoodBackup;

        // One launch in four finds the newest file damaged.
        const bool damage = finished >= 2 && random() % 4 == 0;
        if (damage) {
            ++damaged;
            // A new file under the newest name: killed in the backup step, the newest name and the
            // backup are one file for a moment, and cutting that file in place would cut both.
            std::string bytes = Platform::Services::Testing::TempFolder::Read(file->StatePath());
            const auto mode = random() % 3;  // deleted, emptied, cut at a random byte
            fs::remove(file->StatePath());
            if (mode == 1) bytes.clear();
            if (mode == 2) bytes.resize(bytes.size() > 1 ? random() % (bytes.size() - 1) + 1 : 0);
            if (mode != 0) Platform::Services::Testing::TempFolder::Put(file->StatePath(), bytes);
        }

        // The next launch: it takes the folder's lock (the killed game must have left it free) and
        // chooses its state.
        std::shared_ptr<Platform::Services::DataFolderLock> lock;
        try {
            lock = Platform::Services::DataFolderLock::Acquire(folder);
        } catch (const std::exception&) {
            ++lockHeld;
        }
        auto context = std::make_shared<Platform::Di::Container>();
        ResolveStateTask start(file);
        start.Run(context);
        const auto chosen = start.State() ? GenerationOf(*start.State()) : std::nullopt;
        if (!chosen) {
            ++noState;
            continue;
        }
        if (damage) {
            if (backup && *chosen == *backup) ++backupLoaded;
            if (GenerationOf(file->ReadState()) != chosen) ++notRestored;
        } else if (*chosen != finished && *chosen != finished + 1) {
            ++torn;
        }
        if (FindTemporaries(folder).Files > 0) ++leftAfterStart;
        loaded = *chosen;
        finished = loaded;
    }

    std::cout << "folder: " << folder.string() << "\n"
              << "one save: " << static_cast<int>(saveMicros) << " us; each kill 0 to " << static_cast<int>(2 * saveMicros)
              << " us after the game's first save\n"
              << "kills: " << kills << "\n"
              << "  newest file the last finished save: " << lastFinished << "\n"
              << "  newest file the save in flight: " << inFlight << "\n"
              << "  torn (a newest file or loaded state neither): " << torn << "\n"
              << "  start-up loaded no state: " << noState << "\n"
              << "  no whole backup one generation back, after two saves: " << noGoodBackup << "\n"
              << "  kills that found temporaries before the next start: " << killsWithTemporaries << " (at most "
              << mostTemporaries.Files << " files, " << mostTemporaries.Bytes << " bytes)\n"
              << "  temporaries left after the next start: " << leftAfterStart << "\n"
              << "  folder still locked after the kill: " << lockHeld << "\n"
              << "damaged newest files: " << damaged << "\n"
              << "  backup loaded: " << backupLoaded << "\n"
              << "  not written back as the newest file: " << notRestored << "\n";
    const bool good = torn == 0 && noState == 0 && noGoodBackup == 0 && leftAfterStart == 0 && lockHeld == 0 &&
                      backupLoaded == damaged && notRestored == 0;
    std::cout << (good ? "all held\n" : "FAILED\n");
    return good ? 0 : 1;
}
