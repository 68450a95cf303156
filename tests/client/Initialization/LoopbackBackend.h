/*
 * Runs a real server inside the test process, so that a client can talk to it over HTTP.
 * LoopbackBackend binds a port, serves from a thread of its own and gives the server a
 * RecordingStorage, which passes each call on to SQLite and keeps a list of the stored states.
 * Requests reach the storage away from the test's thread, so one mutex guards both the database
 * and the list. Construction returns once the server runs or the wait for it ends; Stop or
 * destruction ends the serving and joins the thread.
 */
#pragma once

// LoopbackBackend: the backend in-process on a free loopback port over a real SQLite file in a
// fresh temporary folder, its storage noting every save it stores (read from the test's thread).

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "BackendServer.h"
#include "SqliteBackendStorage.h"

namespace Initialization::Testing {

// The backend's database, noting each save it stores; the test reads the notes from its own thread.
class RecordingStorage final : public Backend::IBackendStorage {
public:
    explicit RecordingStorage(const std::filesystem::path& file) : _inner(file) {}

    Backend::StoredUser FindOrCreateUser(const std::string& deviceHash, const std::optional<std::string>& servicesId,
                                         const std::string& newUserId, std::int64_t now) override {
        const std::lock_guard lock(_mutex);
        return _inner.FindOrCreateUser(deviceHash, servicesId, newUserId, now);
    }
    void AddSession(const std::string& tokenHash, std::int64_t user, std::int64_t now, int keep) override {
        const std::lock_guard lock(_mutex);
        _inner.AddSession(tokenHash, user, now, keep);
    }
    std::optional<Backend::StoredUser> UseSession(const std::string& tokenHash, std::int64_t now, std::int64_t oldest) override {
        const std::lock_guard lock(_mutex);
        return _inner.UseSession(tokenHash, now, oldest);
    }
    void DropSessionsBefore(std::int64_t oldest) override {
        const std::lock_guard lock(_mutex);
        _inner.DropSessionsBefore(oldest);
    }
    std::optional<Backend::StoredSave> LoadSave(std::int64_t user) override {
        const std::lock_guard lock(_mutex);
        return _inner.LoadSave(user);
    }
    void StoreSave(std::int64_t user, const std::optional<std::string>& state, const std::optional<std::string>& smallState,
                   std::int64_t now) override {
        const std::lock_guard lock(_mutex);
        _inner.StoreSave(user, state, smallState, now);
        // Noted after the inner call, so a save whose storing throws is not listed. A save without
        // a state is noted as empty text, which keeps one entry for each stored save.
        _saves.push_back(state.value_or(""));
    }

    // Gives a copy made under the lock, so the caller can walk through it while further saves
    // arrive.
    std::vector<std::string> Saves() const {
        const std::lock_guard lock(_mutex);
        return _saves;
    }

private:
    // Mutable because Saves() is const and still has to lock.
    mutable std::mutex _mutex;
    Backend::SqliteBackendStorage _inner;
    std::vector<std::string> _saves;
};

// The backend in-process on a free loopback port.
class LoopbackBackend final {
public:
    LoopbackBackend() {
        // Port 0 lets the system choose a free one, and Bind returns the choice. This comes before
        // the thread starts, so Listen has a bound socket and Address() a real port.
        port = server.Bind(0);
        serving = std::thread([this] { server.Listen(); });
        // Waits in steps of 10 ms, 500 at most or about 5 s, so that a test does not send its
        // first request before the server runs.
        for (int i = 0; i < 500 && !server.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~LoopbackBackend() { Stop(); }
    void Stop() {
        // After the first call the thread is no longer joinable, so the destructor does nothing
        // after an explicit Stop. The join itself is needed: destroying a joinable std::thread
        // ends the process.
        if (!serving.joinable()) return;
        server.Stop();
        serving.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    // The order of these members matters: the storage takes its path from the folder and the
    // server takes the storage. They are destroyed in reverse, so the folder goes last, after the
    // server and this object's hold on the database.
    Platform::Services::Testing::TempFolder folder;
    std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>(folder.Path() / "backend.sqlite");
    Backend::BackendServer server{storage};
    int port = 0;
    std::thread serving;
};

}  // namespace Initialization::Testing
