/*
 * Runs a BackendServer inside the test process on a loopback port and checks its HTTP answers, its
 * log and the SQLite file it leaves behind. The fixture starts the server on a thread of its own;
 * Halt followed by Start restarts it over the same database, and between the two a test may change
 * the settings, the storage or the file. Requests mostly go through Post and SignIn, which return
 * the parsed body and the session cookie for the next call, while raw connections send what must
 * reach the server exactly as written. Time is an atomic counter that the tests advance, so
 * sessions expire without waiting.
 */
#include "BackendServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HttpNetwork/HttpNetworkManager.h"
#include "RawHttp.h"
#include "SqliteBackendStorage.h"
#include "errors/Error.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "resources/ResourceFolder.h"
#include "services/TempFolder.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;

// In seconds, the unit of the test clock: 30 * Day + 1 is one second past thirty days.
constexpr std::int64_t Day = 24 * 60 * 60;

// Status stays 0 when no answer came, and Body stays null unless the status is 200.
struct Answer {
    int Status = 0;
    Platform::Json::Document Body;
    std::string Cookie;  // the "session" value of Set-Cookie
    std::string SetCookie;
};

// The server in-process on a free loopback port, over a database in a fresh folder, with a clock
// the test moves.
class BackendServerTest : public ::testing::Test {
protected:
    BackendServerTest() { Start(); }
    // Runs before the members are destroyed, so the serving thread is joined while the clock, the
    // log and the server it uses still exist.
    ~BackendServerTest() override { Halt(); }

    // Needs a halted fixture: assigning to `serving` while it still holds a running thread would
    // end the process. Without a storage it opens the SQLite file in `folder`, so a restart finds
    // the earlier data.
    void Start(std::shared_ptr<IBackendStorage> storage = nullptr) {
        if (!storage) storage = std::make_shared<SqliteBackendStorage>(Database());
        settings.Log = [this](std::string_view line) {
            // Lines come from the server's threads while a test may be reading the log, so both
            // sides take this lock. The log is not cleared by a restart.
            std::lock_guard lock(logLock);
            log += line;
            log += '\n';
        };
        // The clock is read anew at each call, so moving `now` takes effect without a restart.
        server = std::make_unique<BackendServer>(std::move(storage), [this] { return now.load(); }, settings);
        // Port 0 lets the system choose a free one. Binding happens before the thread starts, so
        // `port` is known to the test and differs from run to run.
        port = server->Bind(0);
        serving = std::thread([this] { server->Listen(); });
        // Waits at most 500 x 10 ms = 5 s for the server to accept calls.
        for (int i = 0; i < 500 && !server->IsRunning(); ++i) std::this_thread::sleep_for(10ms);
    }
    // May be called twice: a test that ends halted meets the destructor's call with no server and
    // returns. Stop makes Listen return, the join waits for that, and only then is the server
    // destroyed, so the thread never uses a dead object.
    void Halt() {
        if (!server) return;
        server->Stop();
        serving.join();
        server.reset();
    }
    std::filesystem::path Database() const { return folder.Path() / "backend.sqlite"; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Sends one request on a fresh connection; `seconds` is how long to wait for the answer. A
    // missing answer is recorded as a test failure and gives an empty Answer, so callers need no
    // check of their own.
    Answer Post(const std::string& path, const std::string& body, const std::string& session = "", int seconds = 10) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(seconds, 0);
        httplib::Headers headers;
        // Another cookie goes first, so the server has to pick the session out of a list.
        if (!session.empty()) headers.emplace("Cookie", "theme=dark; session=" + session);
        auto result = client.Post(path, headers, body, "text/json");
        Answer answer;
        if (!result) {
            ADD_FAILURE() << "no answer from " << path;
            return answer;
        }
        answer.Status = result->status;
        // Other statuses may carry no JSON, which would make the parser throw. A test that
        // compares Body with an expected document thereby also checks for a 200.
        if (answer.Status == 200) answer.Body = Platform::Json::Document::parse(result->body);
        answer.SetCookie = result->get_header_value("Set-Cookie");
        const auto start = answer.SetCookie.find("session=");
        // 8 is the length of "session=". For "session=abc; HttpOnly" the start is 0 and the
        // semicolon is at 11, so 11 - 0 - 8 = 3 characters are taken: "abc".
        if (start != std::string::npos) answer.Cookie = answer.SetCookie.substr(start + 8, answer.SetCookie.find(';') - start - 8);
        return answer;
    }
    Answer SignIn(const std::string& device, int seconds = 10) {
        Platform::Json::Document body = {{"device_id", device}, {"gpgs_id", nullptr}, {"gc_id", nullptr}, {"fb_id", nullptr}};
        return Post("/auth", body.dump(), "", seconds);
    }
    // The protocol carries the state as JSON text inside a JSON string, hence the inner dump:
    // {"n":1} is sent as "{\"n\":1}". A null state stays a plain null instead of becoming the text
    // "null".
    static std::string SaveBody(const Platform::Json::Document& state) {
        Platform::Json::Document body = {{"state", state.is_null() ? state : Platform::Json::Document(state.dump())},
                                         {"small_state", "{}"}};
        return body.dump();
    }
    // The whole body of a refusal; tests compare for equality, so an extra field would fail them
    // too.
    static Platform::Json::Document Refused(int code) { return {{"error", true}, {"error_code", code}}; }

    // The first column of the first row of `sql` on the database file, as text ("" for none).
    std::string Query(const std::string& sql) const {
        // Uses a connection of its own, so it sees only what the server has committed, and works
        // while the server is running or halted.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        std::string value;
        // The column pointer is null for an SQL NULL, which must not reach the string assignment.
        // SQL that fails to prepare leaves the statement null, so the step yields no row and the
        // result is "".
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
    // The bytes of the database and its -wal file.
    std::string DatabaseBytes() const {
        std::string bytes;
        // In WAL mode the latest writes can sit in the -wal file until a checkpoint moves them, so
        // the main file alone could miss them. An absent -wal adds nothing.
        for (const std::string suffix : {"", "-wal"}) {
            std::ifstream file(Database().string() + suffix, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return bytes;
    }

    Platform::Services::Testing::TempFolder folder;
    // Handed to the server when Start builds it, so a test changes this between Halt and Start.
    BackendSettings settings;
    std::mutex logLock;
    std::string log;
    // Atomic because the test moves it while the server's threads read it.
    std::atomic<std::int64_t> now{1'700'000'000};
    std::unique_ptr<BackendServer> server;
    std::thread serving;
    int port = 0;
};

// Follows one device through sign-in, save, second sign-in and resolve, with a second device as
// the control. The name in the saved state holds a quote and a backslash, so it survives only if
// both layers of JSON escaping are undone properly.
TEST_F(BackendServerTest, ASaveThenASignInGivesItBackToThatDeviceOnly) {
    Answer first = SignIn("device-a");
    ASSERT_EQ(first.Status, 200);
    EXPECT_EQ(first.Body["error"], false);
    EXPECT_TRUE(first.Body["state"].is_null());
    EXPECT_TRUE(first.Body["conflict"].is_null());
    EXPECT_EQ(first.Body["role"], "player");
    const std::string userId = first.Body["user_id"];
    EXPECT_EQ(userId.size(), 16u);
    EXPECT_EQ(first.Cookie.size(), 64u);
    EXPECT_NE(first.SetCookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(first.SetCookie.find("SameSite=Strict"), std::string::npos);

    const Platform::Json::Document state = {{"Common", {{"Name", "quote \" and \\"}}}, {"MainWorld", Platform::Json::Document::object()}};
    EXPECT_EQ(Post("/save", SaveBody(state), first.Cookie).Body, (Platform::Json::Document{{"error", false}, {"error_code", 0}}));

    Answer again = SignIn("device-a");
    EXPECT_NE(again.Cookie, first.Cookie);  // a new session each time
    EXPECT_EQ(again.Body["user_id"], userId);
    EXPECT_EQ(Platform::Json::Parse(again.Body["state"].get<std::string>()), state);
    EXPECT_EQ(Post("/test", "{}", again.Cookie).Body["user_id"], userId);
    // Uses the first cookie on purpose: a second sign-in adds a session and does not end the
    // earlier one.
    Answer resolved = Post("/resolve", R"({"resolution":"server","device_id":"device-a","gpgs_id":null,"gc_id":null})", first.Cookie);
    EXPECT_EQ(resolved.Body["user_id"], userId);
    EXPECT_EQ(resolved.Body["state"], again.Body["state"]);

    Answer other = SignIn("device-b");
    EXPECT_NE(other.Body["user_id"], userId);
    EXPECT_TRUE(other.Body["state"].is_null());

    // The debug reset: a null state is stored as none.
    Post("/save", SaveBody(nullptr), first.Cookie);
    EXPECT_TRUE(SignIn("device-a").Body["state"].is_null());
}

TEST_F(BackendServerTest, RefusesCallsWithoutAValidSession) {
    const std::string session = SignIn("device-a").Cookie;
    // Two steps of 20 days with a use after each: at day 40 the session is older than 30 days and
    // is valid only because the use at day 20 renewed it.
    now += 20 * Day;
    EXPECT_EQ(Post("/test", "{}", session).Body["error"], false);  // used: 30 days from now
    now += 20 * Day;
    EXPECT_EQ(Post("/test", "{}", session).Body["error"], false);

    const std::string expired = SignIn("device-b").Cookie;
    // The session of device-b has not been used since it was made, so one second past 30 days ends
    // it.
    now += 30 * Day + 1;
    struct Case {
        const char* Name;
        std::string Path;
        std::string Session;
    };
    const std::vector<Case> cases = {
        {"no session", "/save", ""},
        {"forged", "/save", std::string(64, 'a')},
        {"not a token", "/save", "' OR 1=1 --"},
        {"expired", "/save", expired},
        {"test without one", "/test", ""},
        {"resolve without one", "/resolve", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Post(c.Path, SaveBody({{"a", 1}}), c.Session).Body, Refused(1));
    }
    EXPECT_TRUE(SignIn("device-b").Body["state"].is_null());  // nothing was stored
}

// The session is valid throughout, so the code -42 comes from the body and not from a missing
// sign-in.
TEST_F(BackendServerTest, RefusesBodiesItCannotRead) {
    const std::string session = SignIn("device-a").Cookie;
    struct Case {
        const char* Name;
        std::string Path;
        std::string Body;
    };
    const std::vector<Case> cases = {
        {"empty", "/auth", ""},
        {"array", "/auth", "[]"},
        {"no device", "/auth", R"({"gpgs_id":"g"})"},
        {"empty device", "/auth", R"({"device_id":""})"},
        {"long device", "/auth", R"({"device_id":")" + std::string(257, 'd') + "\"}"},
        {"number for device", "/auth", R"({"device_id":5})"},
        {"state not json", "/save", R"({"state":"not json","small_state":null})"},
        {"state an array", "/save", R"({"state":"[1]","small_state":null})"},
        {"state a number", "/save", R"({"state":5,"small_state":null})"},
        {"test body", "/test", "nonsense"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Answer answer = Post(c.Path, c.Body, session);
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body, Refused(-42));
    }
    EXPECT_EQ(Post("/other", "{}", session).Status, 404);
    // The counterpart of the refused states: an object is accepted, and on the same session, so
    // the refusals before it did not end it.
    EXPECT_EQ(Post("/save", R"({"state":"{}","small_state":null})", session).Body["error"], false);
}

TEST_F(BackendServerTest, TakesASaveAtTheGamesStateCapAndRefusesABodyOverTheRequestCap) {
    const std::string session = SignIn("device-a").Cookie;
    // A state at the cap: its body is larger than the state once escaped.
    std::string state = R"({"a":"\"quoted\" )";
    // Fills up to two bytes short of the cap, which the closing quote and brace then take.
    state += std::string(BackendServer::MaxStateBytes - state.size() - 2, 'x');
    state += "\"}";
    ASSERT_EQ(state.size(), BackendServer::MaxStateBytes);
    auto body = [](const std::string& text) { return Platform::Json::Document{{"state", text}, {"small_state", "{}"}}.dump(); };
    EXPECT_EQ(Post("/save", body(state), session, 120).Body["error"], false);
    // The answer carries the 16 MiB state back: as long a wait as the save's on a loaded machine.
    EXPECT_TRUE(SignIn("device-a", 120).Body["state"] == state);  // not EXPECT_EQ: no 16 MiB in the log

    std::string over = state;
    // Goes in before the closing quote and brace, so the text is still valid JSON and only its
    // size, one byte over the cap, can be the reason for the refusal.
    over.insert(over.size() - 2, "x");
    EXPECT_EQ(Post("/save", body(over), session, 120).Body, Refused(-42));
    // Escaping turns a quote or a backslash into two bytes, so a state within its cap can nearly
    // double in the request; the request cap has to leave room for that.
    static_assert(BackendServer::MaxRequestBytes >= 2 * (BackendServer::MaxStateBytes + BackendServer::MaxSmallStateBytes));

    Testing::RawConnection connection(port);
    // Only the headers are sent, announcing one byte too many. A server that waited for the body
    // would never give the answer read below.
    connection.Send("POST /save HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                    "\r\nContent-Type: text/json\r\nContent-Length: " + std::to_string(BackendServer::MaxRequestBytes + 1) + "\r\n\r\n");
    EXPECT_EQ(Testing::StatusOf(connection.ReadAnswer()), 413);  // before any of the body is read
}

TEST_F(BackendServerTest, StoresIdsThatLookLikeSqlAsTheyAre) {
    // Pasted into a statement, the quote would end the literal and the rest would drop the table;
    // as a bound value it is just an odd id.
    const std::string device = "x'); DROP TABLE users; --";
    Answer first = SignIn(device);
    ASSERT_EQ(first.Body["error"], false);
    Post("/save", SaveBody({{"n", 1}}), first.Cookie);
    EXPECT_EQ(SignIn(device).Body["user_id"], first.Body["user_id"]);
    // "x" is what would remain of the id if it were cut at the quote, so the two must be different
    // users.
    EXPECT_NE(SignIn("x").Body["user_id"], first.Body["user_id"]);
    EXPECT_EQ(Platform::Json::Parse(SignIn(device).Body["state"].get<std::string>()), (Platform::Json::Document{{"n", 1}}));
}

TEST_F(BackendServerTest, ARestartKeepsUsersSessionsAndSaves) {
    Answer first = SignIn("device-a");
    Post("/save", SaveBody({{"n", 2}}), first.Cookie);
    Halt();
    Start();
    EXPECT_EQ(Post("/test", "{}", first.Cookie).Body["user_id"], first.Body["user_id"]);
    EXPECT_EQ(SignIn("device-a").Body["state"], (Platform::Json::Document{{"n", 2}}).dump());
    Halt();

    EXPECT_EQ(Query("PRAGMA user_version"), "2");
    EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
    // One save gives revision 1; neither the restart nor the sign-ins raise it.
    EXPECT_EQ(Query("SELECT revision FROM saves"), "1");
}

// Stop comes between Bind and Listen, when no loop is running yet, so the server has to remember
// it or the later Listen would block for good. Listen runs on a thread so that the test can give
// up after 5 s.
TEST_F(BackendServerTest, AStopBeforeListenEndsIt) {
    BackendServer early(std::make_shared<SqliteBackendStorage>(folder.Path() / "early.sqlite"));
    early.Bind(0);
    early.Stop();
    std::atomic<bool> done = false;
    std::thread listening([&] {
        early.Listen();
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(done);
    early.Stop();  // releases a Listen that did not return, so that the test ends either way
    listening.join();
}

// The nine permission bits, or -1 when the file cannot be examined. No mode equals -1, so a
// missing file fails the comparison.
int ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return -1;
    return static_cast<int>(status.st_mode & 0777);
}

TEST_F(BackendServerTest, KeepsNoDeviceIdOrTokenAsItIsAndOnlyItsOwnerCanReadTheFiles) {
    const std::string device = "device-secret-4d1f";
    Answer first = SignIn(device);
    Post("/save", SaveBody({{"n", 1}}), first.Cookie);
    // Checked while the server is running, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    EXPECT_EQ(ModeOf(Database()), 0600);
    EXPECT_EQ(ModeOf(Database().string() + "-wal"), 0600);
    EXPECT_EQ(ModeOf(Database().string() + "-shm"), 0600);
    Halt();
    const std::string bytes = DatabaseBytes();
    // Searches the raw bytes and not the tables, so copies in any column, index or unused page
    // count as well.
    EXPECT_EQ(bytes.find(device), std::string::npos);
    EXPECT_EQ(bytes.find(first.Cookie), std::string::npos);
    Start();
    // The cookie and the device id must still lead to the same user, so what is stored instead has
    // to be enough to recognise them.
    EXPECT_EQ(Post("/test", "{}", first.Cookie).Body["user_id"], first.Body["user_id"]);
    EXPECT_EQ(SignIn(device).Body["user_id"], first.Body["user_id"]);
}

// Replaces the database with one of the older layout, where device ids and tokens are stored as
// readable text, then lets Start upgrade it. Two users with different saves show that rows keep
// their owners.
TEST_F(BackendServerTest, UpgradesAVersion1DatabaseInPlace) {
    Halt();
    std::filesystem::remove(Database());
    const std::string device = "device-old-77e0";
    // The same 64 characters as the token in the sessions row below, so it can be sent as a cookie
    // after the upgrade.
    const std::string token(64, 'c');
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
        const char* version1 =
            "PRAGMA journal_mode = WAL;"
            "CREATE TABLE users (id INTEGER PRIMARY KEY, user_id TEXT UNIQUE, device_id TEXT UNIQUE NOT NULL, services_id TEXT, created_at);"
            "CREATE TABLE saves (user PRIMARY KEY REFERENCES users ON DELETE CASCADE, state TEXT, small_state TEXT, saved_at, revision);"
            "CREATE TABLE sessions (token TEXT PRIMARY KEY, user REFERENCES users ON DELETE CASCADE, created_at, last_used);"
            "CREATE INDEX sessions_last_used ON sessions (last_used);"
            "INSERT INTO users VALUES (1, '00112233aabbccdd', 'device-old-77e0', 'g-1', 1700000000);"
            "INSERT INTO users VALUES (2, '99112233aabbccdd', 'device-other', NULL, 1700000000);"
            "INSERT INTO saves VALUES (1, '{\"n\":7}', '{}', 1700000000, 4);"
            "INSERT INTO saves VALUES (2, '{\"n\":8}', '{}', 1700000000, 1);"
            "INSERT INTO sessions VALUES ('cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc', 1, 1700000000, 1700000000);"
            "PRAGMA user_version = 1;";
        ASSERT_EQ(sqlite3_exec(db, version1, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before Start, so the server upgrades the file with no other connection open.
        sqlite3_close(db);
    }
    Start();
    // The row was last used at 1700000000, which is also where the test clock begins, so the
    // session has not expired.
    EXPECT_EQ(Post("/test", "{}", token).Body["user_id"], "00112233aabbccdd");  // its session lives on
    Answer again = SignIn(device);
    EXPECT_EQ(again.Body["user_id"], "00112233aabbccdd");
    EXPECT_EQ(again.Body["state"], R"({"n":7})");
    EXPECT_EQ(SignIn("device-other").Body["state"], R"({"n":8})");
    Halt();
    EXPECT_EQ(Query("PRAGMA user_version"), "2");
    EXPECT_EQ(Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Query("SELECT count(*) FROM saves"), "2");
    // The upgrade carries the revision over; had the save been stored anew it would have started
    // again from another number.
    EXPECT_EQ(Query("SELECT revision FROM saves WHERE user = 1"), "4");
    // Rows that were rewritten or deleted can leave their old text in free pages or in the -wal
    // file, where a query would not show it.
    const std::string bytes = DatabaseBytes();
    EXPECT_EQ(bytes.find(device), std::string::npos);
    EXPECT_EQ(bytes.find("device-other"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
    EXPECT_EQ(ModeOf(Database()), 0600);
}

// Storage that fails every call, as a locked database does.
class FailingStorage final : public IBackendStorage {
public:
    // Fail never returns, so these overrides need no return value.
    StoredUser FindOrCreateUser(const std::string&, const std::optional<std::string>&, const std::string&, std::int64_t) override { Fail(); }
    void AddSession(const std::string&, std::int64_t, std::int64_t, int) override { Fail(); }
    std::optional<StoredUser> UseSession(const std::string&, std::int64_t, std::int64_t) override { Fail(); }
    // Does nothing instead of throwing, so clearing out ended sessions does not fail and the
    // errors come from the requests under test.
    void DropSessionsBefore(std::int64_t) override {}
    std::optional<StoredSave> LoadSave(std::int64_t) override { Fail(); }
    void StoreSave(std::int64_t, const std::optional<std::string>&, const std::optional<std::string>&, std::int64_t) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw Platform::Error("Backend storage: step: database is locked"); }
};

TEST_F(BackendServerTest, AStorageFailureIsAnsweredWithTheProtocolsCodeAndOnlyLogged) {
    Halt();
    Start(std::make_shared<FailingStorage>());
    for (const char* path : {"/auth", "/save", "/test"}) {
        SCOPED_TRACE(path);
        httplib::Client client("127.0.0.1", port);
        // As long as an issued token. The expected code is -42 and not the 1 of an unknown
        // session, which shows that the storage was asked.
        httplib::Headers headers = {{"Cookie", "session=" + std::string(64, 'a')}};
        auto result = client.Post(path, headers, R"({"device_id":"d","state":null,"small_state":null})", "text/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(Platform::Json::Parse(result->body), Refused(-42));
        // The body is already compared whole, so the headers are the other place where the
        // storage's message could reach a client.
        for (const auto& [name, value] : result->headers) EXPECT_EQ(value.find("locked"), std::string::npos) << name;
    }
    // Released when the test body ends, before the fixture's destructor stops the server, which
    // may still want to log.
    std::lock_guard lock(logLock);
    EXPECT_NE(log.find("/auth: Backend storage: step: database is locked"), std::string::npos);
}

TEST_F(BackendServerTest, KeepsTenSessionsAUserAndDeletesEndedOnesAtStartAndOnTheSweep) {
    std::vector<std::string> sessions;
    for (int i = 0; i < 12; ++i) {
        sessions.push_back(SignIn("device-a").Cookie);
        ++now;  // so that "least recently used" is well defined
    }
    // Twelve sign-ins against a limit of ten push out the two least recently used, numbers 0 and
    // 1.
    EXPECT_EQ(Post("/test", "{}", sessions[0]).Body, Refused(1));
    EXPECT_EQ(Post("/test", "{}", sessions[1]).Body, Refused(1));
    for (int i = 2; i < 12; ++i) EXPECT_EQ(Post("/test", "{}", sessions[i]).Body["error"], false) << i;
    EXPECT_EQ(Query("SELECT count(*) FROM sessions"), "10");

    now += 31 * Day;
    SignIn("device-b");
    Halt();
    // The ten sessions of device-a have ended but are still stored, and device-b's makes 11: a
    // sign-in does not clear out another user's ended sessions.
    EXPECT_EQ(Query("SELECT count(*) FROM sessions"), "11");
    Start();
    EXPECT_EQ(Query("SELECT count(*) FROM sessions"), "1");  // deleted at start

    Halt();
    // The interval is real time, while expiry follows the test clock, so a short interval is
    // enough to see a sweep.
    settings.SweepInterval = 50ms;
    Start();
    // Moved only after Start, so the deletion at start cannot be what removes the session; only a
    // later sweep can.
    now += 31 * Day;
    std::string left = Query("SELECT count(*) FROM sessions");
    for (int i = 0; i < 200 && left != "0"; ++i) {
        std::this_thread::sleep_for(10ms);
        left = Query("SELECT count(*) FROM sessions");
    }
    EXPECT_EQ(left, "0");  // deleted by the sweep
}

// Steps frames until the request completes (at most 10 s of real time).
template <typename R>
void FramesUntilDone(Platform::Engine::HeadlessApplication& app, const R& request) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (request->KeepWaiting() && std::chrono::steady_clock::now() < end) {
        // Frames let the request's completion reach the game side, and the short sleep gives the
        // network time to answer between them.
        app.Frame(0.016);
        std::this_thread::sleep_for(1ms);
    }
    // A fatal failure leaves only this function; the calling test goes on with its next line.
    ASSERT_FALSE(request->KeepWaiting()) << "no answer within 10 s";
}

// Restarted with a resources folder, because the fixture's first server was given none. The
// refused requests are written out by hand, which fixes the path, the Host header and the body
// exactly.
TEST_F(BackendServerTest, ServesTheShippedLegalPagesAndNothingElseByGet) {
    Halt();
    settings.Resources = std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    Start();
    httplib::Client client("127.0.0.1", port);
    for (const std::string path : {"/privacy", "/terms"}) {
        SCOPED_TRACE(path);
        const auto page = client.Get(path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(page->body.find("<h1>"), std::string::npos);
    }

    struct Case {
        const char* Name;
        std::string Request;
        int Status;
    };
    // The server answers 421 to a foreign host, so the other cases name its real address and port
    // to reach the check they are about.
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    const std::vector<Case> cases = {
        {"a page by POST", "POST /privacy HTTP/1.1\r\n" + host + "Content-Type: text/json\r\nContent-Length: 2\r\n\r\n{}", 404},
        {"a call by GET", "GET /save HTTP/1.1\r\n" + host + "\r\n", 404},
        {"another path", "GET /privacy.html HTTP/1.1\r\n" + host + "\r\n", 404},
        {"a path out of the folder", "GET /../privacy HTTP/1.1\r\n" + host + "\r\n", 404},
        {"a GET with a body", "GET /terms HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\n{}", 400},
        {"another host", "GET /terms HTTP/1.1\r\nHost: brindlemoor.example\r\n\r\n", 421},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::RawConnection connection(port);
        ASSERT_TRUE(connection.Send(c.Request));
        // The space after the number ends the status field, so the match is on the exact code.
        EXPECT_TRUE(connection.ReadAnswer().starts_with("HTTP/1.1 " + std::to_string(c.Status) + " "));
    }
}

TEST_F(BackendServerTest, ALegalPageWithoutItsFileIs404) {
    Platform::Services::Testing::TempFolder resources;
    std::filesystem::create_directories(resources.Path() / "Legal");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts. No terms.html is made.
    std::ofstream(resources.Path() / "Legal" / "privacy.html") << "<p>kept</p>";
    for (const bool withFolder : {true, false}) {
        SCOPED_TRACE(withFolder ? "a folder without terms.html" : "no resources folder");
        Halt();
        settings.Resources = withFolder ? std::make_shared<Platform::ResourceFolder>(resources.Path()) : nullptr;
        Start();
        httplib::Client client("127.0.0.1", port);
        const auto terms = client.Get("/terms");
        ASSERT_TRUE(terms);
        EXPECT_EQ(terms->status, 404);
        EXPECT_TRUE(terms->body.empty());
        const auto privacy = client.Get("/privacy");
        ASSERT_TRUE(privacy);
        // With the folder, privacy is served while terms is missing, so one absent page does not
        // affect the other; without a folder both are 404.
        EXPECT_EQ(privacy->status, withFolder ? 200 : 404);
    }
}

// Runs the game's own network client against the server, so the two sides must agree on bodies,
// cookies and error codes.
TEST_F(BackendServerTest, TheGamesClientSignsInAndSaves) {
    // The client's requests are stepped by this application's frames, and it is declared first so
    // that it outlives both managers.
    Platform::Engine::HeadlessApplication app;
    const HttpNetwork::AuthData device{"device-c", "g-1", std::nullopt, std::nullopt};
    const std::string state = R"({"Common":{"Hard":"12"},"MainWorld":{"Rank":3}})";
    std::string userId;
    {
        HttpNetwork::HttpNetworkManager manager(Address());
        auto auth = manager.Auth(device);
        FramesUntilDone(app, auth);
        ASSERT_TRUE(auth->Data());
        EXPECT_FALSE(auth->Error());
        userId = auth->Data()->UserId.value_or("");
        // A new user has no save, so the state is absent and not an empty object.
        EXPECT_FALSE(auth->Data()->State);

        auto save = manager.Save({state, R"({"Rank":3})"});
        FramesUntilDone(app, save);
        EXPECT_FALSE(save->Error());
        auto test = manager.Test();
        FramesUntilDone(app, test);
        EXPECT_EQ(test->Data()->UserId, userId);
    }
    // The session cookie belongs to the manager that signed in, so this one starts without it and
    // its first save is refused.
    HttpNetwork::HttpNetworkManager fresh(Address());  // no session cookie yet
    auto refused = fresh.Save({state, "{}"});
    FramesUntilDone(app, refused);
    EXPECT_EQ(refused->Error(), HttpNetwork::ErrorCode::NotAuthenticated);
    auto auth = fresh.Auth(device);
    FramesUntilDone(app, auth);
    EXPECT_EQ(auth->Data()->UserId, userId);
    // Compared as text: the state comes back character for character as the first manager sent it,
    // and the refused save did not disturb it.
    EXPECT_EQ(auth->Data()->State, state);
}

}  // namespace
}  // namespace Backend
