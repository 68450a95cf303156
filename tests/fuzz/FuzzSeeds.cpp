// Writes the save states that seed the State target: a new game of the main world, and the same game
// after entering each event world, built from the shipped balances by the game's own state factory
// and writer, so that the seeds follow the save format as it changes.
//
//     FuzzSeeds <resources folder> <output folder>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "Balance/GameBalance.h"
#include "GameLogic/StateFactory.h"
#include "time/DateTime.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: FuzzSeeds <resources folder> <output folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path balances = std::filesystem::path(argv[1]) / "Balance";
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        const auto clock = std::make_shared<Platform::ManualClock>(
            Platform::DateTime(2026, 3, 29, 12, 0, 0, Platform::DateTimeKind::Utc), Platform::TimeSpan(5, 30, 0));
        const Platform::ScopedLocalTimeZone zone(clock);

        const auto mainBalance = Balance::GameBalance::FromJson(ReadFile(balances / "main.json"));
        const PlayerState::State state = GameLogic::StateFactory::CreateNewState(mainBalance, *clock);
        WriteFile(output / "new-main.json", state.ToJson());
        for (const auto& entry : std::filesystem::directory_iterator(balances)) {
            const std::string name = entry.path().stem().string();
            if (name == "main" || name == "EventsConfig" || entry.path().extension() != ".json") continue;
            PlayerState::State withEvent = state;
            GameLogic::StateFactory::CreateEventState(withEvent, Balance::GameBalance::FromJson(ReadFile(entry.path())), *clock);
            WriteFile(output / ("event-" + name + ".json"), withEvent.ToJson());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FuzzSeeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
