#pragma once

#include <JuceHeader.h>

#include "ParameterSource.h"
#include "SimpleNamableObject.h"

class Parameter;
class ZOLTHistory;

// An ordered, named list of parameters that owns them, unless emptied with clearQuick. Stored as an
// element "parameters" holding the compact form of each parameter, last to first.
class ParameterList : public juce::ChangeListener,
                      public ParameterSource,
                      public SimpleNamableObject
{
public:
    ParameterList() = default;
    ~ParameterList() override;

    // The list listens to its parameters but does nothing with their messages.
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    int getNumParameters() override { return parameters.size(); }
    Parameter* getParameter(int index) override { return parameters.getUnchecked(index); }

    // Takes ownership; an empty key means the parameter's title.
    void add(Parameter* parameter, const juce::String& key = {});
    // A negative index, or one beyond the end, appends.
    void insert(int index, Parameter* parameter, const juce::String& key = {});

    int size() const { return parameters.size(); }
    Parameter* getUnchecked(int index) const { return parameters.getUnchecked(index); }
    juce::String getParameterTitle(int index) const;
    juce::Array<Parameter*> getParameters() const;
    Parameter* getParameterForKey(const juce::String& key) const { return keyMap[key]; }
    const juce::StringArray& getKeys() const { return keys; }

    // Forgets every parameter without deleting it, for owners whose parameters are their own members.
    void clearQuick();

    void saveToParent(juce::XmlElement& parent, int mode);
    // Reads the child "parameters" named like the list (or the first without a name), else the parent
    // itself; with a history each parameter that finds its element is one undoable change.
    void loadFromParent(const juce::XmlElement& parent, int mode, ZOLTHistory* history);

private:
    void stopListening();

    juce::HashMap<juce::String, Parameter*> keyMap { 101 };
    juce::StringArray keys;
    juce::OwnedArray<Parameter> parameters;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ParameterList)
    JUCE_DECLARE_NON_COPYABLE(ParameterList)
};
