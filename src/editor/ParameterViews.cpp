/*
 * Builds a parameter's slider and its options menu, and applies what is picked there. Showing and
 * applying are separate: showOptionsMenu waits for the menu and hands its result to
 * applyOptionsMenuResult, which can also be called directly.
 */
#include "Parameter.h"

#include "ParameterOptionHandler.h"
#include "ParameterSlider.h"
#include "SVGIcon.h"

// Parameter's view hooks, kept beside the views they make so that the model needs no interface header.

std::unique_ptr<juce::Component> Parameter::createComponent()
{
    return std::make_unique<ParameterSlider>(this, juce::String(), false);
}

// Item IDs count up from baseId + 1 and the return value is the next free one: base 0 with three
// options uses 1 to 3 and returns 4.
int Parameter::addOptionsToMenu(juce::PopupMenu& menu, int baseId)
{
    auto* current = getCurrentOption();
    int id = baseId + 1;
    for (auto* option : options)
    {
        const bool ticked = option == current;
        juce::PopupMenu::Item item(option->getName());
        item.itemID = id++;
        item.isEnabled = true;
        item.isTicked = ticked;
        item.image = SVGIcon::getInstance()->createIcon(option->getIconName(), ticked);
        menu.addItem(std::move(item));
    }
    return id;
}

juce::PopupMenu Parameter::createOptionsMenu(ParameterSlider* slider)
{
    juce::PopupMenu menu;
    addOptionsToMenu(menu, 0);
    menu.addSeparator();
    if (slider != nullptr && slider->getParameters().size() > 1)
        menu.addSectionHeader(getName() + ":");
    addModulationMenuItems(menu, slider != nullptr ? slider->getModulationIndex() : 0);
    return menu;
}

void Parameter::applyOptionsMenuResult(int result, ParameterSlider* slider)
{
    const int modulationIndex = slider != nullptr ? slider->getModulationIndex() : 0;
    handleModulationMenuResult(result, slider, modulationIndex);

    auto* option = options[result - 1];
    if (result < 1 || option == nullptr)
        return;

    // Without a slider there is no bound set to snapshot or record, so this parameter alone takes
    // the value.
    if (slider == nullptr)
    {
        selectedOptionData = option->getData();
        setValue(nullptr, {}, true, option->getValue());
        return;
    }

    // The snapshot has to come before any change, because addHistoryItems records the difference
    // from it.
    slider->snapshotValues();
    selectedOptionData = option->getData();
    auto* handler = option->getHandler();
    // A handler that answers true has dealt with the pick itself; otherwise the option's value
    // goes to the slider's parameters.
    if (handler == nullptr || ! handler->optionPicked(this, option))
        slider->setValueOfAll(option->getValue());
    slider->addHistoryItems();
}

void Parameter::showOptionsMenu(ParameterSlider* slider)
{
    auto menu = createOptionsMenu(slider);
    // A slider may go while the menu is open.
    juce::Component::SafePointer<ParameterSlider> safeSlider(slider);
    const int result = menu.show();
    if (slider != nullptr && safeSlider == nullptr)
        return;
    applyOptionsMenuResult(result, slider);
}
