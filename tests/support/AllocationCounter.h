#pragma once

// Counts the heap allocations made by the current thread while an AllocationCounter lives: every call
// of operator new, malloc, calloc, realloc, posix_memalign, aligned_alloc and memalign. Under a sanitizer
// the sanitizer's own allocation hook does the counting: AddressSanitizer's sees the same calls,
// ThreadSanitizer's only operator new, so the complete count is that of the plain and address builds.
// Counters on one thread nest; each sees the allocations made during its own life.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    long long getCount() const;

    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    long long start;
};
