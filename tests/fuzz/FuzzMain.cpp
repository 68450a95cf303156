// The libFuzzer entry of one target; BRINDLEMOOR_FUZZ_TARGET names it. A finding stops the run with
// abort() after printing what broke, so that libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <typeinfo>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::Target* const target = Fuzz::FindTarget(BRINDLEMOOR_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", BRINDLEMOOR_FUZZ_TARGET);
        std::abort();
    }
    try {
        target->Check(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Fuzz::Finding& finding) {
        std::fprintf(stderr, "\n== finding of %sFuzz: %s\n", BRINDLEMOOR_FUZZ_TARGET, finding.what());
        std::abort();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\n== %sFuzz: %s escaped the check: %s\n", BRINDLEMOOR_FUZZ_TARGET, typeid(error).name(),
                     error.what());
        std::abort();
    }
    return 0;
}
