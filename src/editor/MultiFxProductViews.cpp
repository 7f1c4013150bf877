/*
 * Chooses the product's editor and toolbar and fills its property panel. Each choice goes from the
 * most specific view to a general one, and the element may supply its own. The panel receives the
 * product's properties first, then the skin section, then the element's.
 */
#include "MultiFxProduct.h"

#include "MultiFxFrame.h"
#include "MultiFxToolbar.h"
#include "ParameterPropertyComp.h"
#include "SkinGUI.h"

// MultiFxProduct's view hooks, kept beside the views they make so that the processor needs no interface header.

std::unique_ptr<juce::Component> MultiFxProduct::createEditor()
{
    if (element == nullptr)
        return nullptr;
    // An existing skin file wins over the element's custom editor, which wins over its fallback
    // editor.
    if (skin->getFile().existsAsFile())
        return std::make_unique<SkinGUI>(skin.get(), skin->getScale());
    if (auto custom = element->createCustomEditor())
        return custom;
    return element->createEditor(nullptr);
}

std::unique_ptr<FrameToolbar> MultiFxProduct::createToolbar()
{
    if (element != nullptr)
    {
        auto own = element->createToolbar();
        if (auto* toolbar = dynamic_cast<FrameToolbar*>(own.get()))
        {
            // Ownership moves to the cast pointer. A component of another kind stays in own, is
            // deleted there, and the default toolbar is tried instead.
            own.release();
            return std::unique_ptr<FrameToolbar>(toolbar);
        }
    }
    // The toolbar's constructor dereferences the frame, so none is built without one.
    if (getFrame() == nullptr)
        return nullptr;
    return std::make_unique<MultiFxToolbar>(this);
}

juce::Array<juce::PropertyComponent*> MultiFxProduct::getPropertyComponents()
{
    auto components = Product::getPropertyComponents();
    if (auto* f = frame.get())
        components.add(new ParameterPropertyComp(&f->compensate));
    return components;
}

void MultiFxProduct::addPropertiesToPanel(juce::PropertyPanel& panel)
{
    PropertySource::addPropertiesToPanel(panel);

    auto skinComponents = skin->getPropertyComponents();
    const auto folders = getSkinsFolder().findChildFiles(juce::File::findDirectories, false, "*");

    skinsParameter.reset();
    // A choice needs at least two folders. Values count from 1: with three folders the range is 1
    // to 3, and folders[2] has value 3.
    if (folders.size() > 1)
    {
        skinsParameter = std::make_unique<SimpleParameter>("skins", 1.0, (double) folders.size(), 1.0);
        skinsParameter->setClickSelectsOption(false);
        for (int i = 0; i < folders.size(); ++i)
            skinsParameter->addOption(new ParameterOption(folders[i].getFileName(), juce::String(), (double) (i + 1)));
        skinsParameter->addParameterListener(this);
        skinComponents.add(new ParameterPropertyComp(skinsParameter.get()));
        // Selects the folder that holds the current skin file; with no match the loop sets
        // nothing.
        for (int i = 0; i < folders.size(); ++i)
            if (skinFile.getParentDirectory() == folders[i])
                skinsParameter->setValue(nullptr, {}, true, (double) (i + 1));
    }

    if (skin->getFile().existsAsFile() || ! folders.isEmpty())
        addPropertySection(panel, skinComponents, skin->getPropertySectionName());
    else
        for (auto* c : skinComponents)
            delete c;

    if (element != nullptr)
        element->addPropertiesToPanel(panel);
}
