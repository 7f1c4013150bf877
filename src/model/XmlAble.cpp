/*
 * Holds the steps shared by saving and loading: an element is created with its type, gets its id
 * and contents, and only then passes to the parent.
 */
#include "XmlAble.h"

std::unique_ptr<juce::XmlElement> XmlAble::makeElement(const juce::String& tagName, const juce::String& typeName)
{
    auto element = std::make_unique<juce::XmlElement>(tagName);
    element->setAttribute("type", typeName);
    return element;
}

void XmlAble::appendElement(juce::XmlElement& parent, std::unique_ptr<juce::XmlElement> element,
                            const std::function<void(juce::XmlElement&)>& write)
{
    element->setAttribute("id", getIdText());
    write(*element);
    parent.addChildElement(element.release());
}

void XmlAble::loadElement(const juce::XmlElement* element, int mode, const std::function<void(const juce::XmlElement&)>& read)
{
    loadMode = mode;
    if (element != nullptr)
    {
        // An element without an id falls back to the object's present one.
        setId(juce::Uuid(element->getStringAttribute("id", getIdText())));
        read(*element);
    }
    // Reset even when no element was found, so the mode holds only during a load.
    loadMode = noLoad;
}
