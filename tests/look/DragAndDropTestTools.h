#pragma once

#include <JuceHeader.h>

#include "AudioDragAndDropContainer.h"
#include "GrovlinDragAndDropTarget.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "HistorySource.h"
#include "PimseyLook.h"
#include "TaggedItemBase.h"
#include "ZOLTHistory.h"

#include <vector>

// The editor window's part in drags: a plain component that is the drag container and hands out a history.
class DropWindow : public juce::Component, public AudioDragAndDropContainer, public HistorySource
{
public:
    DropWindow() { setSize(420, 300); }
    ZOLTHistory* getHistory() override { return &history; }
    void paint(juce::Graphics& g) override { g.fillAll(PimseyLook::getInstance()->baseColour); }

    ZOLTHistory history;
};

// One undoable step that a target records for a drop.
class CountingAction : public juce::UndoableAction
{
public:
    explicit CountingAction(int& c) : counter(c) {}
    bool perform() override { ++counter; return true; }
    bool undo() override { --counter; return true; }

private:
    int& counter;
};

// A drop target of the test's own: it takes internal drags that hold a tagged item of its type, records
// what every drop brings and makes one undo step of it.
class RecordingTarget : public juce::Component, public GrovlinDragAndDropTarget
{
public:
    struct Drop
    {
        juce::Point<int> position;
        juce::StringArray files;
        juce::StringArray taggedValues;
        ZOLTHistory* history = nullptr;
    };

    RecordingTarget(const juce::String& name, const juce::String& acceptedTagType, bool withZones)
        : GrovlinDragAndDropTarget(static_cast<juce::Component&>(*this)), acceptedType(acceptedTagType)
    {
        setName(name);
        if (withZones)
        {
            addZone(&before);
            addZone(&after);
        }
    }

    bool acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent) override
    {
        return dragComponent->hasItemOfType(acceptedType);
    }

    void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) override
    {
        Drop drop;
        drop.position = { x, y };
        drop.files = dragComponent->getFiles();
        for (auto* item : dragComponent->getTaggedItems())
            drop.taggedValues.add(item->getTagValue().getFullPathName());
        drop.history = dragComponent->getUndoHistory();
        drops.push_back(drop);
        if (drop.history != nullptr)
        {
            drop.history->beginNewTransaction("drop on " + getName());
            drop.history->performAction(new CountingAction(applied));
        }
    }

    void resized() override
    {
        before.area = getLocalBounds().withHeight(getHeight() / 2);
        after.area = getLocalBounds().withTrimmedTop(getHeight() / 2);
    }

    void paint(juce::Graphics& g) override
    {
        PimseyLook::getInstance()->fillRoundedBase(g, 0.0f, 0.0f, (float) getWidth(), (float) getHeight());
    }
    void paintOverChildren(juce::Graphics& g) override { paintDropZones(g); }

    DropZone before { "drop before", {} };
    DropZone after { "drop after", {} };
    juce::String acceptedType;
    std::vector<Drop> drops;
    int applied = 0;
};

// A tagged payload that counts the drops it was told about.
class CountingTaggedItem : public TaggedItemBase
{
public:
    CountingTaggedItem(const juce::File& f, const juce::String& t) : file(f), type(t) {}
    juce::String getIconName() override { return "star"; }
    juce::String getTagType() override { return type; }
    juce::File getTagValue() override { return file; }
    std::unique_ptr<TaggedItemBase> clone() override { return std::make_unique<CountingTaggedItem>(file, type); }
    void dropFinished() override { ++dropsFinished; }
    juce::String getName() override { return file.getFileName(); }

    juce::File file;
    juce::String type;
    int dropsFinished = 0;
};

// The source of internal drags, dragging as an item row does: the cleared drag component, the history
// above it, its payload and the modifier keys of the drag.
class SourceRow : public juce::Component
{
public:
    SourceRow() : item(juce::File("/presets/warm.xml"), "preset") {}
    void paint(juce::Graphics& g) override
    {
        const auto& look = *PimseyLook::getInstance();
        look.fillRoundedBox(g, look.lightColour, 0.0f, 0.0f, (float) getWidth(), (float) getHeight());
    }
    void mouseDrag(const juce::MouseEvent& e) override
    {
        if (! e.mouseWasDraggedSinceMouseDown())
            return;
        auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
        dragComponent->setUndoHistory(ZOLTHistory::findFor(this));
        dragComponent->addItem(&item);
        dragComponent->setDragModifiers(e.mods);
        started = dragComponent->startDraggingFrom(this) || started;
    }

    CountingTaggedItem item;
    bool started = false;
};
