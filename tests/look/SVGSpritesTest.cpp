/*
 * Tests the lookup of icon paths by id, first on the embedded sheet and then on small literal ones
 * whose shapes are known exactly. The embedded sheet is held against the program's list of ids in
 * both directions, so the two must be changed together. A successful lookup adds one entry to the
 * sheet's cache, and the tests watch that count to tell hits from misses. The last tests follow a
 * path into a drawable, where it is scaled, centred and coloured.
 */
#include "look/IconSheetIds.h"

#include "IconSheetData.h"
#include "PimseyLook.h"
#include "SVGIcon.h"
#include "SVGSprites.h"

#include <gtest/gtest.h>

namespace
{
// A small sheet with the traps of the real one: a layer before the icons' id, a second group, an icon
// with attributes that are not read.
const char* smallSheet = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg">
  <defs><path id="inDefs" d="M0 0L5 0L5 5Z"/></defs>
  <metadata/>
  <g id="icons">
    <path id="star" style="fill:red" transform="scale(4)" d="M0 0L10 0L10 10L0 10Z"/>
    <path id="tri" d="M0 0L4 8L8 0Z"/>
  </g>
  <g id="other">
    <path id="second" d="M0 0L5 0L5 5Z"/>
  </g>
</svg>)svg";
} // namespace

TEST(SVGSprites, EveryIdOfTheProgramHasANonEmptyPathOnTheGrid)
{
    SVGSprites sheet(SVGIcon::getSheetText());
    const auto ids = iconSheetIds();
    // The count is pinned, so adding or removing an icon means changing the list, the sheet and
    // this number.
    ASSERT_EQ(ids.size(), 85);
    for (const auto& id : ids)
    {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(sheet.hasIcon(id));
        const auto path = sheet.getPath(id);
        EXPECT_FALSE(path.isEmpty());
        // Every icon spans the whole 24-unit grid, so fitting it to a box keeps the grid's scale.
        EXPECT_EQ(path.getBounds(), juce::Rectangle<float>(0.0f, 0.0f, 24.0f, 24.0f));
    }
    // Each id was asked for twice above, through hasIcon and getPath, yet makes one entry.
    EXPECT_EQ(sheet.getNumCachedIcons(), ids.size());
}

TEST(SVGSprites, TheSheetsFirstGroupHoldsOnePlainPathPerIdAndNothingElse)
{
    auto root = juce::XmlDocument::parse(juce::String::fromUTF8(SVGIcon::getSheetText()));
    ASSERT_NE(root, nullptr);
    // Takes the first group in the file. It belongs to root, which must stay alive while the group
    // is read.
    auto* icons = root->getChildByName("g");
    ASSERT_NE(icons, nullptr);
    EXPECT_FALSE(icons->hasAttribute("transform"));
    juce::StringArray seen;
    for (auto* path : icons->getChildIterator())
    {
        SCOPED_TRACE(path->getStringAttribute("id").toStdString());
        EXPECT_EQ(path->getTagName(), "path");
        // Two attributes, one of them "d", leave room for just the id. A path without an id would
        // add an empty string to the list and fail the final comparison.
        EXPECT_EQ(path->getNumAttributes(), 2);
        EXPECT_TRUE(path->hasAttribute("d"));
        EXPECT_FALSE(seen.contains(path->getStringAttribute("id")));
        seen.add(path->getStringAttribute("id"));
    }
    // Both lists are sorted, case-sensitively, so the order in the sheet does not matter.
    seen.sort(false);
    auto ids = iconSheetIds();
    ids.sort(false);
    EXPECT_EQ(seen, ids);
}

TEST(SVGSprites, TheEmbeddedSheetIsOneNulTerminatedText)
{
    const auto* text = SVGIcon::getSheetText();
    EXPECT_EQ(text[IconSheetData::halvorkicons_svgSize], '\0');
    // No zero byte occurs before the end, so the text can be passed as a plain C string without
    // being cut short.
    EXPECT_EQ((int) std::strlen(text), IconSheetData::halvorkicons_svgSize);
}

TEST(SVGSprites, UnknownIdsAnswerNothingAndAreNotCached)
{
    SVGSprites sheet(smallSheet);
    // Wrong case, a trailing space, an empty id, an unknown one, a path in defs, one in the second
    // group and the group's own id. None may match or leave a cache entry.
    for (const auto* id : { "Star", "STAR", "star ", "", "nothing", "inDefs", "second", "icons" })
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(sheet.hasIcon(id));
        EXPECT_TRUE(sheet.getPath(id).isEmpty());
        EXPECT_EQ(sheet.getNumCachedIcons(), 0);
    }
}

TEST(SVGSprites, AHitIsParsedOnceAndHandedOutAsIndependentCopies)
{
    SVGSprites sheet(smallSheet);
    auto first = sheet.getPath("star");
    EXPECT_EQ(sheet.getNumCachedIcons(), 1);
    // Only "d" is read: neither the style nor the transform.
    EXPECT_EQ(first.getBounds(), juce::Rectangle<float>(0.0f, 0.0f, 10.0f, 10.0f));

    // Changing the returned path must not reach the cached one: a shared path would come back 30
    // units wide instead of 10.
    first.applyTransform(juce::AffineTransform::scale(3.0f));
    const auto second = sheet.getPath("star");
    EXPECT_EQ(second.getBounds(), juce::Rectangle<float>(0.0f, 0.0f, 10.0f, 10.0f));
    EXPECT_TRUE(sheet.hasIcon("star"));
    EXPECT_EQ(sheet.getNumCachedIcons(), 1);

    // hasIcon on its own is enough to load an icon into the cache.
    EXPECT_TRUE(sheet.hasIcon("tri"));
    EXPECT_EQ(sheet.getNumCachedIcons(), 2);
}

TEST(SVGSprites, ASheetWithoutGroupAnswersNothing)
{
    // The path sits directly under the root, outside a group, so it is not found.
    SVGSprites noGroup(R"(<svg><path id="star" d="M0 0L1 1L0 1Z"/></svg>)");
    EXPECT_FALSE(noGroup.hasIcon("star"));
    SVGSprites notXml("not a sheet");
    EXPECT_FALSE(notXml.hasIcon("star"));
}

TEST(SVGSprites, CreateDrawableFitsTheIconIntoItsSquare)
{
    SVGSprites sheet(smallSheet);
    // An empty id gives no drawable at all, whereas an unknown id gives a drawable with an empty
    // path. Callers must allow for both.
    EXPECT_EQ(sheet.createDrawable({}, 24, juce::Colours::white), nullptr);

    auto missing = sheet.createDrawable("nothing", 24, juce::Colours::white);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getPath().isEmpty());

    // An icon twice as tall as wide is scaled to the square's height and centred across it.
    auto tall = std::make_unique<SVGSprites>(R"(<svg><g><path id="tall" d="M0 0L5 0L5 10L0 10Z"/></g></svg>)");
    auto drawable = tall->createDrawable("tall", 30, juce::Colours::red);
    ASSERT_NE(drawable, nullptr);
    // The 5 x 10 shape is scaled by 30 / 10 = 3 to 15 x 30, and half of the 15 px left over puts
    // it at x = 7.5.
    EXPECT_EQ(drawable->getPath().getBounds(), juce::Rectangle<float>(7.5f, 0.0f, 15.0f, 30.0f));
    EXPECT_EQ(drawable->getFill().colour, juce::Colours::red);
}

TEST(SVGIcon, MenuIconsAreOneRowHighInTheTextOrAccentColour)
{
    auto* icons = SVGIcon::getInstance();
    EXPECT_EQ(icons->createIcon({}, false), nullptr);

    auto plain = icons->createIcon("star", false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPath().getBounds(), juce::Rectangle<float>(0.0f, 0.0f, 24.0f, 24.0f));
    EXPECT_EQ(plain->getFill().colour, PimseyLook::getInstance()->textColour);

    auto highlighted = icons->createIcon("star", true);
    ASSERT_NE(highlighted, nullptr);
    EXPECT_EQ(highlighted->getFill().colour, PimseyLook::getInstance()->accentColour);
}
