#pragma once

#include <JuceHeader.h>

#include "NamableObject.h"
#include "XmlAble.h"

class XmlAbleFactory;

// Mix-in of objects that a factory makes: a weak link back to that factory.
class XmlAbleFactoryProduct : public virtual XmlAble, public virtual NamableObject
{
public:
    // The factory's icon; "star", the factories' default, when no factory made the object or it is gone.
    virtual juce::String getIconName();
    ~XmlAbleFactoryProduct() override = default;

    void setFactory(XmlAbleFactory* newFactory);
    XmlAbleFactory* getFactory() const { return factory.get(); }

private:
    juce::WeakReference<XmlAbleFactory> factory;
};
