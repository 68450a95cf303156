/*
 * Entries come from the constructor or Set and are written into the caller's parameters on every
 * FillParams, which also counts the call.
 */
#pragma once

// FakeParamsFetcher: an IParamsFetcher that sets fixed common parameters, in the order given.

#include <string>
#include <utility>
#include <vector>

#include "Analytics/IParamsFetcher.h"

namespace CoreTests {

class FakeParamsFetcher final : public NewLogic::Analytics::IParamsFetcher {
public:
    FakeParamsFetcher() = default;
    explicit FakeParamsFetcher(std::vector<NewLogic::Analytics::EventParams::Entry> entries)
        : _entries(std::move(entries)) {}

    // Appends without looking for the key. Setting "a" to 1 and then to 2 keeps both entries, and
    // FillParams passes them on in that order.
    void Set(std::string key, NewLogic::Analytics::ParamValue value) {
        _entries.emplace_back(std::move(key), std::move(value));
    }

    void FillParams(NewLogic::Analytics::EventParams& evtParams) override {
        ++_calls;
        for (const auto& [key, value] : _entries) evtParams.Set(key, value);
    }

    int Calls() const { return _calls; }

private:
    std::vector<NewLogic::Analytics::EventParams::Entry> _entries;
    int _calls = 0;
};

}  // namespace CoreTests
