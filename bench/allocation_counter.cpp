// The bench program's global operator new and delete: malloc and free, with a count.
#include "allocation_counter.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#include <unistd.h>
#define VANTOR_CAN_TRACE 1
#endif

namespace {

thread_local std::uint64_t allocations = 0;
thread_local bool tracing = false;

// Writes the allocation's call stack to stderr without allocating (bench/alloc_sites.py
// names and groups the frames).
void Trace(std::size_t size) {
#ifdef VANTOR_CAN_TRACE
    if (!tracing) return;
    tracing = false;  // backtrace may allocate once, on its first call
    void* frames[32];
    const int count = backtrace(frames, 32);
    char head[48];
    const int length = std::snprintf(head, sizeof head, "ALLOC %zu\n", size);
    if (write(STDERR_FILENO, head, static_cast<std::size_t>(length)) < 0) return;
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    if (write(STDERR_FILENO, "END\n", 4) < 0) return;
    tracing = true;
#else
    (void)size;
#endif
}

void* Allocate(std::size_t size) {
    ++allocations;
    Trace(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    Trace(size);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace vantor::bench {

std::uint64_t AllocationsSoFar() {
    return allocations;
}

void TraceAllocations(bool on) {
    tracing = on;
}

}  // namespace vantor::bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
