#pragma once

#include "StereoFrame.h"

// A counted array of stereo frames in 16-byte aligned storage that only ever grows.
// Growing does not keep the content (except through setSizeKeepingContent); shrinking keeps the storage,
// so blocks of constant or smaller size never allocate. Buffers are owned by one owner, never shared.
class StereoFrameBuffer
{
public:
    explicit StereoFrameBuffer(int numFrames = 0);
    ~StereoFrameBuffer();

    StereoFrameBuffer(const StereoFrameBuffer&) = delete;
    StereoFrameBuffer& operator=(const StereoFrameBuffer&) = delete;
    StereoFrameBuffer(StereoFrameBuffer&& other) noexcept;
    StereoFrameBuffer& operator=(StereoFrameBuffer&& other) noexcept;

    // count := numFrames; reallocates (content lost) only when the capacity is smaller.
    void setSize(int numFrames);
    // Like setSize, but a reallocation keeps the first min(count, numFrames) frames.
    void setSizeKeepingContent(int numFrames);
    // Makes room for numFrames frames without changing count; keeps the content. Done outside the
    // audio thread so that later setSize calls up to that size never allocate.
    void reserve(int numFrames);

    // Writes 0.0 into both lanes of the first count frames.
    void clear() noexcept;
    // Exchanges count, capacity and storage with other.
    void swapWith(StereoFrameBuffer& other) noexcept;

    int size() const noexcept { return count; }
    int getCapacity() const noexcept { return capacity; }
    StereoFrame* getData() noexcept { return data; }
    const StereoFrame* getData() const noexcept { return data; }

    StereoFrame& operator[](int i) noexcept { return data[i]; }
    const StereoFrame& operator[](int i) const noexcept { return data[i]; }

private:
    void reallocate(int numFrames, bool keepContent);

    int count = 0;
    int capacity = 0;
    StereoFrame* data = nullptr;
};
