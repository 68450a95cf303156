#pragma once

// UrlOpener: the desktop's browser. An address that passes the check is handed to "xdg-open" as
// its one argument through posix_spawnp, never through a shell, so no text of the address is
// read as a command. The opener does not wait for the browser; finished children are reaped on
// the next Open and when the opener goes. A refused address or a failed start is one engine-log
// line (the address is not logged).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "services/IUrlOpener.h"

namespace Platform::Services {

class UrlOpener final : public IUrlOpener {
public:
    // Starts argv[0] (searched on PATH) with the arguments argv[1..]; the child's id, or nothing
    // when it could not be started.
    using Spawn = std::function<std::optional<pid_t>(const std::vector<std::string>& argv)>;

    static constexpr std::string_view Program = "xdg-open";

    UrlOpener();
    explicit UrlOpener(Spawn spawn);
    ~UrlOpener() override;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    bool Open(std::string_view address) override;

    // The address may be opened.
    static bool IsOpenable(std::string_view address);
    // posix_spawnp of argv, with the environment of this process.
    static std::optional<pid_t> SpawnProcess(const std::vector<std::string>& argv);

private:
    void Reap();

    Spawn _spawn;
    std::vector<pid_t> _children;
};

}  // namespace Platform::Services
