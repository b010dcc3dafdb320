#pragma once

#include <cstddef>

// Heap allocations made by the whole program so far. Linking this library replaces the global
// operator new with a counting one.
std::size_t AllocationCount();
