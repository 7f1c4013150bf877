/*
 * Keeps a running total for each thread that rises only while a counter lives on that thread; a
 * counter's result is the total now minus the total at its construction. Under a sanitizer a
 * registered hook raises the total. Otherwise replacements for the C allocation functions and
 * operator new count first, then forward to the C library's __libc_ functions. Frees are passed on
 * without being counted.
 */
#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace
{
// Plain thread-locals (initial-exec in the executable), safe to touch from inside malloc.
thread_local long long allocations = 0;
// A number rather than a flag, so that the end of an inner counter does not stop the counting for
// an outer one.
thread_local int activeCounters = 0;

inline void noteAllocation()
{
    if (activeCounters > 0)
        ++allocations;
}
} // namespace

AllocationCounter::AllocationCounter() : start(allocations)
{
    ++activeCounters;
}

AllocationCounter::~AllocationCounter()
{
    --activeCounters;
}

long long AllocationCounter::getCount() const
{
    // The total is never reset, so nested counters do not disturb each other: with an outer start
    // of 10 and an inner start of 12, a total of 15 gives 5 and 3.
    return allocations - start;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizer owns malloc and operator new; it calls this hook for every allocation it makes.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

namespace
{
void onSanitizerMalloc(const volatile void*, size_t) { noteAllocation(); }
void onSanitizerFree(const volatile void*) {}

const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onSanitizerMalloc, onSanitizerFree);
} // namespace

#else

// The C library's allocator under its own names, so that the replacements below can forward to it.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t size)
{
    noteAllocation();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    noteAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size)
{
    noteAllocation();
    return __libc_realloc(p, size);
}

void free(void* p)
{
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign(alignment, size);
}

// A call counts even when it is refused. An alignment of 24 is refused because 24 & 23 is 16, not
// 0; *result is written on success only.
int posix_memalign(void** result, size_t alignment, size_t size)
{
    noteAllocation();
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return 22; // EINVAL
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr)
        return 12; // ENOMEM
    *result = p;
    return 0;
}
}

namespace
{
// Calls the __libc_ functions directly, because going through the malloc above would count one new
// twice. The plain forms pass alignment 0, which takes the malloc branch. A size of 0 becomes 1,
// since a null answer to an empty request would otherwise be thrown as bad_alloc.
void* allocateOrThrow(std::size_t size, std::size_t alignment)
{
    noteAllocation();
    if (size == 0)
        size = 1;
    void* p = alignment <= alignof(std::max_align_t) ? __libc_malloc(size) : __libc_memalign(alignment, size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, (std::size_t) a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, (std::size_t) a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocateOrThrow(size, 0); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocateOrThrow(size, 0); } catch (...) { return nullptr; }
}
// Blocks from __libc_malloc and __libc_memalign both go back through __libc_free, so the delete
// forms can ignore size and alignment.
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }

#endif
