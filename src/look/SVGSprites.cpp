/*
 * Finds an icon's path by id, first in a map of paths already parsed, then in the sheet's tree,
 * and hands out copies. The two containers work as a pair: one owns the parsed paths, the other
 * only points at them.
 */
#include "SVGSprites.h"

SVGSprites::SVGSprites(const char* sheetText)
    : root(juce::XmlDocument::parse(juce::String::fromUTF8(sheetText)))
{
}

SVGSprites::~SVGSprites()
{
    // The map goes first, as its raw pointers lead into the paths deleted next.
    paths.clear();
    parsedPaths.clear(true);
    root.reset();
}

const juce::Path* SVGSprites::findPath(const juce::String& id)
{
    if (auto* cached = paths[id])
        return cached;

    // Only the first group holds icons; a miss is not remembered, so a later request searches again.
    auto* icons = root != nullptr ? root->getChildByName("g") : nullptr;
    if (icons == nullptr)
        return nullptr;

    for (auto* element : icons->getChildIterator())
    {
        if (element->hasAttribute("id") && element->getStringAttribute("id") == id)
        {
            // Growing the owning array moves only pointers, so paths cached earlier stay valid.
            auto* path = parsedPaths.add(new juce::Path(juce::Drawable::parseSVGPath(element->getStringAttribute("d"))));
            paths.set(id, path);
            return path;
        }
    }
    return nullptr;
}

juce::Path SVGSprites::getPath(const juce::String& id)
{
    if (auto* path = findPath(id))
        return *path;
    return {};
}

bool SVGSprites::hasIcon(const juce::String& id)
{
    return findPath(id) != nullptr;
}

std::unique_ptr<juce::DrawablePath> SVGSprites::createDrawable(const juce::String& id, int size, juce::Colour colour)
{
    if (id.isEmpty())
        return nullptr;

    auto path = getPath(id);
    if (! path.isEmpty())
    {
        const auto box = juce::Rectangle<float>(0.0f, 0.0f, (float) size, (float) size);
        // A 24 x 12 path at size 48 doubles to 48 x 24 and sits 12 below the top.
        path.applyTransform(path.getTransformToScaleToFit(box, true, juce::Justification::centred));
    }

    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath(path);
    drawable->setFill(colour);
    return drawable;
}
