/*
 * Owns aligned storage for frames, with a count in use and a capacity that resizing never lowers,
 * so sizes within the capacity do not allocate. Growth goes through reallocate, and moves exchange
 * the fields without copying frames.
 */
#include "StereoFrameBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

StereoFrameBuffer::StereoFrameBuffer(int numFrames)
{
    setSize(numFrames);
}

StereoFrameBuffer::~StereoFrameBuffer()
{
    std::free(data);
}

StereoFrameBuffer::StereoFrameBuffer(StereoFrameBuffer&& other) noexcept
{
    swapWith(other);
}

StereoFrameBuffer& StereoFrameBuffer::operator=(StereoFrameBuffer&& other) noexcept
{
    if (this != &other)
    {
        // Takes over other's storage; after the swap, gone holds this buffer's former storage and
        // frees it on leaving the block.
        StereoFrameBuffer gone(std::move(other));
        swapWith(gone);
    }
    return *this;
}

void StereoFrameBuffer::reallocate(int numFrames, bool keepContent)
{
    void* fresh = nullptr;
    // Allocates before freeing, so a failure leaves the old buffer intact. Frames beyond those
    // copied are uninitialised.
    if (posix_memalign(&fresh, alignof(StereoFrame), sizeof(StereoFrame) * (size_t) numFrames) != 0)
        throw std::bad_alloc();
    if (keepContent && data != nullptr)
        std::memcpy(fresh, data, sizeof(StereoFrame) * (size_t) std::min(std::max(count, 0), numFrames));
    std::free(data);
    data = static_cast<StereoFrame*>(fresh);
    capacity = numFrames;
}

// A negative size counts as 0, so that count never runs outside the storage.
void StereoFrameBuffer::setSize(int numFrames)
{
    numFrames = std::max(numFrames, 0);
    // Growth here drops the old frames, while a size within the capacity leaves them in place;
    // call clear when zeros are needed.
    if (capacity < numFrames)
        reallocate(numFrames, false);
    count = numFrames;
}

void StereoFrameBuffer::setSizeKeepingContent(int numFrames)
{
    numFrames = std::max(numFrames, 0);
    if (capacity < numFrames)
        reallocate(numFrames, true);
    count = numFrames;
}

void StereoFrameBuffer::reserve(int numFrames)
{
    if (capacity < numFrames)
        reallocate(numFrames, true);
}

void StereoFrameBuffer::clear() noexcept
{
    if (count > 0)
        std::memset(static_cast<void*>(data), 0, sizeof(StereoFrame) * (size_t) count);
}

void StereoFrameBuffer::swapWith(StereoFrameBuffer& other) noexcept
{
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
    std::swap(data, other.data);
}
