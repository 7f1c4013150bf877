/*
 * Rebuilds one button per snapshot when the list reports a change, then shows as many as the given
 * width allows. A button's position in the array is its snapshot's index in the list, and
 * mouseUp() relies on the content having that same order. The list is held weakly and may go away
 * first, so each use checks it. A new row height makes the buttons square again, which can alter
 * how many fit.
 */
#include "SnapshotListGUI.h"

#include "PimseyLook.h"
#include "PresetListBase.h"
#include "ZOLTHistory.h"

SnapshotListGUI::SnapshotListGUI(PresetListBase* l) : ContentSizedComponent(1), list(l)
{
    if (l != nullptr)
        l->addChangeListener(this);
    // Builds the row for the snapshots that already exist, without waiting for a change message;
    // the argument is not used.
    changeListenerCallback(nullptr);
}

SnapshotListGUI::~SnapshotListGUI()
{
    if (auto* l = list.get())
        l->removeChangeListener(this);
    clearContent();
}

juce::Button* SnapshotListGUI::getButton(int index) const
{
    // An index out of range is fine: juce::Array then returns a default element, here an empty
    // pointer.
    return buttons[index].getComponent();
}

void SnapshotListGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    clearContent();
    buttons.clear();
    if (auto* l = list.get())
    {
        // If the row has no height yet, the buttons start at size zero and resized() squares them
        // later.
        const int h = getHeight();
        for (int i = 0; i < l->getNumSnapshots(); ++i)
        {
            const auto number = juce::String(i + 1);
            auto* button = new juce::TextButton(number);
            button->setButtonText(number);
            button->setComponentID("SnapShotLoadButton");
            button->setTooltip(l->getSnapshot(i)->getStringAttribute("time"));
            button->setBounds(0, 0, h, h);
            // The row handles the releases itself in mouseUp(), so the buttons need no click
            // callbacks.
            button->addMouseListener(this, false);
            addContent(button);
            buttons.add(button);
        }
    }
    showWithin(room);
}

void SnapshotListGUI::showWithin(int width)
{
    room = width;
    // The newest come first in the row: they show as long as each fits whole.
    int used = 0;
    const int extent = juce::jmax(PimseyLook::rowSize, getHeight());
    // Runs from the last index down. With an extent of 20 and room for 50, three snapshots show
    // indices 2 and 1 (40 used) and hide 0, which would need 60. A negative room shows them all.
    for (int i = buttons.size(); --i >= 0;)
        if (auto* button = buttons[i].getComponent())
        {
            const bool fits = room < 0 || used + extent <= room;
            button->setVisible(fits);
            if (fits)
                used += extent;
        }
    updateSizeToContent();
}

int SnapshotListGUI::getNumShown() const
{
    int shown = 0;
    for (auto& b : buttons)
        if (auto* button = b.getComponent(); button != nullptr && button->isVisible())
            ++shown;
    return shown;
}

void SnapshotListGUI::resized()
{
    const int h = getHeight();
    bool changed = false;
    {
        // Each setSize() calls childBoundsChanged(); the guard holds those back so that the row is
        // laid out once, after the last button.
        const juce::ScopedValueSetter<bool> guard(squaring, true);
        for (auto& b : buttons)
            if (auto* button = b.getComponent(); button != nullptr && h > 0 && button->getWidth() != h)
            {
                button->setSize(h, h);
                changed = true;
            }
    }
    if (changed)
        showWithin(room);
    else
        ContentSizedComponent::resized();
}

void SnapshotListGUI::childBoundsChanged(juce::Component* child)
{
    if (! squaring)
        ContentSizedComponent::childBoundsChanged(child);
}

void SnapshotListGUI::mouseUp(const juce::MouseEvent& e)
{
    auto* l = list.get();
    if (l == nullptr)
        return;
    // The event comes relative to the button pressed, so it is converted first. What counts is the
    // button under the pointer at release, even if the press began on another.
    auto* under = getComponentAt(e.getEventRelativeTo(this).getPosition());
    const int index = indexOfContent(under);
    if (index < 0)
        return;
    if (e.mods.isAltDown())
    {
        l->removeSnapshot(index);
        return;
    }
    auto* history = ZOLTHistory::findForAndBeginTransaction("load snapshot", this);
    l->recallSnapshot(index, history);
}
