// brindlemoor-backend-load: load on a running brindlemoor-backend.
//
//   brindlemoor-backend-load --port N [--players 50] [--saves 100] [--state-bytes 32768]
//                            [--big-save-bytes 16000000]
//
// First every player (a thread with its own connection) signs in and saves a state of about
// --state-bytes that many times; the saves per second and their p50/p99 latency are printed.
// Then one player saves a state of --big-save-bytes (0: skipped) while another calls /test
// every 10 ms, and the /test latencies seen while the big save was on the wire are printed.

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "json/Json.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the command line leaves out keeps these values. Port 0 stands for a missing --port, which
// ParseArguments refuses.
struct Settings {
    int Port = 0;
    int Players = 50;
    int Saves = 100;
    std::size_t StateBytes = 32 * 1024;
    std::size_t BigSaveBytes = 16'000'000;
};

// Takes the arguments as pairs of name and value, two in each round of the loop. A name given
// twice keeps its last value. A mistake throws invalid_argument, which main answers with the usage
// text and exit code 2.
Settings ParseArguments(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + std::string(name));
        const std::string_view text = argv[++i];
        long long value = -1;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text: "50x" parses as 50 but stops at the x and is
        // refused, and "-5" parses but is negative.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
            throw std::invalid_argument(std::string(name) + " needs a whole number");
        if (name == "--port") settings.Port = static_cast<int>(value);
        else if (name == "--players") settings.Players = static_cast<int>(value);
        else if (name == "--saves") settings.Saves = static_cast<int>(value);
        else if (name == "--state-bytes") settings.StateBytes = static_cast<std::size_t>(value);
        else if (name == "--big-save-bytes") settings.BigSaveBytes = static_cast<std::size_t>(value);
        else throw std::invalid_argument("unknown argument " + std::string(name));
    }
    if (settings.Port <= 0 || settings.Port > 65535) throw std::invalid_argument("--port is needed");
    return settings;
}

// A state text of about `bytes` bytes shaped like the game's: many small members with quoted
// amounts, so that escaping it into the save body costs what it costs for a real one.
std::string StateText(std::size_t bytes, int seed) {
    std::string text = R"({"Common":{"Seed":)" + std::to_string(seed) + R"(},"MainWorld":{"Resources":{)";
    // The 40 bytes left free hold one more member and the closing braces, so the text ends a
    // little under `bytes`. With seed 1 the first member is "r0":"1000004e12", from 1000003 * 1 +
    // 1. When `bytes` is smaller than the opening part, the loop adds nothing and the text is
    // still valid JSON.
    for (int i = 0; text.size() + 40 < bytes; ++i) {
        if (i > 0) text += ',';
        text += "\"r" + std::to_string(i) + "\":\"" + std::to_string(1'000'003LL * (i + 1) + seed) + "e12\"";
    }
    text += "}}}";
    return text;
}

// The state goes in as a JSON string, not as a nested object, so dump escapes each of its quotes
// and the body is clearly longer than the state.
std::string SaveBody(const std::string& state) {
    Platform::Json::Document body = {{"state", state}, {"small_state", R"({"Rank":3})"}};
    return body.dump();
}

// Returns the bare token; callers put "session=" before it again in their Cookie header. A device
// id not seen before makes a new user on the backend.
std::string SignIn(httplib::Client& client, const std::string& device) {
    Platform::Json::Document body = {{"device_id", device}, {"gpgs_id", nullptr}, {"gc_id", nullptr}, {"fb_id", nullptr}};
    auto answer = client.Post("/auth", body.dump(), "text/json");
    if (!answer || answer->status != 200) throw std::runtime_error("sign-in failed");
    const std::string cookie = answer->get_header_value("Set-Cookie");
    const auto start = cookie.find("session=");
    if (start == std::string::npos) throw std::runtime_error("no session cookie");
    // For "session=ab12; HttpOnly", start is 0 and the semicolon is at 12, so 12 - 0 - 8 = 4
    // characters are taken: "ab12". Without a semicolon, npos makes the length huge and substr
    // takes all that is left.
    return cookie.substr(start + 8, cookie.find(';', start) - start - 8);
}

std::unique_ptr<httplib::Client> Connect(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    // The connection is kept between calls, so the measured latencies are not dominated by
    // connecting anew for each save.
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);  // as the game's libcurl does: no 40 ms wait between headers and body
    client->set_read_timeout(60, 0);
    client->set_write_timeout(60, 0);
    return client;
}

// Takes the values by copy because it sorts them, which leaves the caller's order alone. The empty
// case must return first, since size() - 1 would wrap around.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 rounds to the nearest rank: for 100 values and a share of 0.99, 0.99 * 99 + 0.5 =
    // 98.51 gives index 98, the second largest.
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void ManyPlayers(const Settings& settings) {
    std::mutex lock;
    std::vector<double> latencies;
    std::atomic<int> failures = 0;
    std::vector<std::thread> players;
    // The clock also covers starting the threads, the sign-ins and building the bodies, so saves
    // per second is a figure for the whole run, while the latencies cover the /save calls alone.
    const auto start = Clock::now();
    for (int p = 0; p < settings.Players; ++p) {
        players.emplace_back([&, p] {
            try {
                auto client = Connect(settings.Port);
                // The process id keeps the devices of separate runs apart, and the player number
                // those within one run.
                const std::string session = SignIn(*client, "load-" + std::to_string(::getpid()) + "-" + std::to_string(p));
                const httplib::Headers headers = {{"Cookie", "session=" + session}};
                const std::string body = SaveBody(StateText(settings.StateBytes, p));
                std::vector<double> mine;
                for (int s = 0; s < settings.Saves; ++s) {
                    const auto sent = Clock::now();
                    auto answer = client->Post("/save", headers, body, "text/json");
                    mine.push_back(Milliseconds(Clock::now() - sent));
                    // The backend reports its own errors with status 200 as well, so the body has
                    // to be searched. The text matches only JSON written without a space after the
                    // colon.
                    if (!answer || answer->status != 200 || answer->body.find("\"error\":false") == std::string::npos) ++failures;
                }
                // Each thread gathers its own latencies and takes the lock once at the end, so the
                // players do not wait for each other while measuring.
                std::lock_guard guard(lock);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            } catch (const std::exception&) {
                // An exception leaving a thread would end the process. A player that throws counts
                // as one failure, and its latencies are left out.
                ++failures;
            }
        });
    }
    for (auto& player : players) player.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%d players x %d saves of %zu bytes: %zu saves in %.2f s = %.0f saves/s, p50 %.2f ms, p99 %.2f ms, %d failed\n",
                settings.Players, settings.Saves, settings.StateBytes, latencies.size(), seconds,
                static_cast<double>(latencies.size()) / seconds, Percentile(latencies, 0.5), Percentile(latencies, 0.99),
                failures.load());
}

void BigSave(const Settings& settings) {
    auto saver = Connect(settings.Port);
    auto tester = Connect(settings.Port);
    const std::string saverSession = SignIn(*saver, "load-big-" + std::to_string(::getpid()));
    const std::string testerSession = SignIn(*tester, "load-test-" + std::to_string(::getpid()));
    const std::string body = SaveBody(StateText(settings.BigSaveBytes, 1));

    std::atomic<bool> saving = true;
    std::vector<double> during;
    std::thread testing([&] {
        const httplib::Headers headers = {{"Cookie", "session=" + testerSession}};
        // If the save ends before this thread first looks, no call is made and `during` stays
        // empty, which the printing below allows for.
        while (saving) {
            const auto sent = Clock::now();
            auto answer = tester->Post("/test", headers, "{}", "text/json");
            during.push_back(Milliseconds(Clock::now() - sent));  // each call began while the save was open
            if (!answer || answer->status != 200) std::printf("  /test failed during the big save\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto sent = Clock::now();
    auto answer = saver->Post("/save", {{"Cookie", "session=" + saverSession}}, body, "text/json");
    const double took = Milliseconds(Clock::now() - sent);
    saving = false;
    // `during` has no lock: it may be read only after this join.
    testing.join();
    // Status 0 means that no HTTP answer came at all.
    std::printf("big save: body %zu bytes, status %d, %.0f ms; /test meanwhile: %zu calls, p50 %.2f ms, max %.2f ms\n",
                body.size(), answer ? answer->status : 0, took, during.size(), Percentile(during, 0.5),
                during.empty() ? 0.0 : *std::max_element(during.begin(), during.end()));
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    try {
        settings = ParseArguments(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr,
                     "brindlemoor-backend-load: %s\nusage: brindlemoor-backend-load --port N [--players 50] [--saves 100] "
                     "[--state-bytes 32768] [--big-save-bytes 16000000]\n",
                     error.what());
        return 2;
    }
    try {
        // Failed saves are only counted and printed; exit code 1 comes from an exception, such as
        // a failed sign-in in BigSave.
        ManyPlayers(settings);
        if (settings.BigSaveBytes > 0) BigSave(settings);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoor-backend-load: %s\n", error.what());
        return 1;
    }
}
