#pragma once

#include <JuceHeader.h>

#include <unordered_map>

#include "List.h"
#include "ListItem.h"

// The concrete list: it owns its items and deletes them, last to first, when it dies.
template <typename ItemClass>
class OwnedList : public juce::ListBoxModel, public virtual List
{
public:
    OwnedList() = default;
    ~OwnedList() override
    {
        // Items going one by one may still ask where the others are.
        positionsValid = false;
        items.clear();
    }

    ListItem* getItem(int index) override { return items[index]; }
    int size() override { return items.size(); }
    // In constant time: lists are filled and emptied an item at a time, and a skin may hold thousands.
    int indexOf(const ListItem* item) override
    {
        if (! positionsValid)
            rebuildPositions();
        const auto found = positions.find(item);
        return found != positions.end() ? found->second : -1;
    }

    void remove(ListItem* item) override
    {
        const int index = indexOf(item);
        if (index >= 0)
        {
            // An item that leaves may be deleted elsewhere later: the selection must not keep it.
            selection.deselect(item);
            items.remove(index, false);
            positions.erase(item);
            // The items after it have moved up: their positions are found again on the next question.
            if (index != items.size())
                positionsValid = false;
        }
        sendChangeMessage();
    }

    void insert(ListItem* item, int index) override
    {
        auto* typed = dynamic_cast<ItemClass*>(item);
        jassert(item == nullptr || typed != nullptr);
        if (typed != nullptr && indexOf(item) < 0)
        {
            const bool appends = index < 0 || index >= items.size();
            items.insert(appends ? -1 : index, typed);
            if (appends)
                positions[item] = items.size() - 1;
            else
                positionsValid = false;
        }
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
    void deleteAllQuietly()
    {
        items.clear();
        positions.clear();
        positionsValid = true;
    }

private:
    void rebuildPositions()
    {
        positions.clear();
        positions.reserve((size_t) items.size());
        for (int i = 0; i < items.size(); ++i)
            positions[static_cast<const ListItem*>(items.getUnchecked(i))] = i;
        positionsValid = true;
    }

    juce::OwnedArray<ItemClass> items;
    // Where each item stands; rebuilt after an insert or removal in the middle moved the others.
    std::unordered_map<const ListItem*, int> positions;
    bool positionsValid = true;
};
