/*
 * Checks an address, starts a program with it and keeps the child's id until that child is reaped.
 * The start goes through a replaceable function, so success means only that it reported a start,
 * not that a page appeared.
 */
#include "services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "log/EngineLog.h"
#include "net/Url.h"

extern char** environ;

namespace Platform::Services {

UrlOpener::UrlOpener() : UrlOpener(SpawnProcess) {}

UrlOpener::UrlOpener(Spawn spawn) : _spawn(std::move(spawn)) {}

UrlOpener::~UrlOpener() { Reap(); }

bool UrlOpener::IsOpenable(std::string_view address) { return Net::ParseWebAddress(address).has_value(); }

bool UrlOpener::Open(std::string_view address) {
    Reap();
    if (!IsOpenable(address)) {
        EngineLog::Warning("An address that is not an absolute http(s) address without user info was not opened");
        return false;
    }
    const auto child = _spawn({std::string(Program), std::string(address)});
    if (!child) {
        EngineLog::Error("The browser could not be started (" + std::string(Program) + ")");
        return false;
    }
    // Only positive ids are kept, because waitpid takes 0 or a negative number as a group of
    // children.
    if (*child > 0) _children.push_back(*child);
    return true;
}

std::optional<pid_t> UrlOpener::SpawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    std::vector<std::vector<char>> storage;
    std::vector<char*> pointers;
    for (const auto& argument : argv) {
        storage.emplace_back(argument.begin(), argument.end());
        storage.back().push_back('\0');
    }
    // Taken after every buffer has its terminator, since appending one may move the buffer.
    for (auto& argument : storage) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return std::nullopt;
    return child;
}

void UrlOpener::Reap() {
    // With WNOHANG, 0 means still running, so the id stays; a reaped child or an error such as an
    // unknown child removes it.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Platform::Services
