#pragma once

#include <JuceHeader.h>

#include "List.h"
#include "ListItem.h"

// The concrete list: it owns its items and deletes them, last to first, when it dies.
template <typename ItemClass>
class OwnedList : public juce::ListBoxModel, public virtual List
{
public:
    OwnedList() = default;
    ~OwnedList() override { items.clear(); }

    ListItem* getItem(int index) override { return items[index]; }
    int size() override { return items.size(); }
    int indexOf(const ListItem* item) override
    {
        for (int i = 0; i < items.size(); ++i)
            if (static_cast<const ListItem*>(items.getUnchecked(i)) == item)
                return i;
        return -1;
    }

    void remove(ListItem* item) override
    {
        const int index = indexOf(item);
        if (index >= 0)
        {
            // An item that leaves may be deleted elsewhere later: the selection must not keep it.
            selection.deselect(item);
            items.remove(index, false);
        }
        sendChangeMessage();
    }

    void insert(ListItem* item, int index) override
    {
        auto* typed = dynamic_cast<ItemClass*>(item);
        jassert(item == nullptr || typed != nullptr);
        if (typed != nullptr && indexOf(item) < 0)
            items.insert(index >= 0 && index <= items.size() ? index : -1, typed);
        sendChangeMessage();
    }

    int getNumRows() override { return size(); }
    void paintListBoxItem(int /*row*/, juce::Graphics& g, int width, int height, bool selected) override
    {
        if (selected)
            g.fillAll(juce::Colours::red);
        g.setColour(juce::Colours::black);
        g.drawHorizontalLine(height - 1, 0.0f, static_cast<float>(width));
    }

    // Deletes every item, last to first, without change messages or list callbacks.
    void deleteAllQuietly() { items.clear(); }

private:
    juce::OwnedArray<ItemClass> items;
};
