#include "ParameterList.h"

#include "Parameter.h"

ParameterList::~ParameterList()
{
    stopListening();
    // Last to first, as they were added.
    for (int i = parameters.size(); --i >= 0;)
        parameters.remove(i, true);
    keys.clear();
    keyMap.clear();
}

void ParameterList::stopListening()
{
    for (auto* p : parameters)
        p->removeChangeListener(this);
}

void ParameterList::add(Parameter* parameter, const juce::String& key)
{
    insert(-1, parameter, key);
}

void ParameterList::insert(int index, Parameter* parameter, const juce::String& key)
{
    if (parameter == nullptr)
        return;

    if (index < 0 || index > parameters.size())
        index = parameters.size();

    const auto k = key.isNotEmpty() ? key : parameter->getTitle();
    parameters.insert(index, parameter);
    keys.insert(index, k);
    keyMap.set(k, parameter);
    parameter->addChangeListener(this);
    sendChangeMessage();
}

juce::String ParameterList::getParameterTitle(int index) const
{
    return parameters.getUnchecked(index)->getTitle();
}

juce::Array<Parameter*> ParameterList::getParameters() const
{
    juce::Array<Parameter*> copy;
    for (auto* p : parameters)
        copy.add(p);
    return copy;
}

void ParameterList::clearQuick()
{
    stopListening();
    parameters.clearQuick(false);
}

void ParameterList::saveToParent(juce::XmlElement& parent, int mode)
{
    auto* element = parent.createNewChildElement("parameters");
    element->setAttribute("name", getName());
    for (int i = parameters.size(); --i >= 0;)
        parameters.getUnchecked(i)->writeCompactXml(*element, mode, {});
}

void ParameterList::loadFromParent(const juce::XmlElement& parent, int mode, ZOLTHistory* history)
{
    const juce::XmlElement* source = &parent;
    for (auto* child : parent.getChildWithTagNameIterator("parameters"))
        if (! child->hasAttribute("name") || child->getStringAttribute("name") == getName())
        {
            source = child;
            break;
        }

    for (int i = parameters.size(); --i >= 0;)
        parameters.getUnchecked(i)->readCompactXml(*source, mode, history, {});
}
