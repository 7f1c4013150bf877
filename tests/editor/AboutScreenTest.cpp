/*
 * Tests the about screen: its layout, the scaling of its text, its link and the way it closes.
 * Each test builds its own Program and makes the screen, the box or the text alone from that
 * program's product. Help texts come from the Translate singleton, which outlives a test, so the
 * tests that load a table of their own load an empty file at their end. Closing is judged by two
 * things together: the screen's visibility and the request flag on the program's frame.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AboutScreen.h"
#include "HelpTestTools.h"
#include "PimseyLook.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"
#include "Translate.h"

using helptest::Program;

// The test that opens a real window and sends mouse clicks has a suite of its own, so the need for
// a display is declared for that one alone.
HALVORK_SUITE_NEEDS_DISPLAY(AboutScreenOnDesktop);

namespace
{
// A help-text table holding only the web-site address.
void loadWebAddress(const juce::File& folder, const juce::String& address)
{
    // Both objects are handed to a juce::var, which holds them by reference count, so nothing here
    // deletes them.
    auto* shared = new juce::DynamicObject();
    shared->setProperty("11", address);
    auto* table = new juce::DynamicObject();
    table->setProperty("shared", juce::var(shared));
    const auto file = folder.getChildFile("table.json");
    // ASSERT_TRUE returns from the function when it fails, which is why this helper returns void;
    // the calling test goes on.
    ASSERT_TRUE(file.replaceWithText(juce::JSON::toString(juce::var(table))));
    Translate::getInstance()->loadFromFile(file);
}

// Gives one height for each attribute run, in the order the string keeps them, so a test can
// compare all font sizes at once.
std::vector<float> runHeights(const juce::AttributedString& text)
{
    std::vector<float> heights;
    for (int i = 0; i < text.getNumAttributes(); ++i)
        heights.push_back(text.getAttribute(i).font.getHeight());
    return heights;
}
} // namespace

TEST(AboutScreen, CoversTheEditorWithTheBoxAndTheLogoAboveIt)
{
    Program program(false);
    AboutScreen screen(*program.product);
    screen.setSize(900, 556);
    EXPECT_EQ(screen.getComponentID(), "AboutScreen");
    EXPECT_TRUE(screen.isAlwaysOnTop());
    // A margin of 15 on each side: 900 - 30 = 870 and 556 - 30 = 526.
    EXPECT_EQ(screen.getBox().getBounds(), juce::Rectangle<int>(15, 15, 870, 526));
    // The product has no logo picture: an empty logo at the top centre, over the box.
    EXPECT_EQ(screen.getLogo().getBounds(), juce::Rectangle<int>(450, 200, 0, 0));
    // Children are painted in index order, so the box at 0 lies behind the logo at 1.
    EXPECT_EQ(screen.getIndexOfChildComponent(&screen.getBox()), 0);
    EXPECT_EQ(screen.getIndexOfChildComponent(&screen.getLogo()), 1);
    EXPECT_FLOAT_EQ(screen.getBox().getAlpha(), 0.8f);
    EXPECT_EQ(screen.getBox().getCloseButton().getComponentID(), "CloseAbout");
    EXPECT_EQ(screen.getBox().getAboutText().getComponentID(), "AboutArea");
    EXPECT_EQ(screen.getBox().getLogoMark().getIconId(), "logo3");
}

TEST(AboutScreen, BoxLaysOutLandscapeAndPortrait)
{
    Program program(false);
    AboutBox box(*program.product);
    auto& text = box.getAboutText();

    // 870 > 0.6 x 526: the content area is 783 x 473 at (43, 26), in thirds of 157.
    box.setSize(870, 526);
    // The content area is nine tenths of the box: 0.9 x 870 = 783 and 0.9 x 526 = 473 rounded
    // down, and 473 / 3 gives rows of 157.
    EXPECT_EQ(text.getBounds(), juce::Rectangle<int>(43, 26, 783, 157));
    // The second row starts where the text ends, at 26 + 157 = 183. The third runs from 340 to 497
    // and holds the close button with the link below it.
    EXPECT_EQ(box.getLogoMark().getBounds(), juce::Rectangle<int>(43, 183, 783, 157));
    EXPECT_EQ(box.getCloseButton().getBounds(), juce::Rectangle<int>(410, 355, 48, 48));
    const auto link = box.getLinkButton().getBounds();
    EXPECT_GE(link.getY(), box.getCloseButton().getBottom());
    EXPECT_LE(link.getBottom(), 26 + 3 * 157);

    // 300 x 600: the text takes the upper half less a row, the close button sits right under it.
    box.setSize(300, 600);
    // Half of 600 is 300, and a row of 24 less leaves 276. The side margins are 14, so 300 - 28 =
    // 272 is the width.
    EXPECT_EQ(text.getBounds(), juce::Rectangle<int>(14, 0, 272, 276));
    EXPECT_EQ(box.getCloseButton().getBounds(), juce::Rectangle<int>(126, 276, 48, 48));
    const auto mark = box.getLogoMark().getBounds();
    // The button ends at 276 + 48 = 324, so the mark, 120 high, has to fit between there and 600.
    EXPECT_GE(mark.getY(), box.getCloseButton().getBottom());
    EXPECT_LE(mark.getBottom(), 600);
    EXPECT_EQ(mark.getHeight(), 600 / 5);

    // An empty box keeps what it had.
    box.setSize(0, 600);
    EXPECT_EQ(text.getBounds(), juce::Rectangle<int>(14, 0, 272, 276));
}

TEST(AboutScreen, TextStartsAtTheScaleOfItsWidth)
{
    Program program(true);
    AboutProductComp text(*program.product);
    text.setSize(350, 200);
    const auto atOne = text.createAboutText(text.getStartScale());
    // A width of 350 is scale 1. At 700 with the same height each size doubles, for example 14 to
    // 28 and 56 to 112, so the start scale follows the width.
    EXPECT_EQ(runHeights(atOne), (std::vector<float> { 14.0f, 56.0f, 10.0f, 12.0f }));
    text.setSize(700, 200);
    EXPECT_EQ(runHeights(text.createAboutText(text.getStartScale())),
              (std::vector<float> { 28.0f, 112.0f, 20.0f, 24.0f }));

    const auto& s = atOne.getText();
    EXPECT_TRUE(s.startsWith("Welcome to\nHalvork\nv1.80\n(" + Product::getBuildString() + ")\n\n\n")) << s;
    EXPECT_TRUE(s.contains(program.product->getInfoText()));
    EXPECT_FALSE(s.containsChar('$')) << "every placeholder is filled in";
    EXPECT_EQ(atOne.getJustification(), juce::Justification::centred);
}

TEST(AboutScreen, TextIsFittedToItsBox)
{
    Program program(true);
    AboutProductComp text(*program.product);
    const juce::Rectangle<int> sizes[] = { { 783, 157 }, { 272, 276 }, { 350, 700 }, { 1800, 120 }, { 120, 900 } };
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(size.toString());
        text.setSize(size.getWidth(), size.getHeight());
        const auto layout = text.layoutAboutText(0, text.getStartScale());
        // The text's height as a share of the 80% of the component it should fill. At a height of
        // 157 the target is 125.6, and anything from about 63 to 138 passes.
        const float m = layout.getHeight() / (0.8f * (float) size.getHeight());
        EXPECT_GE(m, 0.5f);
        EXPECT_LE(m, 1.1f);
        // Only the height is fitted: a box too narrow for the longest word lets that word stick out.
        if (size.getWidth() >= 272)
            EXPECT_LE(layout.getWidth(), 0.8f * (float) size.getWidth() + 0.5f);
    }
    // The component still has the last size of the list, 120 x 900: margins of a tenth, 12 and 90,
    // leave 96 x 720. Another size added at the end of the list would change these numbers.
    EXPECT_EQ(text.getTextBox(), juce::Rectangle<float>(12.0f, 90.0f, 96.0f, 720.0f));
}

TEST(AboutScreen, CloseButtonClearsTheRequestAndHidesTheScreen)
{
    Program program(false);
    AboutScreen screen(*program.product);
    screen.setSize(900, 556);
    program.frame->setAboutRequested(true);
    screen.setVisible(true);

    // triggerClick only posts a message, so the click takes effect once the message loop runs. The
    // loop below gives it up to 100 turns of 5 ms, about half a second, and stops as soon as the
    // screen is hidden.
    screen.getBox().getCloseButton().triggerClick();
    for (int i = 0; i < 100 && screen.isVisible(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(program.frame->isAboutRequested());
}

TEST(AboutScreenOnDesktop, OnlyTheCloseButtonClosesIt)
{
    ASSERT_TRUE(TestDisplay::require());
    Program program(false);
    AboutScreen screen(*program.product);
    screen.setSize(900, 556);
    // Declared after the screen it shows, so it is destroyed first.
    TestWindow window(screen);
    ASSERT_TRUE(window.isShowing());
    program.frame->setAboutRequested(true);

    // Clicks on the overlay, the box and the about text leave it open.
    auto& box = screen.getBox();
    // The points are in the screen's coordinates. (5, 5) lies in the 15-pixel margin outside the
    // box. The text's bounds are relative to the box, so the box's position is added: (434, 104) +
    // (15, 15) = (449, 119).
    for (const auto& p : { juce::Point<int>(5, 5), box.getBounds().getCentre(),
                           box.getAboutText().getBounds().getCentre() + box.getPosition() })
        TestMouse::click(screen, p);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(program.frame->isAboutRequested());

    auto& close = box.getCloseButton();
    // This click goes to the button itself, so its position is in the button's own coordinates.
    TestMouse::click(close, close.getLocalBounds().getCentre());
    EXPECT_TRUE(TestWindow::pumpUntil([&] { return ! screen.isVisible(); }));
    EXPECT_FALSE(program.frame->isAboutRequested());
}

TEST(AboutScreen, LinkShowsOnlyForASafeWebAddress)
{
    Program program(false);
    struct Case
    {
        const char* address;
        const char* linkText; // null: no link
    };
    const Case cases[] = {
        { "https://halvork.example", "halvork.example/products/Halvork" },
        { "https://halvork.example:8443/en", "halvork.example:8443/en/products/Halvork" },
        { "http://halvork.example/site?from=app", "http://halvork.example/site/products/Halvork" },
        { "", nullptr },
        { "!! shared.11 !!", nullptr },
        { "halvork.example", nullptr },
        { "file:///etc/passwd", nullptr },
        { "javascript:alert(1)", nullptr },
        { "ftp://halvork.example", nullptr },
        { "https://", nullptr },
        { "https://.halvork.example", nullptr },
        { "https://halvork..example", nullptr },
        { "https://-halvork.example", nullptr },
        { "https://halvork.example:port", nullptr },
        { "https://halvork example", nullptr },
        { "https://halvork.example/\tx", nullptr },
        { "https://halvork.example/a\"b", nullptr },
        { "https://halvork.example/a'b", nullptr },
        { "https://halvork.example/`id`", nullptr },
        { "https://halvork.example/$HOME", nullptr },
        { "https://halvork.example\\share", nullptr },
        { "https://halvork.example/\n", nullptr },
        { "https://user@halvork.example", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.address);
        // Each case overwrites the same table file and then makes a new box, so no box carries
        // over the address of the case before.
        loadWebAddress(program.folders.root, c.address);
        AboutBox box(*program.product);
        box.setSize(870, 526);
        // The check on the address and the visible button must agree, so a refused address is
        // never offered as a link.
        EXPECT_EQ(AboutBox::isSafeWebAddress(c.address), c.linkText != nullptr);
        EXPECT_EQ(box.getLinkButton().isVisible(), c.linkText != nullptr);
        if (c.linkText == nullptr)
        {
            EXPECT_TRUE(box.getProductPageUrl().isEmpty());
            continue;
        }
        EXPECT_EQ(box.getLinkButton().getButtonText(), c.linkText);
        EXPECT_EQ(box.getProductPageUrl().toString(true),
                  juce::URL(c.address).toString(false) + "/products/Halvork");
        EXPECT_FALSE(box.getLinkButton().getBounds().intersects(box.getCloseButton().getBounds()));
        EXPECT_TRUE(box.getLocalBounds().contains(box.getLinkButton().getBounds()));
    }
    Translate::getInstance()->loadFromFile({});
}

TEST(AboutScreen, Pictures)
{
    Program program(true);
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    {
        AboutScreen landscape(*program.product);
        landscape.setSize(900, 556);
        const auto landscapePicture = landscape.createComponentSnapshot(landscape.getLocalBounds());
        // Only the writing of the file is checked; what the picture shows is left to the eye.
        EXPECT_TRUE(saveTestPicture(landscapePicture, "about", "about-900x556").existsAsFile());
        // With a web address added to the shipped table, the link shows under the close button.
        auto table = juce::JSON::parse(helptest::shippedData().getChildFile("Halvork/helptexts.json"));
        // The var refers to the object inside the parsed table, so setting the property changes
        // what is written out below.
        table["shared"].getDynamicObject()->setProperty("11", "https://halvork.example");
        const auto file = program.folders.root.getChildFile("linked.json");
        ASSERT_TRUE(file.replaceWithText(juce::JSON::toString(table)));
        Translate::getInstance()->loadFromFile(file);
        AboutScreen linked(*program.product);
        linked.setSize(900, 556);
        ASSERT_TRUE(linked.getBox().getLinkButton().isVisible());
        const auto linkedPicture = linked.createComponentSnapshot(linked.getLocalBounds());
        EXPECT_TRUE(saveTestPicture(linkedPicture, "about", "about-with-link").existsAsFile());
        // The table with the web address is still loaded, so the portrait picture is taken with
        // the link's address in place too.
        AboutScreen portrait(*program.product);
        portrait.setSize(420, 760);
        const auto portraitPicture = portrait.createComponentSnapshot(portrait.getLocalBounds());
        EXPECT_TRUE(saveTestPicture(portraitPicture, "about", "about-420x760").existsAsFile());
    }
    // The screens above went with the inner block, so none of them is alive when the default look
    // changes back.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    Translate::getInstance()->loadFromFile({});
}
