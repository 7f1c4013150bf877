#pragma once

#include <JuceHeader.h>

// Keeps the layouts of the editor's slots across editor instances. The store's content comes with the editor.
class LayoutStore
{
public:
    virtual ~LayoutStore() = default;
};
