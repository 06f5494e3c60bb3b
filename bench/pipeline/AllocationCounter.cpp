#include "AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <atomic>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}

namespace karvo::bench {

namespace {

std::atomic<quint64> counts[3];
// Constant-initialised, so reading it needs no allocation, even in a new thread.
thread_local int role = 0;

inline void count() {
    counts[role].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void setAllocationRole(AllocationRole newRole) {
    role = static_cast<int>(newRole);
}

quint64 allocations(AllocationRole which) {
    return counts[static_cast<int>(which)].load(std::memory_order_relaxed);
}

}  // namespace karvo::bench

using karvo::bench::count;

extern "C" {

void* malloc(size_t size) {
    count();
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) {
    count();
    return __libc_calloc(n, size);
}

void* realloc(void* memory, size_t size) {
    count();
    return __libc_realloc(memory, size);
}

void free(void* memory) {
    __libc_free(memory);
}

void* memalign(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
    count();
    void* memory = __libc_memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *result = memory;
    return 0;
}

}  // extern "C"
