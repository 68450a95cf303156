#pragma once

namespace Platform::Rx {

// The value of a stream that only tells that something happened.
struct Unit final {
    bool operator==(const Unit&) const = default;
};

}  // namespace Platform::Rx
