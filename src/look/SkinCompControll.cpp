#include "SkinCompControll.h"

#include "SkinComp.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"

SkinCompControll::SkinCompControll(SkinComp* c, SkinGUI* p)
    : BoundDrivenComponent(c != nullptr ? &c->graphicArea : nullptr), comp(c), panel(p)
{
    setAlpha(0.0f);
    if (c != nullptr)
    {
        // Named as its comp's view, so that where its control does not take the mouse (a meter, a switch
        // that cannot be used), the help of the comp is found here.
        setComponentID(SkinCompGUI::componentIdFor(c));
        c->addChangeListener(this);
        control.reset(c->createControl());
        addControl();
    }
    update();
}

SkinCompControll::~SkinCompControll()
{
    if (auto* c = comp.get())
        c->removeChangeListener(this);
    control.reset();
}

SkinComp* SkinCompControll::getComp() const
{
    return comp.get();
}

double SkinCompControll::getScale()
{
    return SkinGUI::scaleOf(panel.getComponent());
}

juce::Point<int> SkinCompControll::getOffset()
{
    return SkinGUI::offsetOf(panel.getComponent());
}

void SkinCompControll::changeListenerCallback(juce::ChangeBroadcaster*)
{
    renewControlIfStale();
    update();
}

void SkinCompControll::renewControlIfStale()
{
    auto* c = comp.get();
    if (c == nullptr || c->isControlCurrent(control.get()))
        return;
    control.reset(c->createControl());
    addControl();
}

void SkinCompControll::addControl()
{
    // Each control decides whether it shows: a display-only comp's stays hidden.
    if (control != nullptr)
        addChildComponent(*control);
}

void SkinCompControll::update()
{
    updateBoundsFromDriver();
    layoutControl();
}

void SkinCompControll::resized()
{
    update();
}

void SkinCompControll::layoutControl()
{
    auto* c = comp.get();
    if (control == nullptr || c == nullptr)
        return;
    if (! (bool) c->useControlArea.getValue())
    {
        control->setBounds(getLocalBounds());
        return;
    }
    const auto graphic = c->graphicArea.getBounds();
    control->setBounds(BoundsDriver::scaleOutwards(c->controlArea.getBounds() - graphic.getPosition(), getScale()));
}
