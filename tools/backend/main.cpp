// brindlemoor-backend: the game's backend on 127.0.0.1.
//
//   brindlemoor-backend [--port N] [--db PATH] [--data-dir DIR] [--resources DIR]
//
// --port: the port to listen on (0: a free one; default 47821, the port of the game's
// resources/NetworkConfig.txt). --db: the SQLite file (default backend.sqlite in the data
// folder, which --data-dir or the usual search gives). --resources: the game's resources folder,
// whose Legal/ pages are served at /privacy and /terms (the game's own search when not given; the
// pages are 404 when none is found). The first line on stdout is
// "listening on http://127.0.0.1:<port>"; SIGTERM or SIGINT stops the server.

#include <signal.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "BackendServer.h"
#include "SqliteBackendStorage.h"
#include "resources/ResourceFolder.h"
#include "services/CommandLine.h"
#include "services/DataFolder.h"

namespace {

constexpr int DefaultPort = 47821;

struct Arguments {
    int Port = DefaultPort;
    std::optional<std::filesystem::path> Database;
};

// Throws std::invalid_argument with a message for the user.
Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument("missing value after " + std::string(argument));
            return argv[++i];
        };
        if (argument == "--port") {
            const std::string_view text = value();
            int port = -1;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), port);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || port < 0 || port > 65535)
                throw std::invalid_argument("--port needs a number from 0 to 65535");
            arguments.Port = port;
        } else if (argument == "--db") {
            arguments.Database = std::filesystem::path(value());
        } else if (argument == "--data-dir") {
            value();  // read by the data folder's own search
        } else if (argument.starts_with("--data-dir=")) {
        } else if (argument == "--resources") {
            value();  // read by the resources folder's own search
        } else if (argument.starts_with("--resources=")) {
        } else {
            throw std::invalid_argument("unknown argument " + std::string(argument));
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    try {
        arguments = Parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "brindlemoor-backend: " << error.what() << "\n"
                  << "usage: brindlemoor-backend [--port N] [--db PATH] [--data-dir DIR] [--resources DIR]\n";
        return 2;
    }
    try {
        // The stop signals are taken by sigwait below, never by a handler, so they are blocked
        // before any thread starts.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        std::filesystem::path database;
        if (arguments.Database) {
            database = *arguments.Database;
        } else {
            Platform::Services::DataFolder folder(Platform::Services::DataFolder::FindRoot(argc, argv));
            database = folder.Root() / "backend.sqlite";
        }
        Backend::BackendSettings settings;
        if (const auto resources = Platform::ResourceFolder::FindRoot(argc, argv))
            settings.Resources = std::make_shared<Platform::ResourceFolder>(*resources);
        else
            std::cerr << "brindlemoor-backend: no resources folder; /privacy and /terms are 404\n";
        Backend::BackendServer server(std::make_shared<Backend::SqliteBackendStorage>(database), {}, std::move(settings));
        const int port = server.Bind(arguments.Port);
        std::cout << "listening on http://127.0.0.1:" << port << std::endl;

        std::thread serving([&server] { server.Listen(); });
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
        serving.join();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "brindlemoor-backend: " << error.what() << "\n";
        return 1;
    }
}
