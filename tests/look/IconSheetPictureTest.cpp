/*
 * Draws the ids into a grid of cells, eight to a row, and saves the grid as one picture; the only
 * thing checked is that the picture file exists.
 */
#include "look/IconSheetIds.h"
#include "support/TestPictures.h"

#include "SVGIcon.h"

#include <gtest/gtest.h>

// A contact sheet of every icon at 48 and 24 px with its id under it, to look at.
TEST(IconSheetPicture, EveryIconAt48And24Pixels)
{
    const auto ids = iconSheetIds();
    const int columns = 8, cellW = 112, cellH = 92;
    // Rounds up so a part-filled last row still gets its height: 9 ids give (9 + 7) / 8 = 2 rows.
    const int rows = (ids.size() + columns - 1) / columns;
    juce::Image image(juce::Image::RGB, columns * cellW, rows * cellH, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colour(41, 41, 40));

    for (int i = 0; i < ids.size(); ++i)
    {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        g.setColour(juce::Colour(82, 81, 80));
        g.fillRect(x + 1, y + 1, cellW - 2, cellH - 2);

        const auto path = SVGIcon::getInstance()->getPath(ids[i]);
        const juce::Rectangle<float> big((float) x + 14, (float) y + 10, 48, 48);
        // Both boxes centre on y + 34 (10 + 24 and 22 + 12), so the two sizes sit level.
        const juce::Rectangle<float> small((float) x + 74, (float) y + 22, 24, 24);
        g.setColour(juce::Colours::white.withAlpha(0.08f));
        g.fillRect(big);
        g.fillRect(small);
        g.setColour(juce::Colours::white);
        for (const auto& box : { big, small })
            g.fillPath(path, path.getTransformToScaleToFit(box, true));

        g.setFont(13.0f);
        g.drawText(ids[i], x, y + cellH - 28, cellW, 20, juce::Justification::centred);
    }

    const auto file = saveTestPicture(image, "look", "icon-sheet");
    EXPECT_TRUE(file.existsAsFile());
}
