/*
 * Lays out the frame's controls in one or two rows and keeps the settings button in step with the
 * panel shown in the layout slot. The row count follows from the parent's width, and cell size and
 * layout are derived from it. The frame is held weakly, so the handlers look it up anew and do
 * nothing to it once it is gone. The settings panel is made on first use and watched through a
 * safe pointer, since the toolbar does not delete it.
 */
#include "FrameToolbar.h"

#include "LayoutSlotProvider.h"
#include "PimseyLook.h"
#include "PresetListGUI.h"
#include "ToolbarSlider.h"
#include "Translate.h"
#include "ZOLTFrame.h"

// The history is dereferenced at once, so the frame must already have one. The product may be
// null: the toolbar then has no preset bar and stays at one row.
FrameToolbar::FrameToolbar(ZOLTFrame& f) : frame(&f), historyGroup(*f.getHistory())
{
    auto* product = f.getProduct();
    if (product != nullptr)
        if (auto* list = product->getPresetList())
            presetBar = std::make_unique<PresetListGUI>(list);

    powerSwitch = std::make_unique<ToolbarSlider>(&f.power, juce::String(), false);
    helpSwitch = std::make_unique<ToolbarSlider>(&f.showHelp, juce::String(), false);
    addAndMakeVisible(*powerSwitch);
    addAndMakeVisible(*helpSwitch);

    Translate::Placeholders placeholders;
    placeholders.set("product", product != nullptr ? product->getName() : juce::String());
    aboutButton.setTooltip(Translate::getInstance()->getText({}, "15", placeholders));
    settingsButton.setTooltip(Translate::getInstance()->getText({}, "16", placeholders));

    addAndMakeVisible(settingsButton);
    settingsButton.addListener(this);
    settingsButton.setComponentID("GlobalSettings");
    if (presetBar != nullptr)
        addAndMakeVisible(*presetBar);
    // Until it is added here the history group is not visible, and resized() gives an invisible
    // group no room.
    if (f.isConstructed())
        addAndMakeVisible(historyGroup);
    addAndMakeVisible(aboutButton);
    aboutButton.addListener(this);
    aboutButton.setComponentID("AboutButton");

    f.addChangeListener(this);
    changeListenerCallback(nullptr);
}

FrameToolbar::~FrameToolbar()
{
    if (auto* f = frame.get())
        f->removeChangeListener(this);
    settingsButton.removeListener(this);
    aboutButton.removeListener(this);
}

int FrameToolbar::getNumRows(int width)
{
    if (presetBar == nullptr)
        return 1;
    if (width == 0)
        width = parentWidth();
    // With neither a parent nor a display there is no width to judge by, and one row is assumed.
    if (width == 0)
        return 1;
    // With a rowSize of 24 and 8 cells the limit is 384: a width of 383 gives two rows, 384 gives
    // one.
    return width < getNumCells() * PimseyLook::rowSize * 2 ? 2 : 1;
}

int FrameToolbar::parentWidth() const
{
    // juce::Component::getParentWidth, which without a parent reads the display and fails without one.
    if (auto* parent = getParentComponent())
        return parent->getWidth();
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->userArea.getWidth();
    return 0;
}

int FrameToolbar::getPreferredHeight(int width)
{
    // The fraction is cut once, after multiplying: 2 x 24 x 1.2 is 57.6 and gives 57, not twice
    // 28.
    return (int) (getNumRows(width) * PimseyLook::rowSize * 1.2);
}

int FrameToolbar::getCellSize()
{
    // The 0 asks for the parent's width, so the toolbar's own width plays no part in the row
    // count. A height of 57 in two rows gives cells of 28.
    return getNumRows(0) == 2 ? getHeight() / 2 : getHeight();
}

int FrameToolbar::getFirstCellX(int numCells)
{
    if (getNumRows(0) == 1)
        return 0;
    // A toolbar narrower than its cells starts them at its left edge, not beyond it.
    return juce::jmax(0, (getWidth() - numCells * getCellSize()) / 2);
}

void FrameToolbar::resized()
{
    const int w = getWidth(), h = getHeight();
    const int c = getCellSize();
    powerSwitch->setBounds(0, 0, c, c);
    settingsButton.setBounds(powerSwitch->getRight(), 0, c, c);
    if (getNumRows(0) == 1)
    {
        // x runs from left to right, while the last two cells stay reserved for help and about.
        // The history group takes what is left between, and 0 when the preset bar already reaches
        // that far.
        int x = settingsButton.getRight();
        if (presetBar != nullptr)
        {
            presetBar->setBounds(x, 0, 8 * PimseyLook::columnUnit, c);
            x = presetBar->getRight();
        }
        if (historyGroup.isVisible())
            historyGroup.setBounds(x, 0, juce::jmax(0, w - 2 * c - x), c);
        helpSwitch->setBounds(w - 2 * c, 0, c, c);
        aboutButton.setBounds(w - c, 0, c, c);
        return;
    }
    aboutButton.setBounds(w - c, 0, c, c);
    // Two rows: the help switch goes left of the about button, the history group between.
    helpSwitch->setBounds(w - 2 * c, 0, c, c);
    if (historyGroup.isVisible())
        historyGroup.setBounds(settingsButton.getRight(), 0, juce::jmax(0, helpSwitch->getX() - settingsButton.getRight()), c);
    // The second row takes the rest of the height, so an odd pixel goes to the preset bar: 57
    // splits into 28 and 29.
    if (presetBar != nullptr)
        presetBar->setBounds(0, c, w, h - c);
}

void FrameToolbar::paint(juce::Graphics& g)
{
    g.fillAll(PimseyLook::getInstance()->baseColour);
}

void FrameToolbar::changeListenerCallback(juce::ChangeBroadcaster*)
{
    repaint();
}

void FrameToolbar::parentHierarchyChanged()
{
    auto* f = frame.get();
    // The slot provider is searched for from this component, so the button's state can only be
    // read again once the hierarchy has changed. The product stands as the opener, the same one
    // toggleSettingsPanel() passes when it shows the panel.
    if (auto* provider = LayoutSlotProvider::findFor(this); provider != nullptr && f != nullptr)
        settingsButton.setToggle(provider->getModalOpener() == f->getProduct());
}

void FrameToolbar::buttonClicked(juce::Button* button)
{
    auto* f = frame.get();
    if (f == nullptr)
        return;
    if (button == &settingsButton)
        toggleSettingsPanel();
    else if (button == &aboutButton)
        f->setAboutRequested(true);
}

void FrameToolbar::toggleSettingsPanel()
{
    auto* f = frame.get();
    auto* provider = LayoutSlotProvider::findFor(this);
    // The panel may have been closed another way since: the button starts from what is shown.
    if (provider != nullptr && f != nullptr)
        settingsButton.setToggle(provider->getModalOpener() == f->getProduct());
    // The flip must follow the sync above. If the panel was closed elsewhere while the button was
    // still on, the sync turns it off and this turns it on, so one click opens the panel again.
    settingsButton.setToggle(! settingsButton.getToggleState());
    if (provider == nullptr || f == nullptr)
        return;
    if (! settingsButton.getToggleState())
    {
        provider->toggleModal(nullptr, this, "product", {});
        return;
    }
    auto* product = f->getProduct();
    if (product == nullptr)
        return;
    // A panel that still exists is used again with its properties; one deleted in the meantime
    // reads as null and is built anew.
    juce::Component* panel = settingsPanel.getComponent();
    if (panel == nullptr)
    {
        auto* made = new juce::PropertyPanel();
        made->setComponentID("AdvancedSettings");
        product->addPropertiesToPanel(*made);
        made->setBufferedToImage(true);
        panel = made;
        settingsPanel = panel;
    }
    provider->toggleModal(panel, product, "product", juce::BorderSize<int>(10));
    // Read again through the safe pointer, because the raw one would dangle if the call above had
    // deleted the panel.
    if (auto* shown = settingsPanel.getComponent())
    {
        shown->setOpaque(false);
        for (auto* child : shown->getChildren())
        {
            child->setOpaque(false);
            child->setColour(juce::PropertyComponent::labelTextColourId, PimseyLook::getInstance()->textColour);
        }
    }
}
