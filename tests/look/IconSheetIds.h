/*
 * Splits one joined string into the list of icon names that the contact sheet test walks.
 */
#pragma once

#include <JuceHeader.h>

// Every icon id the program asks the sheet for.
inline juce::StringArray iconSheetIds()
{
    // The adjacent literals join before the split, so each line but the last must end in a space,
    // or two ids fuse into one.
    return juce::StringArray::fromTokens(
        "checked empty semiChecked close gear logo logo3 leftComic rightComic power help save load snapshot "
        "left right delete duplicate top bottom subChain clear clear2 user star fx Halvorkicon lock solo "
        "volume dry wet threshold ratio attack release makeup percentage knee link hp sidechain ms rev "
        "saturationBypass gauge c_all c_left c_right c_mid c_side eqGain eqFreq q gainQ pk ls hs bp lp nt "
        "pk-freq pk-gain ls-freq ls-gain hs-freq hs-gain bp-freq lp-freq hp-freq nt-freq A B au file globe "
        "hz key play saturation scale skin tag tempo x",
        " ", "");
}
