/*
 * Takes the text of an edited label as the new name.
 */
#include "NamableObject.h"

void NamableObject::labelTextChanged(juce::Label* label)
{
    if (label != nullptr)
        setName(label->getText());
}
