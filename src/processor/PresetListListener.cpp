/*
 * Listeners that are also XmlAble read the preset through a cross-cast; others ignore it.
 */
#include "PresetListListener.h"

#include "XmlAble.h"

void PresetListListener::applyPreset(PresetListBase*, const juce::XmlElement& preset, ZOLTHistory* history, int mode)
{
    if (auto* stored = dynamic_cast<XmlAble*>(this))
        stored->readFromXml(preset, mode, history);
}
