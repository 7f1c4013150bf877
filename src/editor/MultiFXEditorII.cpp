/*
 * Stacks a preset bar, a parameter grid and a property panel for one element. The element holds
 * the flag that decides whether the panel shows; a gear click flips that flag, and the change
 * callback copies it to the button, the backdrop and the panel. The element is held weakly, so
 * after its deletion clicks and messages do nothing.
 */
#include "MultiFXEditorII.h"

#include "IconButton.h"
#include "MultiFXChainElement.h"
#include "MultiFXEditor.h"
#include "PimseyLook.h"
#include "PresetListGUI.h"

MultiFXEditorII::BackDrop::BackDrop()
{
    setAlpha(0.8f);
}

void MultiFXEditorII::BackDrop::paint(juce::Graphics& g)
{
    g.fillAll(PimseyLook::getInstance()->darkColour);
}

MultiFXEditorII::MultiFXEditorII(MultiFXChainElement* e, std::unique_ptr<MultiFXEditor> ed)
    : element(e),
      presetBar(std::make_unique<PresetListGUI>(e != nullptr ? e->getPresetList() : nullptr)),
      editor(ed != nullptr ? std::move(ed) : std::make_unique<MultiFXEditor>(e)),
      backDrop(std::make_unique<BackDrop>()),
      gearButton(std::make_unique<IconButton>("gear")),
      propertyPanel(std::make_unique<juce::PropertyPanel>())
{
    addAndMakeVisible(*presetBar);
    addAndMakeVisible(*editor);
    addAndMakeVisible(*gearButton);
    gearButton->addListener(this);
    // Added after the editor, so the backdrop lies over the grid and the panel over the backdrop.
    // Both start hidden until the callback reads the flag.
    addChildComponent(*backDrop);
    addChildComponent(*propertyPanel);
    if (e != nullptr)
        e->addChangeListener(this);
    // Brings the gear and panel in line with a flag that may already be set.
    changeListenerCallback(nullptr);
}

MultiFXEditorII::~MultiFXEditorII()
{
    if (auto* e = element.get())
        e->removeChangeListener(this);
    gearButton->removeListener(this);
}

MultiFXChainElement* MultiFXEditorII::getElement() const
{
    return element.get();
}

void MultiFXEditorII::buttonClicked(juce::Button* button)
{
    if (button != gearButton.get())
        return;
    if (auto* e = element.get())
    {
        e->toggleShowProperties();
        // The flag's change message comes later; the panel shows (or goes) with the click.
        changeListenerCallback(nullptr);
    }
}

void MultiFXEditorII::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* e = element.get();
    if (e == nullptr)
        return;
    gearButton->setToggle(e->isShowingProperties());
    const bool on = gearButton->getToggleState();
    backDrop->setVisible(on);
    propertyPanel->setVisible(on);
    if (on)
    {
        // The panel is refilled on each message while open; without the clear its sections would
        // pile up.
        propertyPanel->clear();
        e->addPropertiesToPanel(*propertyPanel);
        // False keeps the panel from taking keyboard focus.
        propertyPanel->toFront(false);
    }
}

void MultiFXEditorII::resized()
{
    const int r = PimseyLook::rowSize;
    gearButton->setBounds(0, 0, r, r);
    presetBar->setBounds(r, 0, juce::jmax(0, getWidth() - r), r);
    const auto editorArea = getLocalBounds().withTrimmedTop(r);
    // Grid, backdrop and panel share one area, so the gear and preset bar stay reachable while the
    // panel is open.
    editor->setBounds(editorArea);
    backDrop->setBounds(editorArea);
    propertyPanel->setBounds(editorArea);
}
