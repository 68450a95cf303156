#pragma once

// The replay of the inputs that ever made a fuzz target fail (tests/fuzz/regressions/<target>/<file>),
// each one test case run through its target's own check, so that every build checks them without
// clang.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "FuzzChecks.h"

namespace Fuzz::Replay {

namespace fs = std::filesystem;

struct Regression {
    std::string Target;  // the folder's name
    fs::path File;
};

inline void PrintTo(const Regression& regression, std::ostream* out) { *out << regression.Target << "/" << regression.File.filename().string(); }

// The regressions of the folders whose target name passes `replayedHere`.
template <typename Filter>
std::vector<Regression> Regressions(Filter replayedHere) {
    std::vector<Regression> found;
    const fs::path root = BRINDLEMOOR_FUZZ_REGRESSIONS;
    if (!fs::is_directory(root)) return found;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory() || !replayedHere(folder.path().filename().string())) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.is_regular_file()) found.push_back({folder.path().filename().string(), file.path()});
        }
    }
    std::sort(found.begin(), found.end(), [](const Regression& a, const Regression& b) { return a.File < b.File; });
    return found;
}

inline std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Run(const Regression& regression) {
    // A folder that names no target would otherwise be skipped without a word.
    const Target* target = FindTarget(regression.Target);
    ASSERT_NE(target, nullptr) << "no fuzz target is named " << regression.Target;
    const auto input = ReadFile(regression.File);
    ASSERT_TRUE(input.has_value()) << "cannot read " << regression.File;
    try {
        target->Check(*input);
    } catch (const std::exception& error) {
        FAIL() << typeid(error).name() << ": " << error.what();
    }
}

inline std::string CaseName(const ::testing::TestParamInfo<Regression>& info) {
    std::string name = info.param.Target + "_" + info.param.File.filename().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

}  // namespace Fuzz::Replay
