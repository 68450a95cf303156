/*
 * Reads addresses with libcurl's URL parser and decides which of them may be handed on.
 * ParseWebAddress checks the raw bytes first, lets ParseUrl split the text, then compares the
 * parsed host with the text as written, because the parser is more lenient than the rule kept
 * here. Refusal at any step is nullopt.
 */
#include "net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Platform::Net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// The part, or nothing when the URL has none.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    // A part the URL lacks comes back as an error code. The string curl hands out is its own
    // allocation, so it is copied and returned through curl_free.
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view text) {
    // curl reads a C string: a NUL byte would cut the text short.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt;
    const std::string copy(text);
    // With no flags set curl guesses no scheme, so "example.com/a" is refused rather than read as
    // http.
    if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto scheme = Part(url.get(), CURLUPART_SCHEME);
    auto host = Part(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    UrlParts parts;
    parts.Scheme = std::move(*scheme);
    parts.Host = std::move(*host);
    parts.HasUserInfo = Part(url.get(), CURLUPART_USER) || Part(url.get(), CURLUPART_PASSWORD) ||
                        Part(url.get(), CURLUPART_OPTIONS);
    parts.HasQuery = Part(url.get(), CURLUPART_QUERY).has_value();
    parts.HasFragment = Part(url.get(), CURLUPART_FRAGMENT).has_value();
    return parts;
}

std::optional<UrlParts> ParseWebAddress(std::string_view text) {
    // The cast matters where char is signed: byte 0xC3 would be -61 and fail the test, but as 195
    // it passes.
    const bool clean = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    if (!clean) return std::nullopt;
    auto url = ParseUrl(text);
    if (!url || (url->Scheme != "http" && url->Scheme != "https")) return std::nullopt;
    if (url->HasUserInfo || url->Host.empty()) return std::nullopt;
    const std::string_view written = text.substr(url->Scheme.size() + 3);
    const bool sameHost = written.size() >= url->Host.size() &&
                          std::equal(url->Host.begin(), url->Host.end(), written.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
    if (!sameHost) return std::nullopt;
    return url;
}

}  // namespace Platform::Net
