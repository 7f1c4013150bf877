// Writes the product's default skin into the folder given as the first argument, reading its fonts from the
// folder given as the second (or the build's default). The build runs it; a missing font stops the build.
#include <JuceHeader.h>

#include "DefaultSkinFonts.h"
#include "DefaultSkinLayout.h"
#include "DefaultSkinWriter.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: halvork_skinmaker <skin folder> [font folder]\n";
        return 2;
    }
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto folder = cwd.getChildFile(juce::String::fromUTF8(argv[1]));
    const auto fontFolder = argc > 2 ? cwd.getChildFile(juce::String::fromUTF8(argv[2])) : DefaultSkinFonts::getDefaultFolder();

    const DefaultSkinFonts fonts(fontFolder);
    if (fonts.failed())
    {
        std::cerr << "halvork_skinmaker: " << fonts.getError() << "\n";
        return 1;
    }
    const DefaultSkinLayout layout;
    const auto result = DefaultSkinWriter::write(folder, layout, fonts);
    if (result.failed())
    {
        std::cerr << "halvork_skinmaker: " << result.getErrorMessage() << "\n";
        return 1;
    }
    return 0;
}
