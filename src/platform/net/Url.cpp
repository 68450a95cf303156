#include "net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace Platform::Net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// The part, or nothing when the URL has none.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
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

}  // namespace Platform::Net
