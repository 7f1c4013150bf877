#pragma once

#include <JuceHeader.h>

#include "IdObject.h"

class ZOLTHistory;

// Base of every stored object. An object writes itself as one child element of a parent, tagged with its
// prefix and class word in lower case, with "type" and "id" first, and reads itself back from the parent's
// first child with that tag. Each class that stores under a tag of its own declares the element operations
// with XMLABLE_CLASS_WORD, so that they call that class's own reader and writer, not the most-derived ones.
class XmlAble : public virtual IdObject
{
public:
    // Outside a load, getLoadMode answers this.
    static constexpr int noLoad = 7;
    // Load and save modes: the whole state, or a preset.
    static constexpr int wholeState = 0;
    static constexpr int presetMode = 1;

    explicit XmlAble(const juce::String& prefix = {}) : tagPrefix(prefix) {}
    ~XmlAble() override = default;

    virtual void saveToParent(juce::XmlElement& parent, int mode) = 0;
    virtual void loadFromParent(const juce::XmlElement& parent, int mode, ZOLTHistory* history) = 0;
    virtual std::unique_ptr<juce::XmlElement> createXml() = 0;
    virtual juce::String getTagName() = 0;
    virtual juce::XmlElement* findOwnElement(const juce::XmlElement& parent) = 0;
    virtual juce::String getTagPrefix() { return tagPrefix; }
    virtual juce::String getTypeName() = 0;
    virtual void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) = 0;
    virtual void writeToXml(juce::XmlElement& element, int mode) = 0;
    virtual int getLoadMode() { return loadMode; }

    void setTagPrefix(const juce::String& prefix) { tagPrefix = prefix; }

protected:
    // The shared steps of the element operations; the class word set passes its own tag, type and
    // reader or writer.
    std::unique_ptr<juce::XmlElement> makeElement(const juce::String& tagName, const juce::String& typeName);
    void appendElement(juce::XmlElement& parent, std::unique_ptr<juce::XmlElement> element,
                       const std::function<void(juce::XmlElement&)>& write);
    void loadElement(const juce::XmlElement* element, int mode, const std::function<void(const juce::XmlElement&)>& read);

private:
    int loadMode = noLoad;
    juce::String tagPrefix;

    JUCE_DECLARE_WEAK_REFERENCEABLE(XmlAble)
};

// The element operations of one class word. Use inside the class body; it leaves the access at public.
#define XMLABLE_CLASS_WORD(ClassName)                                                                          \
public:                                                                                                       \
    static inline const juce::String className { #ClassName };                                                \
    static juce::String getStaticTypeName() { return className.toLowerCase(); }                               \
    void saveToParent(juce::XmlElement& parent, int mode) override                                            \
    {                                                                                                         \
        appendElement(parent, ClassName::createXml(),                                                         \
                      [this, mode](juce::XmlElement& e) { ClassName::writeToXml(e, mode); });                 \
    }                                                                                                         \
    void loadFromParent(const juce::XmlElement& parent, int mode, ZOLTHistory* history) override              \
    {                                                                                                         \
        loadElement(ClassName::findOwnElement(parent), mode,                                                  \
                    [this, mode, history](const juce::XmlElement& e) { ClassName::readFromXml(e, mode, history); }); \
    }                                                                                                         \
    std::unique_ptr<juce::XmlElement> createXml() override { return makeElement(ClassName::getTagName(), getTypeName()); } \
    juce::String getTagName() override { return (getTagPrefix() + className).toLowerCase(); }                \
    juce::XmlElement* findOwnElement(const juce::XmlElement& parent) override                                 \
    {                                                                                                         \
        return parent.getChildByName(ClassName::getTagName());                                                \
    }                                                                                                         \
    juce::String getTypeName() override { return getStaticTypeName(); }
