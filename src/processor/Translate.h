#pragma once

#include <JuceHeader.h>

#include "BoundedJson.h"

// The process-wide table of help texts: sections of keys with text values, read from a JSON file
// so the texts can be edited or translated without rebuilding. Texts may hold placeholders
// written as a name between two "$" signs.
class Translate : public juce::DeletedAtShutdown
{
public:
    using Placeholders = juce::HashMap<juce::String, juce::String>;

    Translate() = default;
    ~Translate() override;

    JUCE_DECLARE_SINGLETON(Translate, false)

    // Arrays and objects nested deeper than this make the file invalid (the table nests two levels).
    static constexpr int maximumNesting = BoundedJson::maximumNesting;

    // Replaces the whole table; a missing or unreadable file leaves it empty.
    void loadFromFile(const juce::File& file);

    // The text under section and key (section "shared" when empty), placeholders filled in;
    // a missing text reads "!! section.key !!" with the section as given.
    juce::String getText(const juce::String& section, const juce::String& key) const;
    juce::String getText(const juce::String& section, const juce::String& key,
                         const Placeholders& placeholders) const;

    // The same lookup, but a missing text gives the empty string.
    juce::String getPlainText(const juce::String& section, const juce::String& key) const;
    juce::String getPlainText(const juce::String& section, const juce::String& key,
                              const Placeholders& placeholders) const;

    // The product's web-site address ("shared", "11").
    juce::URL getWebsiteUrl() const;

private:
    juce::String lookUp(const juce::String& section, const juce::String& key) const;
    static juce::String fillIn(juce::String text, const Placeholders& placeholders);

    juce::var table;

    JUCE_DECLARE_NON_COPYABLE(Translate)
};
