#pragma once

// TestData: the body of "test", an empty object.

#include <tuple>

#include "json/Fields.h"

namespace HttpNetwork {

struct TestData {};

}  // namespace HttpNetwork

template <>
struct Platform::Json::Fields<HttpNetwork::TestData> {
    static constexpr auto List = std::make_tuple();
};
