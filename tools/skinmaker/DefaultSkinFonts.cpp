/*
 * Loads a regular and a bold typeface from files and makes fonts from them. The constructor reads
 * both through read(), which collects problems in `error`, so callers check failed() before they
 * ask get() for a font.
 */
#include "DefaultSkinFonts.h"

DefaultSkinFonts::DefaultSkinFonts(const juce::File& folder)
{
    regular = read(folder.getChildFile(regularFileName));
    bold = read(folder.getChildFile(boldFileName));
    // Comes after read()'s own messages, so the text names each file's problem first and then the
    // remedy.
    if (failed())
        error << "install the Debian package fonts-dejavu-core, or point HALVORK_SKIN_FONT_DIR at a folder holding "
              << regularFileName << " and " << boldFileName;
}

juce::Typeface::Ptr DefaultSkinFonts::read(const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.existsAsFile() || ! file.loadFileAsData(data) || data.getSize() == 0)
    {
        error << "missing font file " << file.getFullPathName() << "; ";
        return nullptr;
    }
    auto face = juce::Typeface::createSystemTypefaceFor(data.getData(), data.getSize());
    if (face == nullptr)
        error << "unreadable font file " << file.getFullPathName() << "; ";
    return face;
}

juce::Font DefaultSkinFonts::get(float height, bool isBold, float tracking) const
{
    juce::Font font(isBold ? bold : regular);
    font.setHeight(height);
    font.setExtraKerningFactor(tracking);
    return font;
}

juce::File DefaultSkinFonts::getDefaultFolder()
{
#ifdef HALVORK_SKIN_FONT_DIR
    // A compile-time definition, not an environment variable: another folder needs a rebuild.
    return juce::File(HALVORK_SKIN_FONT_DIR);
#else
    return juce::File("/usr/share/fonts/truetype/dejavu");
#endif
}
