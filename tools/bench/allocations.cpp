/*
 * Replaces the global `new` to keep a tally for each thread, which callers compare before and
 * after.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t count = 0;

}  // namespace

void* operator new(size_t size) {
    ++count;
    // A null from `malloc(0)` would otherwise pass for a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int64_t quib::AllocationCount() {
    return count;
}
