#pragma once

#include <JuceHeader.h>

#include "NamableObject.h"

// A stored state of the product: an XML element with a type, a version, a name and the product's content,
// optionally tied to the file it came from or was saved to.
class Preset : public NamableObject, public juce::XmlElement, public virtual NamedObject
{
public:
    Preset(const juce::String& type, double version);
    explicit Preset(const juce::File& file);
    explicit Preset(const juce::XmlElement& element);
    Preset(const Preset& other);
    ~Preset() override;

    void setName(const juce::String& newName) override;
    juce::String getName() override;
    virtual bool isEquivalentTo(const Preset& other) const;
    virtual bool isDifferentFrom(const Preset& other) const { return ! isEquivalentTo(other); }

    void setFile(const juce::File& newFile) { file = newFile; }
    const juce::File& getFile() const { return file; }
    const juce::String& getType() const { return type; }

    // Writes the preset as a UTF-8 file with lines wrapped at 60 characters; answers whether it was written
    // whole (a failed write leaves the file as it was).
    bool writeToFile(const juce::File& destination) const;

private:
    void loadFromFile();

    juce::File file;
    juce::String type;

    JUCE_DECLARE_WEAK_REFERENCEABLE(Preset)
};

// Whether two elements hold the same state: attribute values that look like numbers are compared to 1e-9,
// "id" and "refid" are ignored, children are compared by position.
bool xmlElementsAreEquivalent(const juce::XmlElement& a, const juce::XmlElement& b);
