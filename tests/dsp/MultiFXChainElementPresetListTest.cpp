/*
 * Checks that an element made by a factory has one preset list of its own, while one made directly
 * has none. The list's folders carry the factory's name, and its snapshots store and restore the
 * element's state.
 */
#include "dsp/ElementTestTools.h"
#include "support/TemporaryDataFolders.h"
#include "MultiFXChainElementFactory.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace
{
class NamedFactory : public MultiFXChainElementFactory
{
public:
    juce::String getName() override { return "Tester"; }
    std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement*) override
    {
        return std::make_unique<GainElement>();
    }
};
} // namespace

TEST(MultiFXChainElementPresetList, MadeOnceForAnElementOfAFactory)
{
    // Must exist before the list is made, since the expected preset paths lie under these folders.
    TemporaryDataFolders folders;
    GainElement orphan;
    EXPECT_EQ(orphan.getPresetList(), nullptr);

    NamedFactory factory;
    // Going through create() is what ties the element to its factory; the orphan above lacks that
    // link.
    std::unique_ptr<XmlAbleFactoryProduct> made = factory.create(nullptr);
    auto* element = dynamic_cast<GainElement*>(made.get());
    ASSERT_NE(element, nullptr);
    auto* list = element->getPresetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(element->getPresetList(), list);
    EXPECT_EQ(list->getType(), "Tester");
    EXPECT_EQ(list->getUserFolder(), folders.home.getChildFile(".config/ZOLT/Tester/presets"));
    EXPECT_EQ(list->getFactoryFolder(), folders.common.getChildFile("Tester/presets"));
    EXPECT_EQ(list->getPresetSource(), static_cast<PresetSource*>(element));

    // The element's snapshot is its own state, and recalling it reads it back.
    element->getDryParameter().setValue(nullptr, {}, true, 0.25);
    list->addSnapshot();
    element->getDryParameter().setValue(nullptr, {}, true, 0.75);
    // The value is 0.75 by now, so reading 0.25 afterwards shows that the snapshot was applied.
    list->recallSnapshot(0, nullptr);
    EXPECT_DOUBLE_EQ(element->getDryParameter().getValue(), 0.25);
}
