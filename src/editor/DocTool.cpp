#include "DocTool.h"

#include "Product.h"

JUCE_IMPLEMENT_SINGLETON(DocTool)

DocTool::~DocTool()
{
    clearSingletonInstance();
}

juce::String DocTool::getTitle(const juce::String&)
{
    return {};
}

void DocTool::setProduct(Product* newProduct)
{
    product = newProduct;
}

Product* DocTool::getProduct() const
{
    return product.get();
}
