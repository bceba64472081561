#pragma once

#include <cstdint>

namespace quib {

/// How often this thread has called `new`.
int64_t AllocationCount();

}  // namespace quib
