/*
 * Checks the exact count for a known series of allocations, then a count of zero for plain
 * arithmetic, with one counter around both blocks to show that nesting works.
 */
#include "AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// Keeps the compiler from dropping allocations whose results are never used.
void* volatile sink = nullptr;
} // namespace

TEST(AllocationCounter, SeesNewAndTheCAllocators)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer's allocation hook sees operator new only";
#endif
    AllocationCounter outer;
    {
        AllocationCounter counter;
        auto p = std::make_unique<int>(3);
        sink = p.get();
        void* m = std::malloc(16);
        sink = m;
        void* a = nullptr;
        ASSERT_EQ(posix_memalign(&a, 64, 128), 0);
        sink = a;
        m = std::realloc(m, 4096);
        sink = m;
        std::free(m);
        std::free(a);
        // One each for make_unique, malloc, posix_memalign and realloc; the two frees add nothing.
        EXPECT_EQ(counter.getCount(), 4);
    }
    {
        AllocationCounter counter;
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += i;
        EXPECT_EQ(sum, 45);
        EXPECT_EQ(counter.getCount(), 0);
    }
    // The outer counter spans both blocks, so it sees 4 + 0.
    EXPECT_EQ(outer.getCount(), 4);
}
