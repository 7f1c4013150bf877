/*
 * Draws the picture obtained once at construction; without a valid one the size stays zero.
 */
#include "Logo.h"

#include "Product.h"

Logo::Logo(Product& p) : product(&p), image(p.createLogo())
{
    if (image.isValid())
        setSize(image.getWidth(), image.getHeight());
}

void Logo::paint(juce::Graphics& g)
{
    if (image.isValid())
        g.drawImageAt(image, 0, 0);
}
