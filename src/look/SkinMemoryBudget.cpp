/*
 * Counts bytes against a limit in atomics, without allocating or freeing pixels itself. A grant
 * reserves through take and hands the same number back on release, which its destructor also
 * calls, so the bytes in use follow the grants that live.
 */
#include "SkinMemoryBudget.h"

void SkinMemoryBudget::beginLoad(const juce::String& newSkinName)
{
    skinName = newSkinName;
    refusals = 0;
}

juce::int64 SkinMemoryBudget::bytesFor(int width, int height, juce::Image::PixelFormat format)
{
    if (width <= 0 || height <= 0)
        return 0;
    const int perPixel = format == juce::Image::ARGB ? 4 : format == juce::Image::RGB ? 3 : 1;
    // The cast comes first so that the whole product is computed in 64 bits.
    return (juce::int64) width * height * perPixel;
}

bool SkinMemoryBudget::take(juce::int64 bytes, const juce::String& what)
{
    auto current = inUse.load();
    for (;;)
    {
        // Subtracting from the limit avoids the overflow that adding a huge request to the count
        // could cause; a request that fits exactly passes.
        if (bytes > limit - current)
        {
            // One line per budget (per skin load), not one per picture or mask.
            if (refusals.fetch_add(1) == 0)
                juce::Logger::writeToLog("skin \"" + skinName + "\": " + what + " of "
                                         + juce::String((double) bytes / (1024.0 * 1024.0), 1)
                                         + " MiB left out, the skin's pictures and masks would exceed "
                                         + juce::String(limit / (1024 * 1024))
                                         + " MiB; what fits is shown, further refusals are not logged");
            return false;
        }
        // A failed exchange reloads current, so the limit is checked again against what other
        // threads have taken.
        if (inUse.compare_exchange_weak(current, current + bytes))
            break;
    }
    const auto now = current + bytes;
    auto highest = peak.load();
    while (now > highest && ! peak.compare_exchange_weak(highest, now))
    {
    }
    return true;
}

void SkinMemoryBudget::giveBack(juce::int64 bytes)
{
    inUse.fetch_sub(bytes);
}

SkinMemoryBudget::Grant& SkinMemoryBudget::Grant::operator=(Grant&& other) noexcept
{
    if (this != &other)
    {
        release();
        budget = std::move(other.budget);
        bytes = other.bytes;
        other.bytes = 0;
    }
    return *this;
}

bool SkinMemoryBudget::Grant::acquire(const std::shared_ptr<SkinMemoryBudget>& newBudget, juce::int64 newBytes,
                                      const juce::String& what)
{
    // The old bytes go back first, so a replacement may use their room; a refusal leaves the grant
    // empty.
    release();
    if (newBudget == nullptr || ! newBudget->take(newBytes, what))
        return false;
    budget = newBudget;
    bytes = newBytes;
    return true;
}

void SkinMemoryBudget::Grant::release()
{
    if (budget != nullptr)
        budget->giveBack(bytes);
    budget.reset();
    bytes = 0;
}
