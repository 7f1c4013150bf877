/*
 * Extends the frame toolbar with controls taken from the product's element and lays out the whole
 * row itself. The constructor creates the controls that the element offers, then calls the layout,
 * which walks a running x from left to right. The cell count and the placing must agree, because
 * the preset bar's width is what the counted cells leave over.
 */
#include "MultiFxToolbar.h"

#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "ParameterSlider.h"
#include "PresetListGUI.h"
#include "ToolbarSlider.h"

namespace
{
// The component a parameter makes, kept only when it is a slider.
std::unique_ptr<ParameterSlider> sliderOf(Parameter* parameter)
{
    if (parameter == nullptr)
        return nullptr;
    auto component = parameter->createComponent();
    // Release only after the cast succeeds; a component of another kind is deleted on return.
    if (auto* slider = dynamic_cast<ParameterSlider*>(component.get()))
    {
        component.release();
        return std::unique_ptr<ParameterSlider>(slider);
    }
    return nullptr;
}
} // namespace

// The product must be non-null and already have a frame, as both are dereferenced before the body
// runs. Without an element the toolbar gets no added controls.
MultiFxToolbar::MultiFxToolbar(MultiFxProduct* p) : FrameToolbar(*p->getFrame()), product(p)
{
    auto* element = p->getElement();
    if (element == nullptr)
        return;
    drySlider = sliderOf(&element->getDryParameter());
    wetSlider = sliderOf(&element->getWetParameter());
    for (auto* slider : { drySlider.get(), wetSlider.get() })
        if (slider != nullptr)
            addAndMakeVisible(slider);
    for (auto* parameter : element->getToolbarParameters())
        addAndMakeVisible(elementSliders.add(new ToolbarSlider(parameter, juce::String(), false)));
    elementToolbarComponent = element->createToolbarComponent();
    if (elementToolbarComponent != nullptr)
        addAndMakeVisible(*elementToolbarComponent);
    resized();
}

MultiFxToolbar::~MultiFxToolbar() = default;

int MultiFxToolbar::getNumCells()
{
    return FrameToolbar::getNumCells() + elementSliders.size();
}

void MultiFxToolbar::resized()
{
    const int w = getWidth(), h = getHeight();
    const int rows = getNumRows(0);
    const int c = getCellSize();
    const int n = getNumCells();
    int x = getFirstCellX(n);

    // A missing control takes no cell, so the next one closes the gap.
    auto place = [&x, c](juce::Component* cell) {
        if (cell == nullptr)
            return;
        cell->setBounds(x, 0, c, c);
        x += c;
    };
    place(powerSwitch.get());
    place(&settingsButton);
    place(drySlider.get());
    place(wetSlider.get());
    for (auto* slider : elementSliders)
        place(slider);

    // With w 800 and 12 cells of 40, the preset bar gets 320; when the cells alone fill the row it
    // gets 0, never a negative width.
    const int rest = rows == 1 ? juce::jmax(0, w - n * c) : w;
    if (rows == 1 && presetBar != nullptr)
    {
        presetBar->setBounds(x, 0, rest, c);
        x += rest;
    }
    // Undo and redo share one component two cells wide.
    historyGroup.setBounds(x, 0, 2 * c, c);
    x += 2 * c;
    if (elementToolbarComponent != nullptr)
        elementToolbarComponent->setBounds(x, 0, rest, c);
    place(helpSwitch.get());
    place(&aboutButton);
    // In two rows the bar takes the height left under the first row of cells.
    if (rows == 2 && presetBar != nullptr)
        presetBar->setBounds(0, c, w, h - c);
}
