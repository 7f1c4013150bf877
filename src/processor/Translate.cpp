/*
 * Keeps the help texts as one parsed JSON value and answers lookups from it. Loading replaces that
 * value, lookUp walks from section to key, and both families of getters pass what it finds through
 * fillIn; they differ only in what a missing text becomes.
 */
#include "Translate.h"

#include "StoredText.h"

JUCE_IMPLEMENT_SINGLETON(Translate)

namespace
{
const Translate::Placeholders& noPlaceholders()
{
    static const Translate::Placeholders none;
    return none;
}
}

Translate::~Translate()
{
    clearSingletonInstance();
}

void Translate::loadFromFile(const juce::File& file)
{
    // Only an object of sections is a table; anything else (a bare array, a parse failure, text that is not
    // UTF-8 or nests too deep to parse) is none.
    juce::String text;
    juce::var parsed;
    if (StoredText::readFile(file, text))
    {
        // A byte order mark is valid UTF-8 and would stand before the first brace, so it is
        // dropped before parsing.
        if (text.startsWithChar((juce::juce_wchar) 0xfeff))
            text = text.substring(1);
        parsed = BoundedJson::parse(text);
    }
    table = parsed.isObject() ? parsed : juce::var();
}

juce::String Translate::lookUp(const juce::String& section, const juce::String& key) const
{
    const auto sectionName = section.isEmpty() ? juce::String("shared") : section;

    // Identifiers cannot be empty, and no stored key is.
    if (key.isEmpty())
        return {};

    const auto& texts = table[juce::Identifier(sectionName)];
    if (! texts.isObject())
        return {};

    const auto& text = texts[juce::Identifier(key)];
    if (text.isVoid() || text.isUndefined() || text.isObject() || text.isArray())
        return {};

    return text.toString();
}

juce::String Translate::fillIn(juce::String text, const Placeholders& placeholders)
{
    // Each replacement runs over the result of the earlier ones, so a value that itself holds
    // "$b$" is expanded too when b comes later in the map's iteration order. A name without an
    // entry stays in the text.
    for (Placeholders::Iterator it(placeholders); it.next();)
        text = text.replace("$" + it.getKey() + "$", it.getValue());

    return text;
}

juce::String Translate::getPlainText(const juce::String& section, const juce::String& key,
                                     const Placeholders& placeholders) const
{
    return fillIn(lookUp(section, key), placeholders);
}

juce::String Translate::getPlainText(const juce::String& section, const juce::String& key) const
{
    return getPlainText(section, key, noPlaceholders());
}

juce::String Translate::getText(const juce::String& section, const juce::String& key,
                                const Placeholders& placeholders) const
{
    auto text = lookUp(section, key);
    // Tested before filling in: a stored empty text counts as missing, while one that its
    // placeholders leave empty does not.
    if (text.isEmpty())
        return "!! " + section + "." + key + " !!";

    return fillIn(text, placeholders);
}

juce::String Translate::getText(const juce::String& section, const juce::String& key) const
{
    return getText(section, key, noPlaceholders());
}

juce::URL Translate::getWebsiteUrl() const
{
    return juce::URL(getPlainText("shared", "11"));
}
