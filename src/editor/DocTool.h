#pragma once

#include <JuceHeader.h>

// The help database, keyed by component identifier. It holds no entries yet, so every lookup is empty.
class DocTool : public juce::DeletedAtShutdown
{
public:
    DocTool() = default;
    ~DocTool() override;

    // The entry's title; empty when there is no entry.
    juce::String getTitle(const juce::String& key);

    JUCE_DECLARE_SINGLETON(DocTool, false)
};
