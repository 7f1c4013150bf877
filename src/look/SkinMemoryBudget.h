#pragma once

#include <JuceHeader.h>

#include <atomic>
#include <memory>

// The memory one skin may take for its decoded pictures, its views' masks and its views' buffers together,
// so that no skin file, however large its pictures or areas, can exhaust the machine. A picture or mask over
// what is left is not made (it draws nothing); the first refusal of a load is written to the log once.
// Shared by the skin and the grants its pictures and views hold, so either may go first; usable from the
// loader thread and the message thread.
class SkinMemoryBudget
{
public:
    // Enough for any real skin: a 4K screen's worth of ARGB pixels is 32 MiB, and pictures keep their file
    // resolution at every scale.
    static constexpr juce::int64 defaultLimitBytes = (juce::int64) 1024 * 1024 * 1024;

    // Bytes held under the budget while the grant lives (or until it is released).
    class Grant
    {
    public:
        Grant() = default;
        ~Grant() { release(); }
        Grant(Grant&& other) noexcept { *this = std::move(other); }
        Grant& operator=(Grant&& other) noexcept;

        // Gives back what is held, then takes that many bytes from the budget; false (holding nothing) when
        // they do not fit or there is no budget.
        bool acquire(const std::shared_ptr<SkinMemoryBudget>& budget, juce::int64 bytes, const juce::String& what);
        void release();
        juce::int64 getBytes() const { return bytes; }

    private:
        std::shared_ptr<SkinMemoryBudget> budget;
        juce::int64 bytes = 0;

        JUCE_DECLARE_NON_COPYABLE(Grant)
    };

    explicit SkinMemoryBudget(juce::int64 limit = defaultLimitBytes) : limit(limit) {}

    // A new load of the skin of that name: its first refusal is logged again. Message thread, while the
    // loader is stopped.
    void beginLoad(const juce::String& newSkinName);

    // The bytes an image of that size and format takes (ARGB 4 per pixel, RGB 3, single channel 1).
    static juce::int64 bytesFor(int width, int height, juce::Image::PixelFormat format = juce::Image::ARGB);

    juce::int64 getLimit() const { return limit; }
    juce::int64 getBytesInUse() const { return inUse.load(); }
    // The most that was ever in use at once.
    juce::int64 getPeakBytes() const { return peak.load(); }
    int getRefusals() const { return refusals.load(); }

private:
    bool take(juce::int64 bytes, const juce::String& what);
    void giveBack(juce::int64 bytes);

    juce::String skinName;
    const juce::int64 limit;
    std::atomic<juce::int64> inUse { 0 }, peak { 0 };
    std::atomic<int> refusals { 0 };

    JUCE_DECLARE_NON_COPYABLE(SkinMemoryBudget)
};
