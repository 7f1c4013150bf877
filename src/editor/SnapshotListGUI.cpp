#include "SnapshotListGUI.h"

#include "PresetListBase.h"
#include "ZOLTHistory.h"

SnapshotListGUI::SnapshotListGUI(PresetListBase* l) : ContentSizedComponent(1), list(l)
{
    if (l != nullptr)
        l->addChangeListener(this);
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
    return buttons[index].getComponent();
}

void SnapshotListGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    clearContent();
    buttons.clear();
    if (auto* l = list.get())
    {
        const int h = getHeight();
        for (int i = 0; i < l->getNumSnapshots(); ++i)
        {
            const auto number = juce::String(i + 1);
            auto* button = new juce::TextButton(number);
            button->setButtonText(number);
            button->setComponentID("SnapShotLoadButton");
            button->setTooltip(l->getSnapshot(i)->getStringAttribute("time"));
            button->setBounds(0, 0, h, h);
            button->addMouseListener(this, false);
            addContent(button);
            buttons.add(button);
        }
    }
    updateSizeToContent();
}

void SnapshotListGUI::mouseUp(const juce::MouseEvent& e)
{
    auto* l = list.get();
    if (l == nullptr)
        return;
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
