#pragma once

#include <QtGlobal>

namespace karvo::bench {

// Counts the memory allocations (malloc, calloc, realloc, the aligned kinds, and so operator
// new) of the whole process by thread role. Linking this file replaces the C library's
// allocation functions with counting ones that forward to it.
enum class AllocationRole { Other = 0, Window = 1, Reader = 2 };

// Tags the calling thread; untagged threads count as Other.
void setAllocationRole(AllocationRole role);
quint64 allocations(AllocationRole role);

}  // namespace karvo::bench
