#include "MultiFXChainElemtGUI.h"

#include "ContextModulationConnectionsListGUI.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "IconButton.h"
#include "MultiFXChainElement.h"
#include "MuteButton.h"
#include "NamableObjectLabel.h"
#include "PimseyLook.h"
#include "SVGIcon.h"
#include "SoloButton.h"
#include "ZOLTHistory.h"

namespace
{
// The full row's entries follow the row's own ones.
constexpr int fullRowIds = 1000;
enum MenuIds
{
    groupId = 1
};
} // namespace

MultiFXChainElemtGUI::MultiFXChainElemtGUI(MultiFXChainElement* e)
    : AudioItemComp(e),
      bottomButton(std::make_unique<IconButton>("bottom")),
      topButton(std::make_unique<IconButton>("top")),
      element(e),
      connectionList(std::make_unique<ContextModulationConnectionsListGUI>(e))
{
    addAndMakeVisible(*bottomButton);
    addAndMakeVisible(*topButton);
    bottomButton->addListener(this);
    topButton->addListener(this);
    if (e != nullptr)
    {
        muteButton->setIcon(e->getIconName());
        e->addChangeListener(this);
    }
    addAndMakeVisible(*connectionList);
    connectionList->addComponentListener(this);
    changeListenerCallback(nullptr);
}

MultiFXChainElemtGUI::~MultiFXChainElemtGUI()
{
    if (auto* e = element.get())
    {
        e->removeChangeListener(this);
    }
    connectionList->removeComponentListener(this);
    bottomButton->removeListener(this);
    topButton->removeListener(this);
}

MultiFXChainElement* MultiFXChainElemtGUI::getElement() const
{
    return element.get();
}

void MultiFXChainElemtGUI::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int r = PimseyLook::rowSize;
    dropBeforeZone.area = { 0, 0, w, h / 2 };
    dropAfterZone.area = { 0, h / 2, w, h - h / 2 };
    muteButton->setBounds(0, 0, r, r);
    const int x = w - 2 * r;
    topButton->setBounds(x, 0, r, r / 2);
    bottomButton->setBounds(x, r / 2, r, r - r / 2);
    deleteButton->setBounds(x + r, 0, r, r);
    nameLabel->setBounds(muteButton->getRight(), 0, juce::jmax(0, bottomButton->getX() - muteButton->getRight()), r);
    soloButton->setBounds({}); // the chain row leaves no place for solo
    connectionList->setBounds(r, r, juce::jmax(0, w - 3 * r), connectionList->getHeight());
}

void MultiFXChainElemtGUI::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* e = element.get();
    if (e != nullptr && e->isSelected() && isMostRecentlySelected())
        e->joinManagerAbove(*this);
    // The mute button would be disabled for an element barred from a restricted parent chain; there is none.
    const int h = connectionList->getHeight() + PimseyLook::rowSize;
    if (getHeight() == h)
        resized();
    else
        setSize(getWidth(), h);
    AudioItemComp::changeListenerCallback(source);
}

void MultiFXChainElemtGUI::paint(juce::Graphics& g)
{
    auto* look = PimseyLook::getInstance();
    g.fillAll(look->accentColour.withAlpha(0.5f));
    AudioItemComp::paint(g);
    const auto area = getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(look->accentColour);
    g.drawRoundedRectangle(area, look->getCornerSize(area.getWidth(), area.getHeight()), 1.0f);
}

void MultiFXChainElemtGUI::paintOverChildren(juce::Graphics& g)
{
    // Without a restricted parent chain nothing is struck through.
    AudioItemComp::paintOverChildren(g);
}

void MultiFXChainElemtGUI::mouseUp(const juce::MouseEvent& e)
{
    AudioItemComp::mouseUp(e);
    if (! e.mouseWasDraggedSinceMouseDown() && e.mods.isPopupMenu())
        showItemMenu();
}

void MultiFXChainElemtGUI::buttonClicked(juce::Button* button)
{
    if (button == topButton.get() || button == bottomButton.get())
    {
        // Moving one place up or down needs a parent chain; without one the step stays empty.
        ZOLTHistory::findForAndBeginTransaction("move fx", this);
        return;
    }
    AudioItemComp::buttonClicked(button);
}

void MultiFXChainElemtGUI::addItemsToMenu(juce::PopupMenu& menu, int)
{
    AudioItemComp::addItemsToMenu(menu, fullRowIds);
    auto* e = element.get();
    if (e != nullptr && e->getList() != nullptr)
        menu.addItem(groupId, "group selection into subChain", true, false,
                     SVGIcon::getInstance()->createIcon("subChain", false));
    // "un-group subChain" is offered only inside a sub-chain, which this program never builds.
}

void MultiFXChainElemtGUI::handleMenuResult(int id)
{
    // Grouping needs a parent chain: the entry does nothing here.
    if (id > fullRowIds)
        AudioItemComp::handleMenuResult(id - fullRowIds);
}

void MultiFXChainElemtGUI::itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    if (dragComponent == nullptr)
        return;
    for (auto* dragged : dragComponent->getDraggedItems())
        if (dynamic_cast<MultiFXChainElement*>(dragged) != nullptr)
        {
            // Moving an element to this row's place needs a parent chain; the step stays empty.
            ZOLTHistory::findForAndBeginTransaction("move item", this);
            return;
        }
    AudioItemComp::itemComponentDropped(x, y, dragComponent);
}

void MultiFXChainElemtGUI::componentMovedOrResized(juce::Component& component, bool, bool wasResized)
{
    if (&component == connectionList.get() && wasResized)
        changeListenerCallback(nullptr);
}
