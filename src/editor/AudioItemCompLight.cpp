/*
 * Shows one list item as a row and turns mouse presses and releases into changes of the selection
 * shared by its list. mouseDown() selects an unselected item at once but postpones the choice for
 * a selected one, leaving a note in selectOnMouseUp that mouseUp() acts on. The order within the
 * selection matters: its last entry counts as the most recent, is painted stronger and forms one
 * end of a shift range. Changes of the item or the selection come back through
 * changeListenerCallback(), which repaints the row.
 */
#include "AudioItemCompLight.h"

#include "IconButton.h"
#include "List.h"
#include "ListItem.h"
#include "NamableObjectLabel.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"
#include "ZOLTHistory.h"

AudioItemCompLight::AudioItemCompLight(ListItem* listItem)
    : item(listItem),
      nameLabel(std::make_unique<NamableObjectLabel>(listItem)),
      deleteButton(std::make_unique<IconButton>("delete"))
{
    fallbackSelection();
    if (listItem != nullptr)
        static_cast<juce::ChangeBroadcaster*>(listItem)->addChangeListener(this);
    setWantsKeyboardFocus(true);

    addAndMakeVisible(*nameLabel);
    nameLabel->setWantsKeyboardFocus(false);
    // The label covers most of the row and would swallow its clicks; listening to it and its
    // children brings them to mouseDown() and mouseUp().
    nameLabel->addMouseListener(this, true);
    addAndMakeVisible(*deleteButton);
    deleteButton->addListener(this);

    // Remembered so that the destructor leaves the same selection that was joined here, even if
    // the item has since moved to another list or is gone.
    itemList = listItem != nullptr ? listItem->getList() : nullptr;
    if (auto* l = itemList.get())
        l->getSelection().addChangeListener(this);
    nameLabel->setJustificationType(juce::Justification::centred);
}

AudioItemCompLight::~AudioItemCompLight()
{
    if (auto* i = item.get())
        static_cast<juce::ChangeBroadcaster*>(i)->removeChangeListener(this);
    if (auto* l = itemList.get())
        l->getSelection().removeChangeListener(this);
    nameLabel->removeMouseListener(this);
    deleteButton->removeListener(this);
}

juce::SelectedItemSet<ListItem*>& AudioItemCompLight::fallbackSelection()
{
    // One set shared by all rows that have neither an item in a list nor a remembered list, so
    // getSelection() can return a reference in every case.
    static juce::SelectedItemSet<ListItem*> selection;
    return selection;
}

juce::SelectedItemSet<ListItem*>& AudioItemCompLight::getSelection()
{
    if (auto* i = item.get())
        if (auto* l = i->getList())
            return l->getSelection();
    if (auto* l = itemList.get())
        return l->getSelection();
    return fallbackSelection();
}

bool AudioItemCompLight::aroseOnSlider(const juce::MouseEvent& e)
{
    // Walks up through the parents, because the press may land on a child of the slider, such as
    // its text box.
    for (auto* c = e.originalComponent; c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<ParameterSlider*>(c) != nullptr)
            return true;
    return false;
}

bool AudioItemCompLight::interceptsClicks() const
{
    bool self = false, children = false;
    getInterceptsMouseClicks(self, children);
    return self;
}

bool AudioItemCompLight::isMostRecentlySelected()
{
    auto& selection = getSelection();
    auto* i = item.get();
    return i != nullptr && selection.getNumSelected() > 0 && selection.getSelectedItem(selection.getNumSelected() - 1) == i;
}

void AudioItemCompLight::selectItem(ListItem* itemToSelect, juce::ModifierKeys modifiers)
{
    auto& selection = getSelection();
    // Adding an item that is already selected would leave it at its old place. Taking it out first
    // puts it at the end, and keeps a command click from toggling it off.
    if (selection.isSelected(itemToSelect))
        selection.deselect(itemToSelect);
    selection.addToSelectionBasedOnModifiers(itemToSelect, modifiers);
}

void AudioItemCompLight::mouseDown(const juce::MouseEvent& e)
{
    if (! interceptsClicks())
        return;
    if (aroseOnSlider(e))
    {
        // The selection stays as it is while a slider is being moved; a release without a drag
        // still selects the row.
        selectOnMouseUp = true;
        return;
    }
    auto* i = item.get();
    if (i == nullptr || i->getList() == nullptr)
        return;

    auto& selection = getSelection();
    if (selection.isSelected(i))
    {
        // A press on a selected item keeps the selection until the release, so a drag carries it along.
        selectOnMouseUp = ! e.mods.isPopupMenu();
    }
    else
    {
        selection.addToSelectionBasedOnModifiers(i, e.mods);
        selectOnMouseUp = false;
    }
}

void AudioItemCompLight::mouseUp(const juce::MouseEvent& e)
{
    auto* i = item.get();
    // After a drag the selection stays as the press left it.
    if (! interceptsClicks() || (e.mods.isCommandDown() && aroseOnSlider(e)) || i == nullptr
        || i->getList() == nullptr || e.mouseWasDraggedSinceMouseDown())
        return;

    auto& selection = getSelection();
    if (! selectOnMouseUp && selection.getNumSelected() > 1 && e.mods.isShiftDown())
    {
        const int n = selection.getNumSelected();
        // The press has just added the clicked item, so the last two entries are the ends of the
        // range. With item 2 selected, a shift click on 5 gives a = 5 and b = 2 and selects 2 to
        // 5. Both ends are read before the loop, which reorders the selection.
        const int a = selection.getSelectedItem(n - 1)->getIndex();
        const int b = selection.getSelectedItem(n - 2)->getIndex();
        if (auto* l = itemList.get())
            for (int index = juce::jmin(a, b); index <= juce::jmax(a, b); ++index)
                if (auto* inRange = l->getItem(index))
                    selectItem(inRange, e.mods);
    }
    if (selectOnMouseUp)
        selection.addToSelectionBasedOnModifiers(i, e.mods);
    // A range ends with its highest index, so a shift click on 2 after 5 leaves 5 last. Removing
    // and adding the clicked item makes it the most recent again.
    if (selection.isSelected(i) && ! isMostRecentlySelected())
    {
        selection.deselect(i);
        selection.addToSelection(i);
    }
}

void AudioItemCompLight::paint(juce::Graphics& g)
{
    auto* i = item.get();
    if (i == nullptr || ! getSelection().isSelected(i))
        return;
    auto* look = PimseyLook::getInstance();
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.setColour(look->accentColour.withAlpha(isMostRecentlySelected() ? 0.5f : 0.25f));
    g.fillRoundedRectangle(0.0f, 0.0f, w, h, look->getCornerSize(w, h));
}

void AudioItemCompLight::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    nameLabel->setBounds(0, 0, w - h, h);
    deleteButton->setBounds(w - h, 0, h, h);
}

void AudioItemCompLight::buttonClicked(juce::Button* button)
{
    auto* i = item.get();
    if (button != deleteButton.get() || i == nullptr || ! i->isRemovable())
        return;
    // The transaction has to begin before the item moves, so that undo brings back this removal
    // alone.
    ZOLTHistory::findForAndBeginTransaction("remove " + getName(), this);
    i->moveToTrash(ZOLTHistory::findFor(this));
}

void AudioItemCompLight::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* i = item.get();
    // Focus follows a change of the selection, not a change of the item itself such as a new name.
    // JUCE expects a component to be showing when it grabs the focus.
    if (getWantsKeyboardFocus() && i != nullptr && getSelection().isSelected(i) && source == &getSelection()
        && isShowing())
        grabKeyboardFocus();
    repaint();
}
