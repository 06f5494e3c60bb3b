/*
 * Replaces the C library's allocation functions with versions that add one to a per-role atomic
 * counter and then forward to the __libc_ functions; free is forwarded without counting. Each
 * thread's role is a thread-local index into the three counters, set by setAllocationRole. Between
 * startAllocationTrace and stopAllocationTrace, sampled allocations on threads of the traced role
 * have their call stacks merged into a fixed static table under a spin lock, so tracing itself
 * needs no heap. printAllocationTrace sorts that table by hits and prints it.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}

namespace karvo::bench {

namespace {

// Indexed by the int value of AllocationRole, so Other, Window and Reader use slots 0, 1 and 2.
std::atomic<quint64> counts[3];
// Constant-initialised, so reading it needs no allocation, even in a new thread.
thread_local int role = 0;

// The trace: a fixed table of stacks, filled by the traced role's threads under a spin lock.
constexpr int kDepth = 20;
constexpr int kStacks = 4096;
struct Stack {
    void* frames[kDepth];
    int depth = 0;
    quint64 hits = 0;
};
Stack stacks[kStacks];
// Only grows, so entries below it stay valid; once it reaches kStacks, every new distinct stack is
// counted in dropped instead.
int stackCount = 0;
quint64 dropped = 0;
std::atomic<bool> tracing{false};
std::atomic_flag tableLock = ATOMIC_FLAG_INIT;
int tracedRole = 0;
int traceEvery = 1;
// A countdown kept per thread: with traceEvery 3, one of every three allocations of each thread of
// the traced role takes a stack.
thread_local int sinceLast = 0;
// Guards against re-entry: an allocation made inside takeStack would call count() again and spin
// forever on the tableLock this same thread holds.
thread_local bool insideTrace = false;

void takeStack() {
    insideTrace = true;  // backtrace() may allocate the first time; those are not traced
    void* frames[kDepth + 2];
    // The first two frames, the counter's own, are skipped: a full 22-frame result keeps 20, and a
    // 1-frame result keeps 0.
    const int depth = std::max(0, backtrace(frames, kDepth + 2) - 2);  // without the counter
    while (tableLock.test_and_set(std::memory_order_acquire)) {
    }
    Stack* found = nullptr;
    // Linear search for an identical stack; the depths must match too, so a stack is never merged
    // with a shorter prefix of itself.
    for (int i = 0; i < stackCount && !found; ++i)
        if (stacks[i].depth == depth &&
            std::memcmp(stacks[i].frames, frames + 2, sizeof(void*) * static_cast<size_t>(depth)) ==
                0)
            found = &stacks[i];
    if (!found && stackCount < kStacks) {
        found = &stacks[stackCount++];
        std::memcpy(found->frames, frames + 2, sizeof(void*) * static_cast<size_t>(depth));
        found->depth = depth;
    }
    if (found)
        ++found->hits;
    else
        ++dropped;
    tableLock.clear(std::memory_order_release);
    insideTrace = false;
}

inline void count() {
    counts[role].fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed) && role == tracedRole && !insideTrace &&
        ++sinceLast >= traceEvery) {
        sinceLast = 0;
        takeStack();
    }
}

}  // namespace

void setAllocationRole(AllocationRole newRole) {
    role = static_cast<int>(newRole);
}

quint64 allocations(AllocationRole which) {
    return counts[static_cast<int>(which)].load(std::memory_order_relaxed);
}

void startAllocationTrace(AllocationRole traced, int every) {
    void* warm[2];
    insideTrace = true;
    // Called before tracing is switched on, so the unwinder's first-call setup is never taken as a
    // traced stack.
    backtrace(warm, 2);  // loads the unwinder now
    insideTrace = false;
    tracedRole = static_cast<int>(traced);
    // Values below 1 become 1, so 0 or -5 trace every allocation.
    traceEvery = std::max(1, every);
    tracing.store(true);
}

void stopAllocationTrace() {
    tracing.store(false);
}

void printAllocationTrace(std::FILE* out, int count) {
    std::sort(stacks, stacks + stackCount,
              [](const Stack& a, const Stack& b) { return a.hits > b.hits; });
    // Dropped stacks are included, so percentages are of all stacks taken; the total is at least 1
    // whenever the loop prints, since each stored stack has at least one hit.
    quint64 total = dropped;
    for (int i = 0; i < stackCount; ++i)
        total += stacks[i].hits;
    std::fprintf(out, "allocation trace: %llu stacks taken, %d distinct, %llu dropped\n",
                 static_cast<unsigned long long>(total), stackCount,
                 static_cast<unsigned long long>(dropped));
    // backtrace_symbols_fd writes straight to the descriptor, so the stdio buffer is flushed first
    // to keep headers and stacks in order.
    std::fflush(out);
    for (int i = 0; i < std::min(count, stackCount); ++i) {
        std::fprintf(out, "--- %llu hits (%.1f %%)\n",
                     static_cast<unsigned long long>(stacks[i].hits),
                     100.0 * static_cast<double>(stacks[i].hits) / static_cast<double>(total));
        std::fflush(out);
        backtrace_symbols_fd(stacks[i].frames, stacks[i].depth, fileno(out));
    }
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
    // Frees are not counted; the counters hold allocations only.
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

// On failure *result is left unchanged and ENOMEM is returned rather than set in errno.
int posix_memalign(void** result, size_t alignment, size_t size) {
    count();
    void* memory = __libc_memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *result = memory;
    return 0;
}

}  // extern "C"
