/*
 * Reads an answer body as JSON and passes on only an object.
 */
#include "HttpNetwork/Request.h"

#include <cstddef>

namespace HttpNetwork::Detail {

std::optional<Platform::Json::Document> ParseAnswer(std::string_view body) {
    Platform::Json::ReadOptions limits;
    limits.MaxTextBytes = std::size_t{64} << 20;
    // One string may fill nearly the whole body, so both limits match.
    limits.MaxStringBytes = limits.MaxTextBytes;
    Platform::Json::Document document = Platform::Json::Parse(body, limits);
    if (!document.is_object()) return std::nullopt;
    return document;
}

}  // namespace HttpNetwork::Detail
