#include "HelpKeyIndex.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint64_t modulus = (uint64_t(1) << 61) - 1;

uint64_t multiplyModulo(uint64_t a, uint64_t b)
{
    const auto product = (unsigned __int128) a * b;
    auto folded = (uint64_t) (product & modulus) + (uint64_t) (product >> 61);
    return folded >= modulus ? folded - modulus : folded;
}
} // namespace

HelpKeyIndex::HelpKeyIndex()
{
    auto& random = juce::Random::getSystemRandom();
    const auto drawn = ((uint64_t) (uint32_t) random.nextInt() << 32) | (uint32_t) random.nextInt();
    base = 256 + drawn % (modulus - 512);
}

uint64_t HelpKeyIndex::step(uint64_t hash, unsigned char byte) const
{
    // Bytes count from 1, so that no byte leaves the hash unchanged.
    const auto next = multiplyModulo(hash, base) + byte + 1;
    return next >= modulus ? next - modulus : next;
}

uint64_t HelpKeyIndex::hashOf(const char* bytes, size_t numBytes) const
{
    uint64_t hash = 0;
    for (size_t i = 0; i < numBytes; ++i)
        hash = step(hash, (unsigned char) bytes[i]);
    return hash;
}

bool HelpKeyIndex::isKey(int index, const char* bytes, size_t numBytes) const
{
    const auto& key = utf8[(size_t) index];
    return key.size() == numBytes && std::memcmp(key.data(), bytes, numBytes) == 0;
}

int HelpKeyIndex::find(const char* bytes, size_t numBytes, uint64_t hash) const
{
    const auto range = byHash.equal_range(hash);
    for (auto i = range.first; i != range.second; ++i)
        if (isKey(i->second, bytes, numBytes))
            return i->second;
    return -1;
}

int HelpKeyIndex::indexOf(const juce::String& key) const
{
    const auto* bytes = key.toRawUTF8();
    const auto numBytes = key.getNumBytesAsUTF8();
    return find(bytes, numBytes, hashOf(bytes, numBytes));
}

bool HelpKeyIndex::add(const juce::String& key)
{
    const auto* bytes = key.toRawUTF8();
    const auto numBytes = key.getNumBytesAsUTF8();
    const auto hash = hashOf(bytes, numBytes);
    if (find(bytes, numBytes, hash) >= 0)
        return false;
    byHash.emplace(hash, keys.size());
    keys.add(key);
    utf8.emplace_back(bytes, numBytes);
    if (hasLength.size() <= numBytes)
        hasLength.resize(numBytes + 1, false);
    hasLength[numBytes] = true;
    return true;
}

int HelpKeyIndex::findFirstPrefix(const char* text, size_t numBytes, size_t& length) const
{
    // One pass over the bytes, as far as the longest key reaches, gathers the keys whose hash matches a
    // beginning of the text; then the earliest of them is checked byte for byte (a hash that merely collides
    // gives way to the next), so a text's keys are compared once, whatever their number and nesting.
    std::vector<std::pair<int, size_t>> candidates;
    uint64_t hash = 0;
    const auto reach = std::min(numBytes, hasLength.empty() ? size_t(0) : hasLength.size() - 1);
    for (size_t n = 1; n <= reach; ++n)
    {
        hash = step(hash, (unsigned char) text[n - 1]);
        if (! hasLength[n])
            continue;
        const auto range = byHash.equal_range(hash);
        for (auto i = range.first; i != range.second; ++i)
            candidates.emplace_back(i->second, n);
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [index, n] : candidates)
        if (isKey(index, text, n))
        {
            length = n;
            return index;
        }
    return -1;
}
