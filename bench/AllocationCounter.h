#pragma once

// Counts every heap allocation of a benchmark program: the replaced global allocation functions
// add one to `BenchAllocations::Count` and pass on to malloc and free. Include it from exactly one
// source file of the program (the replacements are ordinary, not inline, definitions). Not
// inlined: GCC would take malloc() and free() seen through operator new and delete for a mismatch.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace BenchAllocations {

inline std::atomic<long long> Count{0};

// The allocations made so far.
inline long long Made() { return Count.load(std::memory_order_relaxed); }

}  // namespace BenchAllocations

[[gnu::noinline]] void* operator new(std::size_t size) {
    BenchAllocations::Count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
