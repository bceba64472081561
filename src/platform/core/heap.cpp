#include "platform/core/heap.h"

#include <malloc.h>

namespace quib {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMib = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 24 * kMib);
    mallopt(M_MMAP_THRESHOLD, kMib);
    mallopt(M_ARENA_MAX, 2);  // Or each worker keeps a heap of its own.
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace quib
