/*
 * Holds a stored state as an XML element, fills it from a file, writes it back and decides whether
 * two states are the same. The comparison starts in isEquivalentTo(), which drops the names from
 * two copies, and goes on as a recursive walk over attributes and children. The walk stops at the
 * first difference and treats numbers apart from text, so that rounding noise does not count as a
 * change.
 */
#include "Preset.h"

#include "CheckedFileWriter.h"
#include "NumberText.h"
#include "StoredXml.h"

namespace
{
// Judges by characters only: "-0.5" passes as a number, while "1e-5" contains a letter and is
// compared as text.
bool looksNumeric(const juce::String& value)
{
    for (auto p = value.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (! (juce::CharacterFunctions::isDigit(c) || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return true;
}

// Numbers are equal when they agree to 1e-9. Rounded in 64 bits where that fits, so that large values are
// not folded onto each other modulo 2^32; beyond that the doubles are compared as they are.
bool numbersAreEquivalent(double a, double b)
{
    const double sa = a * 1.0e9, sb = b * 1.0e9;
    // Just below 2^63, about 9.22e18, so llround() cannot overflow. Values up to about 9e9 take
    // this path: 0.5 and 0.5000000001 both end as 500000000 and are equal.
    const double limit = 9.0e18;
    if (std::isfinite(sa) && std::isfinite(sb) && std::abs(sa) < limit && std::abs(sb) < limit)
        return std::llround(sa) == std::llround(sb);
    return a == b || (std::isnan(a) && std::isnan(b));
}
}

Preset::Preset(const juce::String& t, double version) : juce::XmlElement("preset"), type(t)
{
    setAttribute("type", t);
    setAttribute("version", version);
}

// When the file cannot be parsed, the tag stays "tmp" and the type empty, which lets a list refuse
// the result as none of its presets.
Preset::Preset(const juce::File& f) : juce::XmlElement("tmp"), file(f)
{
    loadFromFile();
}

Preset::Preset(const juce::XmlElement& element) : juce::XmlElement(element) {}

// Copies the element alone; file and type start out empty in the copy.
Preset::Preset(const Preset& other) : juce::XmlElement(other) {}

Preset::~Preset()
{
    masterReference.clear();
}

void Preset::loadFromFile()
{
    if (auto root = StoredXml::parseFile(file))
    {
        type = root->getStringAttribute("type");
        juce::XmlElement::operator=(*root);
    }
}

void Preset::setName(const juce::String& newName)
{
    setAttribute("name", newName);
}

juce::String Preset::getName()
{
    return getStringAttribute("name");
}

bool Preset::isEquivalentTo(const Preset& other) const
{
    juce::XmlElement a(other), b(*this);
    a.removeAttribute("name");
    b.removeAttribute("name");
    return xmlElementsAreEquivalent(a, b);
}

bool Preset::writeToFile(const juce::File& destination) const
{
    return CheckedFileWriter::writeXml(destination, *this);
}

bool xmlElementsAreEquivalent(const juce::XmlElement& a, const juce::XmlElement& b)
{
    if (a.getNumAttributes() != b.getNumAttributes())
        return false;
    for (int i = a.getNumAttributes(); --i >= 0;)
    {
        const auto name = a.getAttributeName(i);
        if (name == "id" || name == "refid")
            continue;
        if (! b.hasAttribute(name))
            return false;
        const auto va = a.getAttributeValue(i);
        const auto vb = b.getStringAttribute(name);
        if (looksNumeric(va))
        {
            if (! numbersAreEquivalent(NumberText::readDouble(va), NumberText::readDouble(vb)))
                return false;
        }
        else if (va != vb)
        {
            return false;
        }
    }
    if (a.getNumChildElements() != b.getNumChildElements())
        return false;
    for (int i = a.getNumChildElements(); --i >= 0;)
        if (! xmlElementsAreEquivalent(*a.getChildElement(i), *b.getChildElement(i)))
            return false;
    return true;
}
