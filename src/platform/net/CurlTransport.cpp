/*
 * Runs HTTP POST exchanges as libcurl easy handles attached to one multi handle. Start builds a
 * Transfer and attaches it, Perform moves the attached ones on and turns those that ended into
 * FinishedExchange values, and Remove releases each one's resources. The map owns the Transfers,
 * while libcurl keeps raw pointers into them, so a handle must be cleaned up before its Transfer
 * goes. The cookie share has no lock callbacks, so one transport belongs to one thread.
 */
#include "net/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <utility>

#include "errors/Error.h"

namespace Platform::Net {

// libcurl holds the address of this object and of its error buffer, so it lives on the heap, where
// a rehash of the map cannot move it.
struct CurlTransport::Transfer {
    RequestId Id = 0;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    HttpRequest Request;  // the body must stay put while libcurl sends it
    std::string Answer;
    std::size_t MaxAnswerBytes = 0;
    bool TooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }
CURLSH* Share(void* handle) { return static_cast<CURLSH*>(handle); }

// The result is kept, so after a failed first attempt each later constructor throws too instead of
// trying again.
void GlobalInit() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK) throw Error("libcurl could not be initialised");
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlTransport::Transfer*>(user);
    const std::size_t bytes = size * count;
    // Answer never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
    // might. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 is refused.
    if (bytes > transfer.MaxAnswerBytes - transfer.Answer.size()) {
        transfer.TooLarge = true;
        return 0;  // ends the exchange with a write error
    }
    transfer.Answer.append(data, bytes);
    return bytes;
}

void Check(CURLcode code) {
    if (code != CURLE_OK) throw Error(std::string("libcurl refused an option: ") + curl_easy_strerror(code));
}

}  // namespace

CurlTransport::CurlTransport(CurlTransportOptions options) : _options(options) {
    GlobalInit();
    _multi = curl_multi_init();
    _share = curl_share_init();
    if (!_multi || !_share || curl_share_setopt(Share(_share), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) != CURLSHE_OK) {
        // A constructor that throws gets no destructor call, so whichever handle was made is
        // released here.
        if (_share) curl_share_cleanup(Share(_share));
        if (_multi) curl_multi_cleanup(Multi(_multi));
        throw Error("libcurl could not be set up");
    }
}

// Easy handles go first, because the multi handle and the share must have no users left when they
// are cleaned up.
CurlTransport::~CurlTransport() {
    for (auto& entry : _transfers) {
        Transfer& transfer = *entry.second;
        curl_multi_remove_handle(Multi(_multi), transfer.Easy);
        curl_easy_cleanup(transfer.Easy);
        curl_slist_free_all(transfer.Headers);
    }
    _transfers.clear();
    curl_multi_cleanup(Multi(_multi));
    curl_share_cleanup(Share(_share));
}

// Expects an id that is not in the map. The map takes the transfer only after libcurl has accepted
// it, so a throw leaves Running() unchanged.
void CurlTransport::Start(RequestId id, HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Id = id;
    transfer->Request = std::move(request);
    transfer->MaxAnswerBytes = _options.MaxAnswerBytes;
    CURL* easy = curl_easy_init();
    if (!easy) throw Error("libcurl could not make a transfer");
    transfer->Easy = easy;
    // Captures by reference, so it frees the header list as far as it has grown when the failure
    // comes.
    auto cleanup = [&] {
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->Headers);
    };
    try {
        for (const auto& [name, value] : transfer->Request.Headers) {
            std::string line = name;
            line += ": ";
            line += value;
            curl_slist* grown = curl_slist_append(transfer->Headers, line.c_str());
            // A failed append returns null and leaves the old list intact; storing that null would
            // lose the list.
            if (!grown) throw Error("libcurl could not add a header");
            transfer->Headers = grown;
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        curl_slist* grown = curl_slist_append(transfer->Headers, "Expect:");
        if (!grown) throw Error("libcurl could not add a header");
        transfer->Headers = grown;

        const HttpRequest& sent = transfer->Request;
        Check(curl_easy_setopt(easy, CURLOPT_URL, sent.Url.c_str()));
        Check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
        // A 302, for example, comes back as an ordinary answer with that status.
        Check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
        Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        // Keeps libcurl from using signals for time-outs, which do not mix with threads.
        Check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        Check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_options.ConnectTimeout.count())));
        Check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_options.Timeout.count())));
        // Refuses early when the announced length is too big; Collect counts the decoded bytes
        // that really arrive.
        Check(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.MaxAnswerBytes)));
        Check(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
        Check(curl_easy_setopt(easy, CURLOPT_SHARE, Share(_share)));
        Check(curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""));  // cookie engine on, nothing read from disk
        Check(curl_easy_setopt(easy, CURLOPT_POST, 1L));
        // libcurl keeps this pointer without copying. The explicit size below lets the body
        // contain zero bytes.
        Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.Body.data()));
        Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.Body.size())));
        Check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers));
        Check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect));
        Check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
        Check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorText));
        // Lets Perform get from a finished easy handle back to its Transfer.
        Check(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
        if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) throw Error("libcurl could not start a transfer");
    } catch (...) {
        cleanup();
        throw;
    }
    _transfers.emplace(id, std::move(transfer));
}

// Destroys the Transfer, so the caller's reference is dead afterwards. The header list and body
// outlive the easy handle that points at them.
void CurlTransport::Remove(Transfer& transfer) {
    curl_multi_remove_handle(Multi(_multi), transfer.Easy);
    curl_easy_cleanup(transfer.Easy);
    curl_slist_free_all(transfer.Headers);
    _transfers.erase(transfer.Id);
}

void CurlTransport::Cancel(RequestId id) {
    auto found = _transfers.find(id);
    if (found != _transfers.end()) Remove(*found->second);
}

void CurlTransport::Perform(std::vector<FinishedExchange>& finished) {
    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        FinishedExchange done;
        done.Id = transfer->Id;
        // Copied now because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        // Read for failures too: it stays 0 if no response arrived, but an exchange cut off in the
        // body can carry 200 beside its Error.
        curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &done.Response.Status);
        // Tested first, since Collect's refusal surfaces only as a general write error.
        if (transfer->TooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            done.Response.Error = "The answer is larger than the limit";
        } else if (result != CURLE_OK) {
            // libcurl may leave the buffer empty, so the code's general text stands in.
            done.Response.Error = transfer->ErrorText[0] != '\0' ? transfer->ErrorText : curl_easy_strerror(result);
        } else {
            done.Response.Body = std::move(transfer->Answer);
        }
        Remove(*transfer);
        finished.push_back(std::move(done));
    }
}

// Sleeps until there is socket activity or the time is up, and reports nothing itself: a Perform
// must follow.
void CurlTransport::Wait(std::chrono::milliseconds timeout) {
    curl_multi_poll(Multi(_multi), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

}  // namespace Platform::Net
