#pragma once

#include <JuceHeader.h>

class ModulationSource;
class ModulationTarget;
class ZOLTHistory;

// One link from a modulation source to a target. This program makes none: the interface says what a
// connection has to offer to the targets that would hold it.
class ModulationConnection
{
public:
    virtual ~ModulationConnection() = default;

    virtual ModulationSource* getSource() = 0;
    virtual int getIndex() = 0;
    virtual void setHighlighted(bool shouldBeHighlighted) = 0;
    virtual bool isHighlighted() = 0;
    virtual void setRestricted(bool shouldBeRestricted) = 0;
    // Adds the connection's own element to the target's "modulations" element.
    virtual void writeToParent(juce::XmlElement& parent, int mode) = 0;
    virtual void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) = 0;
    // The connection's row in a list of connections; the caller owns it.
    virtual std::unique_ptr<juce::Component> createListRowComponent() = 0;
};
