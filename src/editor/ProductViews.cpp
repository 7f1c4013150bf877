/*
 * Makes the product's editor, status bar, toolbar and property rows. What depends on the frame is
 * left out while getFrame answers null, so these hooks also work for a product without one.
 */
#include "Product.h"

#include "FrameToolbar.h"
#include "ParameterPropertyComp.h"
#include "ParameterSourceGUI.h"
#include "PimseyLook.h"
#include "StatusBar.h"
#include "ZOLTFrame.h"

// Product's view hooks, kept beside the views they make so that the processor needs no interface header.

Product::SafeDefaultButton::SafeDefaultButton(Product* p)
    : juce::ButtonPropertyComponent("save current state as default", false), product(p)
{
    setComponentID("SaveDefault");
}

void Product::SafeDefaultButton::buttonClicked()
{
    // The button holds the product weakly, as a property row can outlive it; a click then does
    // nothing. Of the save's results only a failure is reported.
    auto* p = product.get();
    if (p != nullptr && p->saveDefaultState() == DefaultSave::failed)
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "save current state as default",
                                               "The default state could not be written to "
                                                   + p->getDefaultFile().getFullPathName());
}

std::unique_ptr<juce::Component> Product::createEditor()
{
    return std::make_unique<ParameterSourceGUI>(this);
}

std::unique_ptr<juce::Component> Product::createStatusBar()
{
    auto bar = std::make_unique<StatusBar>();
    // The bar itself lets clicks through to what lies behind it, while its child components still
    // receive them.
    bar->setInterceptsMouseClicks(false, true);
    bar->setSize(0, PimseyLook::rowSize);
    return bar;
}

// The array holds plain pointers and deletes nothing, so whoever receives it has to take ownership
// of the rows.
juce::Array<juce::PropertyComponent*> Product::getPropertyComponents()
{
    juce::Array<juce::PropertyComponent*> components;
    auto* f = getFrame();
    if (f != nullptr)
        components.add(new ParameterPropertyComp(&f->power));
    components.add(new SafeDefaultButton(this));
    if (f != nullptr)
        components.add(new ParameterPropertyComp(&f->showHelp));
    components.add(new ParameterPropertyComp(&helpDelay));
    if (isOpenGLOffered())
        components.add(new ParameterPropertyComp(&openGL));
    return components;
}

std::unique_ptr<FrameToolbar> Product::createToolbar()
{
    if (auto* f = getFrame())
        return std::make_unique<FrameToolbar>(*f);
    return nullptr;
}
