#pragma once

#include <JuceHeader.h>

#include "NamedObject.h"

class XmlAbleFactoryProduct;

// A named factory of stored objects, made on demand from a stored element or from a menu.
class XmlAbleFactory : public virtual NamedObject
{
public:
    ~XmlAbleFactory() override = default;

    // Whether this factory makes the object stored in the element.
    virtual bool canCreate(const juce::XmlElement& element) = 0;
    virtual bool isAvailable(bool /*restricted*/) { return true; }
    // A new object, from the element or (given null) a fresh one; the caller owns it.
    virtual std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement* element) = 0;
    // createObject, then links the object to this factory; a fresh object without a name takes the
    // factory's. The element is not read into the object here.
    virtual std::unique_ptr<XmlAbleFactoryProduct> create(const juce::XmlElement* element);
    virtual juce::String getIconName() { return "star"; }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(XmlAbleFactory)
};

// The factory of one stored class: it recognises the class's elements by their tag, ignoring case.
template <typename ObjectClass>
class XmlAbleFactoryT : public XmlAbleFactory
{
public:
    bool canCreate(const juce::XmlElement& element) override
    {
        return element.getTagName().equalsIgnoreCase(ObjectClass::getStaticTypeName());
    }
};
