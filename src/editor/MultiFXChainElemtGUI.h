#pragma once

#include <JuceHeader.h>

#include "AudioItemComp.h"

class ContextModulationConnectionsListGUI;
class IconButton;
class MultiFXChainElement;

// The row of an element in a chain of elements: the audio item row with the element's icon on its mute
// button, move buttons, the element's modulation connections below the name and a menu with grouping.
// This program builds no chain, so moving, grouping and dropping elements begin their step and do no more.
class MultiFXChainElemtGUI : public AudioItemComp
{
public:
    explicit MultiFXChainElemtGUI(MultiFXChainElement* element);
    ~MultiFXChainElemtGUI() override;

    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void addItemsToMenu(juce::PopupMenu& menu, int firstId) override;
    void handleMenuResult(int id) override;
    void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;

    MultiFXChainElement* getElement() const;
    IconButton& getTopButton() { return *topButton; }
    IconButton& getBottomButton() { return *bottomButton; }

private:
    std::unique_ptr<IconButton> bottomButton;
    std::unique_ptr<IconButton> topButton;
    juce::WeakReference<MultiFXChainElement> element;
    std::unique_ptr<ContextModulationConnectionsListGUI> connectionList;

    JUCE_DECLARE_NON_COPYABLE(MultiFXChainElemtGUI)
};
