#pragma once

#include <JuceHeader.h>

class ListItem;

// Makes a list item from a stored element, or a fresh one from null.
class ListItemFactory
{
public:
    virtual ~ListItemFactory() = default;
    virtual std::unique_ptr<ListItem> createListItem(const juce::XmlElement* element) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ListItemFactory)
};
