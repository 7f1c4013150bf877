/*
 * Finishes what createObject makes and passes a null on; an object made from an element keeps even
 * an empty name here.
 */
#include "XmlAbleFactory.h"

#include "XmlAbleFactoryProduct.h"

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactory::create(const juce::XmlElement* element)
{
    auto product = createObject(element);
    if (product == nullptr)
        return nullptr;

    product->setFactory(this);
    if (element == nullptr && product->getName().isEmpty())
        product->setName(getName());
    return product;
}
