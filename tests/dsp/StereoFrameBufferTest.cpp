/*
 * Separates the frame count from the allocated capacity and checks which calls keep storage and
 * content. setSize reallocates when the count exceeds the capacity, while reserve and
 * setSizeKeepingContent carry the old frames over. Raw pointers are compared to tell reuse from
 * reallocation.
 */
#include "StereoFrameBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(StereoFrameBuffer, ConstructionSizesTheStorage)
{
    StereoFrameBuffer empty(0);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.getCapacity(), 0);
    EXPECT_EQ(empty.getData(), nullptr);

    StereoFrameBuffer some(7);
    EXPECT_EQ(some.size(), 7);
    EXPECT_EQ(some.getCapacity(), 7);
    // A frame is two doubles, 16 bytes, and aligned SSE2 loads and stores fault on other
    // addresses.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(some.getData()) % 16, 0u);
}

TEST(StereoFrameBuffer, ShrinkingKeepsStorageAndGrowingReallocates)
{
    StereoFrameBuffer b(16);
    for (int i = 0; i < 16; ++i)
        b[i] = StereoFrame((double) i);
    StereoFrame* before = b.getData();

    b.setSize(4);
    EXPECT_EQ(b.size(), 4);
    EXPECT_EQ(b.getCapacity(), 16);
    EXPECT_EQ(b.getData(), before);
    EXPECT_EQ(b[3].lane0(), 3.0);

    b.setSize(16);
    EXPECT_EQ(b.getData(), before);

    b.setSize(64);
    EXPECT_EQ(b.size(), 64);
    EXPECT_EQ(b.getCapacity(), 64);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.getData()) % 16, 0u);

    // A negative count acts as 0 and, like any shrink, keeps the storage.
    b.setSize(-3);
    EXPECT_EQ(b.size(), 0);
    EXPECT_EQ(b.getCapacity(), 64);
}

TEST(StereoFrameBuffer, ReserveAndKeepingGrowthPreserveContent)
{
    StereoFrameBuffer b(3);
    for (int i = 0; i < 3; ++i)
        b[i] = StereoFrame::fromLanes(i, -i);
    b.reserve(100);
    EXPECT_EQ(b.size(), 3);
    EXPECT_EQ(b.getCapacity(), 100);
    EXPECT_EQ(b[2].lane1(), -2.0);

    b.setSizeKeepingContent(200);
    EXPECT_EQ(b.size(), 200);
    EXPECT_EQ(b[1].lane0(), 1.0);
    EXPECT_EQ(b[2].lane1(), -2.0);
}

TEST(StereoFrameBuffer, ClearAndExchange)
{
    StereoFrameBuffer a(4), b(2);
    for (int i = 0; i < 4; ++i)
        a[i] = StereoFrame(1.0);
    a.setSize(3);
    a.clear();
    // Growing back within the capacity of 4 brings the old fourth frame into view again.
    a.setSize(4);
    EXPECT_EQ(a[2].lane1(), 0.0);
    EXPECT_EQ(a[3].lane1(), 1.0); // only the first count frames are cleared

    StereoFrame* aData = a.getData();
    StereoFrame* bData = b.getData();
    a.swapWith(b);
    EXPECT_EQ(a.size(), 2);
    EXPECT_EQ(a.getData(), bData);
    EXPECT_EQ(b.size(), 4);
    EXPECT_EQ(b.getData(), aData);

    StereoFrameBuffer moved(std::move(b));
    EXPECT_EQ(moved.getData(), aData);
    // The source gives up its pointer, so only one buffer owns the storage.
    EXPECT_EQ(b.getData(), nullptr);
}
