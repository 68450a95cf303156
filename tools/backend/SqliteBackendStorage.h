#pragma once

// SqliteBackendStorage: IBackendStorage in one SQLite file, in WAL mode with foreign keys on.
// Every statement is prepared once with its values bound as parameters; nothing from outside
// is ever spliced into SQL text. Schema version (user_version) 2:
//
//   users(id INTEGER PRIMARY KEY, user_id TEXT UNIQUE, device_hash BLOB UNIQUE NOT NULL,
//         services_id TEXT, created_at)
//   saves(user PRIMARY KEY REFERENCES users ON DELETE CASCADE, state TEXT, small_state TEXT,
//         saved_at, revision)
//   sessions(token_hash BLOB PRIMARY KEY, user REFERENCES users ON DELETE CASCADE, created_at,
//            last_used), indexed by last_used and by (user, last_used)
//
// device_hash and token_hash are CredentialHash values. A new file gets the schema; a version 1
// file (device ids and tokens as they were) is upgraded in place in one transaction, its hashes
// computed from the old columns, then vacuumed so that no page keeps the old texts; a file of a
// later version is refused. The file and its -wal and -shm files are made readable by their
// owner only. One object is used by one thread at a time.

#include <filesystem>
#include <memory>

#include "IBackendStorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class SqliteBackendStorage final : public IBackendStorage {
public:
    static constexpr int SchemaVersion = 2;

    // Opens or creates the file. Throws Platform::Error when it cannot be opened or is of a
    // later schema.
    explicit SqliteBackendStorage(const std::filesystem::path& file);
    ~SqliteBackendStorage() override;
    SqliteBackendStorage(const SqliteBackendStorage&) = delete;
    SqliteBackendStorage& operator=(const SqliteBackendStorage&) = delete;

    StoredUser FindOrCreateUser(const std::string& deviceHash, const std::optional<std::string>& servicesId,
                                const std::string& newUserId, std::int64_t now) override;
    void AddSession(const std::string& tokenHash, std::int64_t user, std::int64_t now, int keep) override;
    std::optional<StoredUser> UseSession(const std::string& tokenHash, std::int64_t now, std::int64_t oldest) override;
    void DropSessionsBefore(std::int64_t oldest) override;
    std::optional<StoredSave> LoadSave(std::int64_t user) override;
    void StoreSave(std::int64_t user, const std::optional<std::string>& state, const std::optional<std::string>& smallState,
                   std::int64_t now) override;

    class Statement;

private:
    void Migrate();
    void UpgradeFromVersion1();

    struct Close {
        void operator()(sqlite3* db) const;
    };
    // First, so that it is closed after every statement is finalised.
    std::unique_ptr<sqlite3, Close> _connection;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statement> _findUser, _insertUser, _setServicesId, _insertSession, _trimSessions, _findSession, _touchSession,
        _dropSessions, _loadSave, _storeSave;
};

}  // namespace Backend
