#include "MultiFXEditorII.h"

#include "MultiFXChainElement.h"
#include "PimseyLook.h"

MultiFXEditorII::MultiFXEditorII(MultiFXChainElement* e, std::unique_ptr<juce::Component> ed)
    : element(e), editor(std::move(ed))
{
    if (editor != nullptr)
        addAndMakeVisible(*editor);
}

MultiFXEditorII::~MultiFXEditorII() = default;

MultiFXChainElement* MultiFXEditorII::getElement() const
{
    return element.get();
}

void MultiFXEditorII::resized()
{
    if (editor != nullptr)
        editor->setBounds(getLocalBounds().withTrimmedTop(PimseyLook::rowSize));
}
