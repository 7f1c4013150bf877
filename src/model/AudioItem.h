#pragma once

#include <JuceHeader.h>

#include "ContextEditorSource.h"
#include "DraggableObject.h"
#include "MuteSoloItem.h"
#include "OnOffParameter.h"
#include "PresetListListener.h"
#include "PresetSource.h"
#include "SimpleNamableObject.h"
#include "TaggedItemHandler.h"
#include "TaggedItemSource.h"
#include "XmlAbleFactoryProduct.h"
#include "XmlAbleListItem.h"

class AudioItemList;

// The base of everything in an item list of the audio model: a stored, named, identified, undoable list
// item with a lock flag and a mute and solo state.
class AudioItem : public MuteSoloItem,
                  public XmlAbleListItem,
                  public TaggedItemSource,
                  public TaggedItemHandler,
                  public ContextEditorSource,
                  public virtual XmlAbleFactoryProduct,
                  public virtual SimpleNamableObject,
                  public virtual juce::ChangeBroadcaster,
                  public virtual DraggableObject,
                  public virtual PresetListListener,
                  public virtual PresetSource
{
public:
    AudioItem();
    ~AudioItem() override;

    XMLABLE_CLASS_WORD(AudioItem)
    void writeToXml(juce::XmlElement& element, int mode) override;
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    void listChanged(List* newList) override;
    void aboutToBeTrashed(ZOLTHistory* history) override;
    // Entering the trash releases the resources, possibly twice in a row.
    void trashed() override;
    virtual void audioItemListChanged(AudioItemList* /*list*/) {}
    void aboutToMove(List* newList, ZOLTHistory* history) override;
    std::unique_ptr<Preset> createPreset(PresetListBase* list, int mode) override;
    juce::String getPresetName() override { return getName(); }
    void mouseUp(const juce::MouseEvent&) override {}
    virtual void prepareToPlay(double sampleRate, int blockSize) = 0;
    virtual void releaseResources() = 0;
    juce::String getIconName() override { return "star"; }
    std::unique_ptr<DraggableObject> createTaggedItem() override { return nullptr; }
    // Accepts payloads whose tag type is this item's type word, ignoring case.
    bool canHandle(TaggedItemBase* item) override;
    void handleItem(TaggedItemBase*) override {}
    std::unique_ptr<juce::Component> createContextEditor() override { return createEditorComponent(); }
    juce::String getContextEditorName() override { return "audioitem"; }
    // A copy with a fresh identity and " copy" after its name, made by the target list (else this
    // item's own); null without one.
    virtual AudioItem* duplicate(AudioItemList* target, int index);
    // Whether the drag holds a tagged payload of this item's tag: a stored item of this kind.
    bool isInterestedInDrag(GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    // Replaces this item by the dropped one, in the item list, as one undo step when the drag carries a
    // history. Nothing happens unless the dropped file reads as an item of this kind and there is a list.
    void itemDropped(juce::Point<int> dropPosition, GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    virtual bool isActive() { return active != 0; }
    std::unique_ptr<juce::Component> createListRowComponent() override;
    virtual std::unique_ptr<juce::Component> createEditorComponent() { return createListRowComponent(); }
    virtual std::unique_ptr<juce::Component> createAuxiliaryComponent() { return createEditorComponent(); }
    // Locked items cannot be removed, nor can an item whose owner holds it outside every list.
    bool isRemovable() override { return ! locked->isOn() && ! heldByOwner; }
    // An owner that keeps the item itself (not through a list) sets this, so that no view moves it into
    // the history's trash, which would then delete it a second time.
    void setHeldByOwner(bool shouldBeHeld) { heldByOwner = shouldBeHeld; }

    OnOffParameter& getLockedParameter() { return *locked; }
    AudioItemList* getAudioItemList() const;

    using SimpleNamableObject::setName;

private:
    std::unique_ptr<OnOffParameter> locked;
    int active = 1;
    bool wasSelectedWhenTrashed = false;
    bool inTrash = false;
    bool heldByOwner = false;
    juce::WeakReference<List> audioItemList;

    JUCE_DECLARE_WEAK_REFERENCEABLE(AudioItem)
};
