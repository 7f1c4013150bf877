#include "ParameterPropertyComp.h"

ParameterPropertyComp::ParameterPropertyComp(Parameter* p)
    : juce::PropertyComponent(p != nullptr ? p->getTitle() : juce::String()), parameter(p)
{
    // Hover help and documentation find the row by the parameter's help key.
    if (p != nullptr)
        setComponentID(p->getDocKey());
}
