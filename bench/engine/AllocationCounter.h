#pragma once

#include <cstdint>

/// Counts the heap allocations of this program, so that a benchmark can show that a warm frame makes none.
namespace AllocationCounter {

uint64_t Count();

}  // namespace AllocationCounter
