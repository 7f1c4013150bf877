#include "DocTool.h"

JUCE_IMPLEMENT_SINGLETON(DocTool)

DocTool::~DocTool()
{
    clearSingletonInstance();
}

juce::String DocTool::getTitle(const juce::String&)
{
    return {};
}
