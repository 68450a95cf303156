#pragma once

// SqliteBackendStorage: IBackendStorage in one SQLite file, in WAL mode with foreign keys on.
// Every statement is prepared once with its values bound as parameters; nothing from outside
// is ever spliced into SQL text. Schema version (user_version) 1:
//
//   users(id INTEGER PRIMARY KEY, user_id TEXT UNIQUE, device_id TEXT UNIQUE NOT NULL,
//         services_id TEXT, created_at)
//   saves(user PRIMARY KEY REFERENCES users ON DELETE CASCADE, state TEXT, small_state TEXT,
//         saved_at, revision)
//   sessions(token TEXT PRIMARY KEY, user REFERENCES users ON DELETE CASCADE, created_at, last_used)
//
// A new file gets the schema; a file of a later version is refused. One object is used by one
// thread at a time.

#include <filesystem>
#include <memory>

#include "IBackendStorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class SqliteBackendStorage final : public IBackendStorage {
public:
    static constexpr int SchemaVersion = 1;

    // Opens or creates the file. Throws Platform::Error when it cannot be opened or is of a
    // later schema.
    explicit SqliteBackendStorage(const std::filesystem::path& file);
    ~SqliteBackendStorage() override;
    SqliteBackendStorage(const SqliteBackendStorage&) = delete;
    SqliteBackendStorage& operator=(const SqliteBackendStorage&) = delete;

    StoredUser FindOrCreateUser(const std::string& deviceId, const std::optional<std::string>& servicesId,
                                const std::string& newUserId, std::int64_t now) override;
    void AddSession(const std::string& token, std::int64_t user, std::int64_t now) override;
    std::optional<StoredUser> UseSession(const std::string& token, std::int64_t now, std::int64_t oldest) override;
    void DropSessionsBefore(std::int64_t oldest) override;
    std::optional<StoredSave> LoadSave(std::int64_t user) override;
    void StoreSave(std::int64_t user, const std::optional<std::string>& state, const std::optional<std::string>& smallState,
                   std::int64_t now) override;

    class Statement;

private:
    void Migrate();

    struct Close {
        void operator()(sqlite3* db) const;
    };
    // First, so that it is closed after every statement is finalised.
    std::unique_ptr<sqlite3, Close> _connection;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statement> _findUser, _insertUser, _setServicesId, _insertSession, _findSession, _touchSession,
        _dropSessions, _loadSave, _storeSave;
};

}  // namespace Backend
