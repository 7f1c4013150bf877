#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "GrovlinTreeItemDragAndDropComponent.h"
#include "look/DragAndDropTestTools.h"

TEST(GrovlinTreeItemDragAndDropComponent, OwnedObjectsAreDraggedItemsWhoseFilesGoOutsideAndGoWhenItClears)
{
    auto* drag = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    CountingTaggedItem borrowed(juce::File("/presets/a.xml"), "preset");
    drag->addItem(&borrowed);
    drag->addFile("/samples/kick.wav");
    drag->addFile("/presets/b.xml");
    juce::WeakReference<TaggedItemBase> first, second;
    {
        auto a = std::make_unique<CountingTaggedItem>(juce::File("/presets/b.xml"), "preset");
        auto b = std::make_unique<CountingTaggedItem>(juce::File("/presets/c.xml"), "preset");
        first = a.get();
        second = b.get();
        drag->addOwnedObject(std::move(a));
        drag->addOwnedObject(std::move(b));
    }
    drag->addXml(std::make_unique<juce::XmlElement>("carried"));
    drag->setHeldXml(std::make_unique<juce::XmlElement>("held"));

    EXPECT_EQ(drag->getDraggedItems().size(), 3);
    EXPECT_EQ(drag->getTaggedItems().getFirst(), second.get()); // the last added first
    EXPECT_EQ(drag->getFiles(), juce::StringArray({ "/samples/kick.wav", "/presets/b.xml" }));
    // The files, then the owned objects' files from the last to the first, each once.
    EXPECT_EQ(drag->getAllFiles(), juce::StringArray({ "/samples/kick.wav", "/presets/b.xml", "/presets/c.xml" }));
    EXPECT_EQ(drag->getFileOfItemOfType("preset"), "/presets/a.xml");

    // Every drag starts from a cleared instance: what it owned is deleted, what it borrowed is let go.
    EXPECT_EQ(GrovlinTreeItemDragAndDropComponent::getClearedInstance(), drag);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(drag->getHeldXml(), nullptr);
    EXPECT_TRUE(drag->getDraggedItems().isEmpty());
    EXPECT_TRUE(drag->getAllFiles().isEmpty());
    EXPECT_FALSE(drag->hasItemOfType("preset"));
    EXPECT_EQ(drag->loadXmlOfItemOfType("preset"), nullptr);
}
