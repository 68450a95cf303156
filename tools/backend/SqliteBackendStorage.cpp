/*
 * Keeps users, their sessions and their saves in one SQLite database behind prepared statements.
 * Opening runs in a fixed order: file modes first, then the connection, then the schema step, and
 * last the statements, which can be prepared only once their tables exist. Each later call starts
 * a Run on a shared statement, binds values in parameter order, steps through rows and leaves the
 * reset to the Run's destructor. A failing SQLite call there becomes a Platform::Error carrying
 * SQLite's own message.
 */
#include "SqliteBackendStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "Credentials.h"
#include "errors/Error.h"

namespace Backend {

namespace {

// The message is read from the connection's latest error, so call this straight after the failing
// call. A null db means that SQLite could not even allocate the connection.
[[noreturn]] void Fail(sqlite3* db, const char* what) {
    std::string message = "Backend storage: ";
    message += what;
    message += ": ";
    message += db ? sqlite3_errmsg(db) : "out of memory";
    throw Platform::Error(message);
}

// The database, and any -wal or -shm beside it, readable and writable by the owner only. SQLite
// gives the -wal and -shm files it makes the database file's mode, so a new file is made 0600
// before SQLite opens it.
void KeepToOwner(const std::filesystem::path& file) {
    // The mode given to open counts only for a file it creates; the fchmod below restricts one
    // that already existed with wider rights.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw Platform::Error("Backend storage: cannot open " + file.string());
    const bool restricted = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!restricted) throw Platform::Error("Backend storage: cannot restrict " + file.string());
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string beside = file.string() + suffix;
        // ENOENT is the normal case: SQLite has not made that file yet, or removed it when the
        // last connection closed.
        if (::chmod(beside.c_str(), 0600) != 0 && errno != ENOENT)
            throw Platform::Error("Backend storage: cannot restrict " + beside);
    }
}

// credential_hash(text): CredentialHash as a blob, for the upgrade of version 1 files.
void CredentialHashFunction(sqlite3_context* context, int, sqlite3_value** values) {
    // NULL stays NULL instead of becoming the hash of an empty text. A user row with a NULL
    // device_id therefore violates NOT NULL in the new table and the upgrade is rolled back.
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    // The text is fetched before its byte count, because fetching may convert the value and so
    // change its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::string hash = CredentialHash(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; hash is gone when this function
    // returns.
    sqlite3_result_blob(context, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
}

}  // namespace

// One prepared statement, reset and cleared of its bindings after every use.
class SqliteBackendStorage::Statement final {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // Compiles just the first statement in sql and ignores the rest, which is why the schema
        // lists below hold one statement per entry.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the parameters in order and returns a cursor; the statement is reset when it ends.
    class Run final {
    public:
        explicit Run(Statement& owner) : _owner(owner) {}
        // Ending the Run resets the statement, which releases its read lock and allows new
        // bindings; SQLite refuses to bind to a statement still in progress. Runs of one Statement
        // share its cursor, so they must not overlap.
        ~Run() {
            sqlite3_reset(_owner._statement);
            sqlite3_clear_bindings(_owner._statement);
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // SQLite counts parameters from 1, so the first Bind fills ?1. A number used twice in the
        // SQL is bound once: _insertSession has ?3 in two places but takes three calls.
        Run& Bind(std::int64_t value) {
            Check(sqlite3_bind_int64(_owner._statement, ++_index, value));
            return *this;
        }
        // Texts are bound as text; BindBlob binds bytes.
        Run& BindBlob(const std::string& value) {
            // Hashes must go in as blobs: SQLite never treats a blob and a text as equal, so a
            // hash bound as text would match no row.
            Check(sqlite3_bind_blob(_owner._statement, ++_index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
            return *this;
        }
        Run& Bind(const std::string& value) {
            Check(sqlite3_bind_text(_owner._statement, ++_index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
            return *this;
        }
        Run& Bind(const std::optional<std::string>& value) {
            if (value) return Bind(*value);
            Check(sqlite3_bind_null(_owner._statement, ++_index));
            return *this;
        }
        // True while a row is there.
        bool Step() {
            // Anything but a row or the end throws, such as a violated constraint or a lock still
            // held after the busy timeout.
            const int result = sqlite3_step(_owner._statement);
            if (result == SQLITE_ROW) return true;
            if (result != SQLITE_DONE) Fail(_owner._db, "step");
            return false;
        }
        void Execute() {
            while (Step()) {
            }
        }
        std::int64_t Int(int column) const { return sqlite3_column_int64(_owner._statement, column); }
        std::string Blob(int column) const {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_owner._statement, column));
            // SQLite returns a null pointer for a zero-length blob as well as for NULL; both
            // become an empty string here.
            return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_owner._statement, column))) : std::string();
        }
        std::optional<std::string> Text(int column) const {
            // NULL is told apart from an empty text, which comes back as an empty string and not
            // as nullopt.
            if (sqlite3_column_type(_owner._statement, column) == SQLITE_NULL) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_owner._statement, column));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_owner._statement, column)));
        }

    private:
        void Check(int result) const {
            if (result != SQLITE_OK) Fail(_owner._db, "bind");
        }
        Statement& _owner;
        int _index = 0;
    };

    // The returned Run lives to the end of the full expression, so a chained call resets the
    // statement at its semicolon. With a temporary Statement the Run is still destroyed first,
    // before the statement is finalised.
    Run Start() { return Run(*this); }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// sqlite3_close refuses to close a connection that has unfinalised statements, hence the member
// order in the class.
void SqliteBackendStorage::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

SqliteBackendStorage::SqliteBackendStorage(const std::filesystem::path& file) {
    KeepToOwner(file);
    const int opened = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must be closed too.
    // Owning it before the check lets the throw below release it, after Fail has read its message.
    _connection.reset(_db);
    if (opened != SQLITE_OK) {
        std::string what = "cannot open ";
        what += file.string();
        Fail(_db, what.c_str());
    }
    // Waits up to 5000 ms for another connection's lock before a call fails; set before Migrate so
    // that its statements wait too.
    sqlite3_busy_timeout(_db, 5000);
    Migrate();
    _findUser = std::make_unique<Statement>(_db, "SELECT id, user_id FROM users WHERE device_hash = ?1");
    _insertUser = std::make_unique<Statement>(
        _db, "INSERT INTO users (user_id, device_hash, services_id, created_at) VALUES (?1, ?2, ?3, ?4) RETURNING id");
    _setServicesId = std::make_unique<Statement>(_db, "UPDATE users SET services_id = ?2 WHERE id = ?1");
    _insertSession = std::make_unique<Statement>(
        _db, "INSERT INTO sessions (token_hash, user, created_at, last_used) VALUES (?1, ?2, ?3, ?3)");
    // Keeps the ?2 most recently used sessions of one user. With last_used 10, 20 and 30 and a
    // limit of 2, the row with 10 goes; ties fall to created_at, then to rowid.
    _trimSessions = std::make_unique<Statement>(
        _db, "DELETE FROM sessions WHERE user = ?1 AND rowid NOT IN (SELECT rowid FROM sessions WHERE user = ?1 "
             "ORDER BY last_used DESC, created_at DESC, rowid DESC LIMIT ?2)");
    // The limit is inclusive and matches the strict comparison in _dropSessions: with 100 as the
    // oldest time, a session last used at 100 is found and kept, one at 99 is neither.
    _findSession = std::make_unique<Statement>(
        _db, "SELECT users.id, users.user_id, sessions.token_hash FROM sessions JOIN users ON users.id = sessions.user "
             "WHERE sessions.token_hash = ?1 AND sessions.last_used >= ?2");
    _touchSession = std::make_unique<Statement>(_db, "UPDATE sessions SET last_used = ?2 WHERE token_hash = ?1");
    _dropSessions = std::make_unique<Statement>(_db, "DELETE FROM sessions WHERE last_used < ?1");
    _loadSave = std::make_unique<Statement>(_db, "SELECT state FROM saves WHERE user = ?1");
    // A first save gets revision 1. On a conflict, excluded is the row being offered and saves the
    // stored one, so a second save replaces both states and makes the revision 2.
    _storeSave = std::make_unique<Statement>(
        _db, "INSERT INTO saves (user, state, small_state, saved_at, revision) VALUES (?1, ?2, ?3, ?4, 1) "
             "ON CONFLICT (user) DO UPDATE SET state = excluded.state, small_state = excluded.small_state, "
             "saved_at = excluded.saved_at, revision = saves.revision + 1");
}

// Defined here because destroying the statement pointers needs the complete Statement type.
SqliteBackendStorage::~SqliteBackendStorage() = default;

void SqliteBackendStorage::Migrate() {
    Statement(_db, "PRAGMA journal_mode = WAL").Start().Execute();
    // SQLite keeps this setting per connection, not in the file, so it is made at every opening,
    // even when the schema is current.
    Statement(_db, "PRAGMA foreign_keys = ON").Start().Execute();
    std::int64_t version = 0;
    {
        // The inner block ends the read and finalises its statement before any table is created or
        // dropped.
        Statement read(_db, "PRAGMA user_version");
        auto run = read.Start();
        if (run.Step()) version = run.Int(0);
    }
    // A new database file reports user_version 0, so 0 leads to the schema below.
    if (version == SchemaVersion) return;
    if (version == 1) return UpgradeFromVersion1();
    if (version != 0) throw Platform::Error("Backend storage: the database has schema version " + std::to_string(version) +
                                            ", this server knows version 2");
    // The version is set inside the transaction, so an interrupted run leaves either an empty
    // database at version 0 or a complete one at version 2.
    const char* schema[] = {
        "BEGIN",
        "CREATE TABLE users (id INTEGER PRIMARY KEY, user_id TEXT UNIQUE, device_hash BLOB UNIQUE NOT NULL, "
        "services_id TEXT, created_at)",
        "CREATE TABLE saves (user PRIMARY KEY REFERENCES users ON DELETE CASCADE, state TEXT, small_state TEXT, "
        "saved_at, revision)",
        "CREATE TABLE sessions (token_hash BLOB PRIMARY KEY, user REFERENCES users ON DELETE CASCADE, created_at, last_used)",
        "CREATE INDEX sessions_last_used ON sessions (last_used)",
        "CREATE INDEX sessions_user ON sessions (user, last_used)",
        "PRAGMA user_version = 2",
        "COMMIT",
    };
    try {
        // Each entry is prepared after the one before has run, since an index cannot be compiled
        // before its table exists.
        for (const char* sql : schema) Statement(_db, sql).Start().Execute();
    } catch (...) {
        // The result is ignored: SQLite may have rolled back already, and the first error is the
        // one to report.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteBackendStorage::UpgradeFromVersion1() {
    // The INSERT ... SELECT steps below call this function, so it must be registered before they
    // are prepared.
    if (sqlite3_create_function(_db, "credential_hash", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, CredentialHashFunction,
                                nullptr, nullptr) != SQLITE_OK)
        Fail(_db, "credential_hash");
    // The tables are made anew (SQLite cannot drop a UNIQUE column). Foreign keys are off
    // meanwhile, since dropping the old users table would otherwise delete every save; they are
    // checked before the commit.
    Statement(_db, "PRAGMA foreign_keys = OFF").Start().Execute();
    // Makes SQLite overwrite deleted content with zeros as the old tables are dropped.
    Statement(_db, "PRAGMA secure_delete = ON").Start().Execute();
    // User ids are copied unchanged, so rows in saves, a table left as it is, still point at the
    // right users after the rename. The new sessions table comes after that rename, so its
    // reference means the new users. COMMIT is left out because the reference check must come
    // first.
    const char* upgrade[] = {
        "BEGIN IMMEDIATE",
        "CREATE TABLE users_v2 (id INTEGER PRIMARY KEY, user_id TEXT UNIQUE, device_hash BLOB UNIQUE NOT NULL, "
        "services_id TEXT, created_at)",
        "INSERT INTO users_v2 (id, user_id, device_hash, services_id, created_at) "
        "SELECT id, user_id, credential_hash(device_id), services_id, created_at FROM users",
        "DROP TABLE users",
        "ALTER TABLE users_v2 RENAME TO users",
        "CREATE TABLE sessions_v2 (token_hash BLOB PRIMARY KEY, user REFERENCES users ON DELETE CASCADE, created_at, last_used)",
        "INSERT INTO sessions_v2 (token_hash, user, created_at, last_used) "
        "SELECT credential_hash(token), user, created_at, last_used FROM sessions",
        "DROP TABLE sessions",
        "ALTER TABLE sessions_v2 RENAME TO sessions",
        "CREATE INDEX sessions_last_used ON sessions (last_used)",
        "CREATE INDEX sessions_user ON sessions (user, last_used)",
        "PRAGMA user_version = 2",
    };
    try {
        for (const char* sql : upgrade) Statement(_db, sql).Start().Execute();
        Statement check(_db, "PRAGMA foreign_key_check");
        if (check.Start().Step()) throw Platform::Error("Backend storage: the upgraded database has broken references");
        Statement(_db, "COMMIT").Start().Execute();
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Must follow the ROLLBACK: inside a transaction SQLite ignores a change of foreign_keys.
        sqlite3_exec(_db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        throw;
    }
    Statement(_db, "PRAGMA foreign_keys = ON").Start().Execute();
    // The old texts may still sit in freed pages and in the log: rewrite the file and empty it.
    Statement(_db, "VACUUM").Start().Execute();
    // In WAL mode VACUUM writes the rebuilt pages to the log; this copies them into the database
    // file and cuts the log to zero length.
    Statement(_db, "PRAGMA wal_checkpoint(TRUNCATE)").Start().Execute();
}

// Looks the device up by hash and inserts a user only when there is none; newUserId is unused for
// a known device.
StoredUser SqliteBackendStorage::FindOrCreateUser(const std::string& deviceHash, const std::optional<std::string>& servicesId,
                                                  const std::string& newUserId, std::int64_t now) {
    std::optional<StoredUser> found;
    {
        auto run = _findUser->Start();
        run.BindBlob(deviceHash);
        if (run.Step()) found = StoredUser{run.Int(0), run.Text(1).value_or("")};
    }
    if (found) {
        // A missing servicesId leaves the stored one in place instead of clearing it.
        if (servicesId) _setServicesId->Start().Bind(found->Id).Bind(servicesId).Execute();
        return *found;
    }
    auto run = _insertUser->Start();
    run.Bind(newUserId).BindBlob(deviceHash).Bind(servicesId).Bind(now);
    if (!run.Step()) Fail(_db, "insert user");
    // The id is readable only while the returned row is current, so it is taken before the
    // statement runs on.
    StoredUser user{run.Int(0), newUserId};
    // Runs the insert to its end, where it commits, so that an error there throws; the
    // destructor's reset would ignore it.
    run.Execute();
    return user;
}

// The new session is inserted first and counts towards keep: with keep 3 and three sessions
// stored, the least recently used of the four is deleted.
void SqliteBackendStorage::AddSession(const std::string& tokenHash, std::int64_t user, std::int64_t now, int keep) {
    _insertSession->Start().BindBlob(tokenHash).Bind(user).Bind(now).Execute();
    _trimSessions->Start().Bind(user).Bind(std::int64_t{keep}).Execute();
}

std::optional<StoredUser> SqliteBackendStorage::UseSession(const std::string& tokenHash, std::int64_t now, std::int64_t oldest) {
    std::optional<StoredUser> user;
    {
        auto run = _findSession->Start();
        run.BindBlob(tokenHash).Bind(oldest);
        // Found by its hash; the hash is compared once more without an early exit.
        if (run.Step() && SameBytes(run.Blob(2), tokenHash)) user = StoredUser{run.Int(0), run.Text(1).value_or("")};
    }
    // Only a session that was found and still in time is renewed, so regular use keeps moving it
    // away from the expiry limit.
    if (user) _touchSession->Start().BindBlob(tokenHash).Bind(now).Execute();
    return user;
}

void SqliteBackendStorage::DropSessionsBefore(std::int64_t oldest) { _dropSessions->Start().Bind(oldest).Execute(); }

std::optional<StoredSave> SqliteBackendStorage::LoadSave(std::int64_t user) {
    auto run = _loadSave->Start();
    run.Bind(user);
    // No row gives nullopt, while a stored row whose state is NULL still gives a StoredSave.
    if (!run.Step()) return std::nullopt;
    return StoredSave{run.Text(0)};
}

// Both states are replaced on each call, and nullopt stores NULL over an earlier value. An id
// missing from users breaks the foreign key and throws.
void SqliteBackendStorage::StoreSave(std::int64_t user, const std::optional<std::string>& state,
                                     const std::optional<std::string>& smallState, std::int64_t now) {
    _storeSave->Start().Bind(user).Bind(state).Bind(smallState).Bind(now).Execute();
}

}  // namespace Backend
