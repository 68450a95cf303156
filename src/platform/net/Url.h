#pragma once

// An address as libcurl's own URL parser (curl_url) reads it, so that what the game accepts is
// what the transport can use: a text curl refuses (a port that is not a number or past 65535, a
// bad percent escape in the host, an unclosed IPv6 bracket, a NUL byte, ...) has no parts.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

struct UrlParts {
    std::string Scheme;  // lower case
    std::string Host;
    bool HasUserInfo = false;
    bool HasQuery = false;
    bool HasFragment = false;
};

// The parts of an absolute URL of a scheme libcurl knows; nothing when curl refuses it.
std::optional<UrlParts> ParseUrl(std::string_view text);

// The parts of a web address the game may hand on (to the backend client, to the browser): an
// absolute http or https address without blanks, control bytes or user info, whose host is the
// one written after "://" (curl reads "https:///x" as the host "x"). Nothing for anything else.
std::optional<UrlParts> ParseWebAddress(std::string_view text);

}  // namespace Platform::Net
