// Every input that ever made a fuzz target fail (tests/fuzz/regressions/<target>/<file>) is one test
// case here, run through the target's own check, so that every build checks them without clang.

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

namespace {

namespace fs = std::filesystem;

struct Regression {
    std::string Target;  // the folder's name
    fs::path File;
};

void PrintTo(const Regression& regression, std::ostream* out) { *out << regression.Target << "/" << regression.File.filename().string(); }

std::vector<Regression> Regressions() {
    std::vector<Regression> found;
    const fs::path root = BRINDLEMOOR_FUZZ_REGRESSIONS;
    if (!fs::is_directory(root)) return found;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.is_regular_file()) found.push_back({folder.path().filename().string(), file.path()});
        }
    }
    std::sort(found.begin(), found.end(), [](const Regression& a, const Regression& b) { return a.File < b.File; });
    return found;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzRegressionTest : public ::testing::TestWithParam<Regression> {};

TEST_P(FuzzRegressionTest, PassesItsTargetsCheck) {
    const Regression& regression = GetParam();
    // A folder that names no target would otherwise be skipped without a word.
    const Fuzz::Target* target = Fuzz::FindTarget(regression.Target);
    ASSERT_NE(target, nullptr) << "no fuzz target is named " << regression.Target;
    const auto input = ReadFile(regression.File);
    ASSERT_TRUE(input.has_value()) << "cannot read " << regression.File;
    try {
        target->Check(*input);
    } catch (const std::exception& error) {
        FAIL() << typeid(error).name() << ": " << error.what();
    }
}

std::string CaseName(const ::testing::TestParamInfo<Regression>& info) {
    std::string name = info.param.Target + "_" + info.param.File.filename().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressionTest, ::testing::ValuesIn(Regressions()), CaseName);

}  // namespace
