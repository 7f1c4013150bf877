#pragma once

#include <JuceHeader.h>

#include <string>
#include <unordered_map>
#include <vector>

// The help database's keys in the order they were first added, each once, with a hashed index: adding and
// finding a key take time in its length, not in the number of keys, and so does finding which key a reference
// in a help text names. Keys are compared as UTF-8 bytes.
class HelpKeyIndex
{
public:
    HelpKeyIndex();

    // Adds the key unless it is there; true when it was added.
    bool add(const juce::String& key);
    // The key's position in the order, or -1.
    int indexOf(const juce::String& key) const;
    const juce::StringArray& getKeys() const { return keys; }
    int size() const { return keys.size(); }

    // Of the keys that the bytes begin with, the first in the order; -1 when none. Its length in bytes goes to
    // `length`.
    int findFirstPrefix(const char* text, size_t numBytes, size_t& length) const;

private:
    uint64_t step(uint64_t hash, unsigned char byte) const;
    uint64_t hashOf(const char* bytes, size_t numBytes) const;
    int find(const char* bytes, size_t numBytes, uint64_t hash) const;
    bool isKey(int index, const char* bytes, size_t numBytes) const;

    juce::StringArray keys;
    std::vector<std::string> utf8;
    // Polynomial hashes modulo a prime, with a base drawn at random, so that no file can choose keys that
    // collide; every hit is checked against the key's bytes.
    std::unordered_multimap<uint64_t, int> byHash;
    std::vector<bool> hasLength;
    uint64_t base;
};
