/*
 * Copies the name and area that targets hit-test and paint.
 */
#include "DropZone.h"

DropZone::DropZone(const juce::String& zoneName, juce::Rectangle<int> zoneArea) : area(zoneArea), name(zoneName)
{
}
