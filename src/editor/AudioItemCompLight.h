#pragma once

#include <JuceHeader.h>

class IconButton;
class List;
class ListItem;
class NamableObjectLabel;

// The plain row of a list item: its name, which the user renames by double click, and a delete button.
// Clicks select the item in its list's selection; the row is inert once its item is gone.
class AudioItemCompLight : public juce::Component, public juce::ChangeListener, public juce::Button::Listener
{
public:
    explicit AudioItemCompLight(ListItem* item);
    ~AudioItemCompLight() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    // Keys go to the parent.
    bool keyPressed(const juce::KeyPress&) override { return false; }
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // Removes the item from the selection when it is in it, then applies the selection rule.
    virtual void selectItem(ListItem* itemToSelect, juce::ModifierKeys modifiers);

    ListItem* getItem() const { return item.get(); }
    // The selection of the item's list now; else of the list it was in; else the process-wide one.
    juce::SelectedItemSet<ListItem*>& getSelection();
    NamableObjectLabel& getNameLabel() { return *nameLabel; }
    IconButton& getDeleteButton() { return *deleteButton; }

protected:
    // Whether the event arose on a parameter control inside the row.
    static bool aroseOnSlider(const juce::MouseEvent& e);
    bool interceptsClicks() const;
    // Whether the item is selected and the last selected, so the most recent of its selection.
    bool isMostRecentlySelected();

    juce::WeakReference<ListItem> item;
    juce::WeakReference<List> itemList;
    std::unique_ptr<NamableObjectLabel> nameLabel;
    std::unique_ptr<IconButton> deleteButton;
    bool selectOnMouseUp = false;

private:
    static juce::SelectedItemSet<ListItem*>& fallbackSelection();

    JUCE_DECLARE_NON_COPYABLE(AudioItemCompLight)
};
