#pragma once

// Counts heap allocations made on this thread while a counter is alive. Built on the sanitizer
// allocator's hooks, so it only works in the sanitizer build; Available() says whether it does.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define BRINDLEMOOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)  // clang's spelling
#define BRINDLEMOOR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(BRINDLEMOOR_ADDRESS_SANITIZER)
// Exported by the AddressSanitizer runtime (declared here: not every compiler ships its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#define BRINDLEMOOR_COUNT_ALLOCATIONS 1
#else
#define BRINDLEMOOR_COUNT_ALLOCATIONS 0
#endif

namespace Platform::Rx::Testing {

class AllocationCounter final {
public:
    static constexpr bool Available() { return BRINDLEMOOR_COUNT_ALLOCATIONS != 0; }

    AllocationCounter() {
        InstallHooks();
        Count() = 0;
        Active() = true;
    }
    ~AllocationCounter() { Active() = false; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Allocations() const { return Count(); }

private:
    static std::size_t& Count() {
        static thread_local std::size_t count = 0;
        return count;
    }
    static bool& Active() {
        static thread_local bool active = false;
        return active;
    }
    static void InstallHooks() {
#if BRINDLEMOOR_COUNT_ALLOCATIONS
        static const bool installed = [] {
            __sanitizer_install_malloc_and_free_hooks(
                [](const volatile void*, std::size_t) {
                    if (Active()) ++Count();
                },
                [](const volatile void*) {});
            return true;
        }();
        (void)installed;
#endif
    }
};

}  // namespace Platform::Rx::Testing
