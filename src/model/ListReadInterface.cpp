/*
 * Lets the item build its own row; a null item asserts in debug builds.
 */
#include "ListReadInterface.h"

#include "ListItem.h"

std::unique_ptr<juce::Component> ListReadInterface::createItemComponent(int index)
{
    auto* item = getItem(index);
    jassert(item != nullptr);
    return item != nullptr ? item->createListRowComponent() : nullptr;
}
