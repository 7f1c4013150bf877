/*
 * Shows an element's parameters as a centred grid of square controls. Construction and each change
 * message discard the sliders, build new ones from the current parameters and lay them out; once
 * the element is gone, the last set stays.
 */
#include "MultiFXEditor.h"

#include "MultiFXChainElement.h"
#include "MultiFXGUI.h"
#include "PimseyLook.h"
#include "ToolbarSlider.h"

MultiFXEditor::MultiFXEditor(MultiFXChainElement* e) : element(e)
{
    if (e != nullptr)
        e->addChangeListener(this);
    changeListenerCallback(nullptr);
}

MultiFXEditor::~MultiFXEditor()
{
    if (auto* e = element.get())
        e->removeChangeListener(this);
}

int MultiFXEditor::getCellSize(int width, int height)
{
    return juce::jmin((int) (width * (1.0 / 3.0)), (int) (height * (1.0 / 3.0)), 3 * PimseyLook::rowSize);
}

void MultiFXEditor::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* e = element.get();
    if (e == nullptr)
        return;
    for (int i = sliders.size(); --i >= 0;)
        sliders.remove(i);
    // OwnedArray takes over the released slider and deletes it on the next rebuild.
    for (auto* p : e->getParameters())
        addAndMakeVisible(sliders.add(MultiFXGUI::createSlider(p).release()));
    resized();
}

void MultiFXEditor::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int cell = getCellSize(w, h);
    const int count = sliders.size();
    if (count == 0 || w <= 0 || h <= 0 || cell <= 0)
        return;

    // A cell is at most a third of the width, so perRow is never zero here. For 300 x 200, cell 66
    // and five sliders: four per row, two rows, starting at (18, 34).
    const int perRow = juce::jmin(w / cell, count);
    const int rows = (count + perRow - 1) / perRow;
    const int x0 = (w - cell * perRow) / 2;
    const int y0 = (h - cell * rows) / 2;

    int x = x0;
    int y = y0;
    for (auto* slider : sliders)
    {
        slider->setBounds(x, y, cell, cell);
        x += cell;
        if (x + cell > w)
        {
            x = x0;
            y += cell;
        }
    }
}
