#pragma once

#include <JuceHeader.h>

#include "AudioItem.h"
#include "AudioItemList.h"
#include "ListItemFactory.h"
#include "OwnedList.h"
#include "XmlAble.h"

// A plain audio item of the tests' own.
class TestItem : public AudioItem
{
public:
    explicit TestItem(const juce::String& n = "item") { setName(n); }
    void prepareToPlay(double, int) override {}
    void releaseResources() override { ++released; }
    int released = 0;
};

// An item list of test items that makes items from stored elements and, as its own item factory, new ones.
class TestItemList : public OwnedList<ListItem>, public AudioItemList, public ListItemFactory
{
public:
    TestItemList() { setItemFactory(this); }
    AudioItem* createItem(const juce::XmlElement& element, int index, int flags) override
    {
        lastFlags = flags;
        auto* item = new TestItem();
        item->readFromXml(element, XmlAble::presetMode, nullptr);
        item->moveTo(this, index, nullptr);
        return item;
    }
    std::unique_ptr<ListItem> createListItem(const juce::XmlElement*) override
    {
        return std::make_unique<TestItem>("new");
    }
    int lastFlags = -1;
};
