#pragma once

#include <QtGlobal>
#include <cstdio>

namespace karvo::bench {

// Counts the memory allocations (malloc, calloc, realloc, the aligned kinds, and so operator
// new) of the whole process by thread role. Linking this file replaces the C library's
// allocation functions with counting ones that forward to it.
enum class AllocationRole { Other = 0, Window = 1, Reader = 2 };

// Tags the calling thread; untagged threads count as Other.
void setAllocationRole(AllocationRole role);
quint64 allocations(AllocationRole role);

// Where the allocations come from: while tracing, every `every`-th allocation of a thread of
// the given role has its call stack taken; stacks that are alike are counted together. Nothing
// is allocated for it (a fixed table); stacks beyond its size are counted as dropped.
void startAllocationTrace(AllocationRole role, int every);
void stopAllocationTrace();
// The most frequent stacks, most frequent first, symbolised by the C library (addresses of
// the program itself can be resolved with addr2line).
void printAllocationTrace(std::FILE* out, int stacks);

}  // namespace karvo::bench
