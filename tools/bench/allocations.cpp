// Replaces the global operator new with one that counts.

#include <cstdint>
#include <cstdlib>
#include <new>

#include "bench.h"

namespace {

// One count for each thread, so no lock is needed; the difference of two readings measures the
// work between.
thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t bench::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, so one is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
