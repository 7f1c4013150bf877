/*
 * Looks the icon up through the weak link at each call, so a deleted factory is noticed.
 */
#include "XmlAbleFactoryProduct.h"

#include "XmlAbleFactory.h"

juce::String XmlAbleFactoryProduct::getIconName()
{
    if (auto* f = factory.get())
        return f->getIconName();
    return "star";
}

void XmlAbleFactoryProduct::setFactory(XmlAbleFactory* newFactory)
{
    if (factory.get() != newFactory)
        factory = newFactory;
}
