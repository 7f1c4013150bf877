/*
 * Tests how DocTool reads, looks up, formats and writes help entries, and how DocToolWindow edits
 * them. A test first writes the shared and product help files through HelpFixture and sets the
 * export variable if it needs one; f.start() then binds the product and loads the entries. Entries
 * are dynamic objects found by key, and the tests read their properties directly. Round trips go
 * through a second DocTool, so that entries still held by the first cannot hide a loss in the
 * file.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DataFolders.h"
#include "DocTool.h"
#include "DocToolWindow.h"
#include "HelpTestTools.h"
#include "PimseyLook.h"
#include "support/RecordingGraphicsContext.h"

#include <csignal>
#include <sys/resource.h>

using helptest::HelpFixture;
using helptest::ScopedEnvironment;

namespace
{
// Returns a marker for a missing entry, which DocTool::getText would report as an empty string,
// just like an entry without text.
juce::String textOf(DocTool& tool, const juce::String& key)
{
    auto* e = tool.getEntry(key);
    return e != nullptr ? e->getProperty("text").toString() : juce::String("<none>");
}

// Every file below a folder, as paths relative to it.
juce::StringArray filesBelow(const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& f : folder.findChildFiles(juce::File::findFiles, true, "*"))
        names.add(f.getRelativePathFrom(folder));
    // The folder search promises no order, so the names are sorted before they are compared with a
    // fixed list. The comparison is case-sensitive, which puts capitals first.
    names.sort(false);
    return names;
}

// Lowers the file-size limit of the process for its life, with SIGXFSZ ignored so that an oversized write
// fails instead of ending the process; both are put back afterwards.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the handler returns, the reverse of the constructor's order.
        // Otherwise an oversized write between the two steps would end the process by the signal's
        // default action.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
};
} // namespace

TEST(DocTool, ReadsHeadersTitlesOptionsAndTexts)
{
    HelpFixture f;
    f.write(f.productHelpFile(), "lines before the first header are ignored\n"
                                 "#Plain\n"
                                 "#Titled/A title\r\n"
                                 "first line\r\n"
                                 "\r\n"
                                 "second line\r\n"
                                 "#Multi/Shots/{\"multi\": true}/ignored field\n"
                                 "#Bad/Options/{not json\n"
                                 "#Sp#lit/Joined # title\n"
                                 "text\n");
    f.start();
    auto& tool = f.tool;

    auto* plain = tool.getEntry("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getProperty("title").toString(), "Plain");
    EXPECT_TRUE(plain->getProperty("options").isVoid());
    EXPECT_TRUE(plain->getProperty("multi").isVoid());
    EXPECT_EQ(plain->getProperty("text").toString(), "") << "a header right after a header opens an empty entry";
    EXPECT_EQ(plain->getProperty("source").toString(), f.productHelpFile().getFullPathName());

    EXPECT_EQ(tool.getTitle("Titled"), "A title");
    // Carriage returns are dropped, the empty line inside the text stays, and the last line keeps
    // its break.
    EXPECT_EQ(textOf(tool, "Titled"), "first line\n\nsecond line\n");
    EXPECT_TRUE((bool) tool.getEntry("Multi")->getProperty("multi"));
    EXPECT_EQ(tool.getTitle("Multi"), "Shots");
    // A third field that is not valid JSON costs the entry its options only; Bad is still among
    // the keys below.
    EXPECT_TRUE(tool.getEntry("Bad")->getProperty("options").isVoid());
    // The key is treated alike, #Sp#lit giving Split. The title keeps the spaces on both sides of
    // the dropped sign, hence the two in a row.
    EXPECT_EQ(tool.getTitle("Split"), "Joined  title") << "every # of a header is dropped where it stands";
    EXPECT_EQ(textOf(tool, "Split"), "text\n");
    EXPECT_EQ(tool.getKeys(), juce::StringArray({ "Plain", "Titled", "Multi", "Bad", "Split" }));
    EXPECT_EQ(tool.getTitle("Missing"), "");
    EXPECT_EQ(tool.getText("Missing"), "");
}

TEST(DocTool, ProductEntriesWinAndOnlyTheyAreWrittenBack)
{
    HelpFixture f;
    f.write(f.sharedHelpFile(), "#Both/shared title\nshared text\n#SharedOnly/s\nonly shared\n");
    f.write(f.productHelpFile(), "#Both/product title\nproduct text\n#ProductOnly/p\nonly product\n");
    f.start();
    auto& tool = f.tool;

    // The product's entry replaces the shared one of the same key as a whole, title and text
    // together.
    EXPECT_EQ(tool.getTitle("Both"), "product title");
    EXPECT_EQ(textOf(tool, "Both"), "product text\n");
    EXPECT_EQ(textOf(tool, "SharedOnly"), "only shared\n");
    // SharedOnly is absent here although it can be looked up above. The second line break after
    // each text is added by the writer as a separator.
    EXPECT_EQ(tool.createHelpFileText(), "#Both/product title\nproduct text\n\n#ProductOnly/p\nonly product\n\n");
}

TEST(DocTool, HelpFileRoundTripKeepsLinesThatLookLikeHeadersOrReferences)
{
    HelpFixture f;
    auto& product = f.start();
    auto& tool = f.tool;

    // Entries as the makers' editor makes them.
    const juce::String texts[] = { "#Other is the first word\n##Other and ###Other too\nplain\n",
                                   "+Sub heading\n  indented\n#\n", "", "ends without a line break" };
    for (int i = 0; i < 4; ++i)
    {
        juce::DynamicObject::Ptr e = new juce::DynamicObject();
        e->setProperty("key", "Key" + juce::String(i));
        // A slash separates header fields, so an unchanged a/b would end the title at a and leave
        // the rest to be read as options.
        e->setProperty("title", i == 1 ? "a/b #title" : "title " + juce::String(i));
        e->setProperty("text", texts[i]);
        // The window gives the entries it creates this same source, the product's name, whereas an
        // entry loaded from a file carries the file's path.
        e->setProperty("source", product.getName());
        if (i == 2)
            e->setProperty("options", juce::JSON::parse("{\"multi\": true}"));
        tool.storeEntry("Key" + juce::String(i), e);
    }

    const auto written = tool.createHelpFileText();
    f.write(f.productHelpFile(), written);
    DocTool reader;
    reader.setProduct(&product);

    EXPECT_EQ(reader.getKeys(), juce::StringArray({ "Key0", "Key1", "Key2", "Key3" }))
        << "no text line became a header:\n" << written;
    // Lines that begin with # gain a leading space, which keeps the reader from taking them for
    // headers. A # further along a line needs none.
    EXPECT_EQ(textOf(reader, "Key0"), " #Other is the first word\n ##Other and ###Other too\nplain\n\n");
    EXPECT_EQ(textOf(reader, "Key1"), "+Sub heading\n  indented\n #\n\n");
    // Texts are padded until they end in two line breaks: the empty one gains two, as does Key3,
    // while Key0 already ends in one and gains one.
    EXPECT_EQ(textOf(reader, "Key2"), "\n\n");
    EXPECT_EQ(textOf(reader, "Key3"), "ends without a line break\n\n");
    EXPECT_EQ(reader.getTitle("Key1"), "a-b title") << "a title cannot break the header's fields";
    EXPECT_TRUE((bool) reader.getEntry("Key2")->getProperty("multi"));

    // What was read once is written back unchanged.
    EXPECT_EQ(reader.createHelpFileText(), written);
}

TEST(DocTool, ReferencesBecomeTitles)
{
    HelpFixture f;
    f.write(f.sharedHelpFile(), "#Knob/the knob\nturn it\n#Knobs/all knobs\nmany\n#Untitled\n");
    f.write(f.productHelpFile(), "#Text/t\nSee #Knob, ##Knob and ###Knob; #Nothing stays; #Untitled.\n"
                                 "#Longer/l\nall: #Knobs first\n");
    f.start();

    // One, two or three signs before a key vanish together with it. Untitled has no title field,
    // so its key serves as the title, while Nothing has no entry and keeps its sign.
    EXPECT_EQ(f.tool.getText("Text"), "See the knob, the knob and the knob; #Nothing stays; Untitled.\n");
    // Plain substring replacement: the shorter key, read first, takes the start of the longer reference.
    EXPECT_EQ(f.tool.getText("Longer"), "all: the knobs first\n");
    EXPECT_EQ(f.tool.replaceReferences("no references"), "no references");

    // A title put in is not searched again, even when the makers' editor gave it a reference.
    juce::DynamicObject::Ptr retitled = new juce::DynamicObject();
    retitled->setProperty("title", "#Text too");
    f.tool.storeEntry("Knob", retitled);
    // The #Text brought in by the new title stays, while the #Text that stood in the input becomes
    // t. Replacing one key after another over the whole string would have changed both.
    EXPECT_EQ(f.tool.replaceReferences("#Knob and #Text"), "#Text too and t");
}

TEST(DocTool, FindsTheNearestDocumentedComponent)
{
    HelpFixture f;
    f.write(f.productHelpFile(), "#Panel/panel\nthe panel\n");
    f.start();
    juce::Component panel;
    panel.setComponentID("Panel");
    juce::Component middle, undocumented;
    undocumented.setComponentID("NoEntry");
    // Plain child links are enough: nothing here is visible, and the search goes by parents and
    // component IDs.
    panel.addChildComponent(middle);
    middle.addChildComponent(undocumented);

    // With false an entry is required, so the search passes undocumented, which has only an ID,
    // and middle, which has neither, and ends at the panel. With true the starting component is
    // accepted for its ID alone.
    EXPECT_EQ(f.tool.findDocumentedComponent(&undocumented, false), &panel);
    EXPECT_EQ(f.tool.findDocumentedComponent(&undocumented, true), &undocumented);
    EXPECT_EQ(f.tool.findDocumentedComponent(&middle, true), &panel);
    EXPECT_EQ(f.tool.findEntryFor(&middle), f.tool.getEntry("Panel"));
    // The text is looked up for this very component and not taken from a parent, although the
    // panel above it has one.
    EXPECT_EQ(f.tool.getTextFor(undocumented), "");
    EXPECT_EQ(f.tool.getTextFor(panel), "the panel\n");
    juce::Component loose;
    EXPECT_EQ(f.tool.findDocumentedComponent(&loose, true), nullptr);
    // loose has no ID and no parent, so there is no entry to format and the result is empty rather
    // than an error.
    EXPECT_EQ(f.tool.createRichText(&loose).getText(), "");
}

TEST(DocTool, RichTextFlowsLinesAndSetsSubHeadings)
{
    HelpFixture f;
    f.write(f.productHelpFile(), "#Entry/The title\nfirst line\nsecond line\n+ Sub heading +\nafter it\n");
    f.start();
    juce::Component c;
    c.setComponentID("Entry");

    const auto rich = f.tool.createRichText(&c);
    // A single line break in the help text becomes a space, so its lines flow into one paragraph.
    // A line starting with + becomes a sub-heading without its plus signs, set off by an empty
    // line, and the final break is dropped.
    EXPECT_EQ(rich.getText(), "The title\nfirst line second line\n\nSub heading\nafter it");
    struct Run
    {
        juce::String text;
        float height;
        bool bold;
    };
    // The runs follow one another without a gap. The breaks around the sub-heading belong to its
    // own run, not to the paragraphs beside it.
    const std::vector<Run> expected = { { "The title\n", 16.0f, true },
                                        { "first line second line", 12.0f, false },
                                        { "\n\nSub heading\n", 14.0f, true },
                                        { "after it", 12.0f, false } };
    ASSERT_EQ(rich.getNumAttributes(), (int) expected.size());
    for (int i = 0; i < rich.getNumAttributes(); ++i)
    {
        const auto& a = rich.getAttribute(i);
        EXPECT_EQ(rich.getText().substring(a.range.getStart(), a.range.getEnd()), expected[(size_t) i].text);
        EXPECT_FLOAT_EQ(a.font.getHeight(), expected[(size_t) i].height);
        EXPECT_EQ(a.font.isBold(), expected[(size_t) i].bold);
        EXPECT_EQ(a.colour, PimseyLook::getInstance()->textColour);
    }

    // Laid out wide enough: title, paragraph, an empty line, sub-heading and the last line.
    juce::TextLayout layout;
    layout.createLayout(rich, 600.0f);
    // Recording the drawing shows which font heights reach the renderer, beyond what the
    // attributes above promise.
    RecordingGraphicsContext context;
    {
        juce::Graphics g(context);
        layout.draw(g, { 0.0f, 0.0f, 600.0f, layout.getHeight() });
    }
    EXPECT_EQ(layout.getNumLines(), 5);
    EXPECT_EQ(context.countLines(), 5);
    std::set<float> heights;
    for (const auto& glyph : context.glyphs)
        heights.insert(glyph.fontHeight);
    EXPECT_EQ(heights, (std::set<float> { 12.0f, 14.0f, 16.0f }));
}

TEST(DocTool, ExportIsOffWithoutItsVariableAndNeverInsideTheProgramsData)
{
    HelpFixture f;
    const auto shipped = getCommonDataFolder();
    const auto user = getUserDataFolder();
    // An empty value, both data folders themselves and folders below them must each leave the
    // export off.
    const juce::String cases[] = { "", shipped.getFullPathName(), shipped.getChildFile("Halvork").getFullPathName(),
                                   user.getFullPathName(), user.getChildFile("x/y").getFullPathName() };
    for (const auto& value : cases)
    {
        SCOPED_TRACE(value);
        ScopedEnvironment env("HALVORK_DOC_EXPORT", value);
        // Started again on each pass, after the variable is set, so that the tool is bound under
        // the value being tested.
        f.start();
        juce::Component window, c;
        // The component gets a size and a parent, so that a refused screenshot cannot be put down
        // to an empty component.
        c.setSize(10, 10);
        window.addAndMakeVisible(c);
        EXPECT_FALSE(f.tool.isExportEnabled());
        EXPECT_FALSE(f.tool.attachExportKeys(window));
        EXPECT_FALSE(f.tool.writeManual());
        EXPECT_FALSE(f.tool.saveHelpFile());
        EXPECT_FALSE(f.tool.saveScreenshot(c, false));
        EXPECT_FALSE(f.tool.performShortcut('"', false, &c));
    }
    // Nothing was written into either data folder, and no folder was made.
    EXPECT_TRUE(filesBelow(f.folders.common).isEmpty());
    // Searches only for the kinds of file an export makes, so other files in the user folder do
    // not disturb the check.
    EXPECT_TRUE(user.findChildFiles(juce::File::findFiles, true, "*.js;*.png;help.txt").isEmpty());
}

TEST(DocTool, ExportWritesOnlyIntoItsFolderWholeOrNotAtAll)
{
    HelpFixture f;
    f.write(f.sharedHelpFile(), "#Shared/shared\nshared text\n");
    f.write(f.productHelpFile(), "#Own/own\nown text\n");
    const auto shippedText = f.productHelpFile().loadFileAsString();
    const auto exportFolder = f.folders.root.getChildFile("export");
    ScopedEnvironment env("HALVORK_DOC_EXPORT", exportFolder.getFullPathName());
    auto& product = f.start();
    auto& tool = f.tool;
    ASSERT_TRUE(tool.isExportEnabled());
    EXPECT_FALSE(exportFolder.exists()) << "binding the product creates nothing";

    // The help file first: the folder comes into being with it.
    EXPECT_TRUE(tool.saveHelpFile());
    juce::Component window, c;
    c.setSize(40, 20);
    window.addAndMakeVisible(c);
    EXPECT_TRUE(tool.attachExportKeys(window));
    // The shortcuts act but never take the key.
    const auto shiftCtrl = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier;
    // These two keys account for Halvork.js and screenshot.png in the list below, since help.txt
    // came from saveHelpFile. Returning false lets the key travel on to other handlers.
    EXPECT_FALSE(tool.keyPressed(juce::KeyPress('\'', shiftCtrl, '"'), &c));
    EXPECT_FALSE(tool.keyPressed(juce::KeyPress('3', shiftCtrl, '#'), &c));
    tool.detachExportKeys(window);

    EXPECT_EQ(filesBelow(exportFolder), juce::StringArray({ "Halvork.js", "help.txt", "screenshot.png" }));
    EXPECT_EQ(exportFolder.getChildFile("help.txt").loadFileAsString(), "#Own/own\nown text\n\n");
    const auto manual = exportFolder.getChildFile("Halvork.js").loadFileAsString();
    EXPECT_TRUE(manual.startsWith("module.exports = {"));
    EXPECT_TRUE(manual.endsWith("};"));
    // What stands between the assignment and the closing semicolon is plain JSON, so cutting both
    // off makes it parseable. Unlike help.txt, the manual includes the shared entry as well.
    auto parsed = juce::JSON::parse(manual.fromFirstOccurrenceOf("= ", false, false).dropLastCharacters(1));
    EXPECT_EQ(parsed["Own"]["text"].toString(), "own text\n");
    EXPECT_EQ(parsed["Shared"]["title"].toString(), "shared");
    auto png = juce::ImageFileFormat::loadFrom(exportFolder.getChildFile("screenshot.png"));
    // The picture has the size of c, the component passed along with the key, not of the window
    // the keys were attached to.
    EXPECT_EQ(png.getBounds(), c.getLocalBounds());
    // The shipped data is as it was.
    EXPECT_EQ(f.productHelpFile().loadFileAsString(), shippedText);
    EXPECT_EQ(filesBelow(f.folders.common), juce::StringArray({ "Halvork/help.txt", "help.txt" }));

    // A write that the file-size limit cuts short leaves the old manual and no temporary file.
    juce::DynamicObject::Ptr big = new juce::DynamicObject();
    // 15 characters repeated 4000 times make 60000, far above the limit of 4096 set below and
    // enough for the size check at the end.
    big->setProperty("text", juce::String::repeatedString("long help text ", 4000));
    // As an entry of the product, Big is due in help.txt too, so both writes run into the limit.
    big->setProperty("source", product.getName());
    tool.storeEntry("Big", big);
    {
        // The limit applies to any file the process writes, so the block encloses just the two
        // calls that have to fail.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(tool.writeManual());
        EXPECT_FALSE(tool.saveHelpFile());
    }
    EXPECT_EQ(exportFolder.getChildFile("Halvork.js").loadFileAsString(), manual);
    EXPECT_EQ(exportFolder.getChildFile("help.txt").loadFileAsString(), "#Own/own\nown text\n\n");
    EXPECT_EQ(filesBelow(exportFolder), juce::StringArray({ "Halvork.js", "help.txt", "screenshot.png" }));
    // Without the limit the same writes go through.
    EXPECT_TRUE(tool.writeManual());
    EXPECT_GT(exportFolder.getChildFile("Halvork.js").getSize(), 60000);
}

TEST(DocTool, ManualRecordsComeBackWithTheNextLoad)
{
    HelpFixture f;
    f.write(f.productHelpFile(), "#Own/own\nown text\n#Other/other\n");
    const auto exportFolder = f.folders.root.getChildFile("export");
    ScopedEnvironment env("HALVORK_DOC_EXPORT", exportFolder.getFullPathName());
    // The tool creates this folder only when it writes, so the test makes it before placing a
    // manual there.
    exportFolder.createDirectory();
    exportFolder.getChildFile("Halvork.js")
        .replaceWithText("module.exports = {\"Own\": {\"variations\": [{\"img\": \"Own0.png\"}]}, "
                         "\"Gone\": {\"variations\": []}, \"Other\": 5};");
    f.start();
    const auto variations = f.tool.getEntry("Own")->getProperty("variations");
    ASSERT_TRUE(variations.isArray());
    EXPECT_EQ(variations[0]["img"].toString(), "Own0.png");
    // The value 5 is no object and holds no records, so it is passed over without harm to the
    // entry.
    EXPECT_FALSE(f.tool.getEntry("Other")->hasProperty("variations"));
    // Records attach to entries from the help files and create none, so a key known only to the
    // manual does not come back.
    EXPECT_EQ(f.tool.getEntry("Gone"), nullptr);

    // A manual nested far too deep is ignored, as one that does not parse is.
    exportFolder.getChildFile("Halvork.js")
        .replaceWithText("module.exports = {\"Own\": {\"variations\": " + juce::String::repeatedString("[", 100000) + "}};");
    // Loads afresh: Own must return from the help file, without the records that the first load
    // gave it.
    f.start();
    ASSERT_NE(f.tool.getEntry("Own"), nullptr);
    EXPECT_FALSE(f.tool.getEntry("Own")->hasProperty("variations"));
}

TEST(DocToolWindow, StoresOnlyEntriesThatWereEdited)
{
    HelpFixture f;
    f.write(f.productHelpFile(), "#Known/known title\nknown text about #Known\n");
    auto& product = f.start();
    auto& tool = f.tool;

    juce::Component top, knownChild, freshChild, innerChild;
    top.setSize(300, 200);
    knownChild.setComponentID("Known");
    freshChild.setComponentID("Fresh");
    top.addAndMakeVisible(knownChild);
    top.addAndMakeVisible(freshChild);
    freshChild.addAndMakeVisible(innerChild);
    auto* known = &knownChild;
    auto* fresh = &freshChild;
    auto* inner = &innerChild;
    DocToolWindow window(&top, tool);
    window.setSize(500, 1000);
    // The editor starts below a strip 20 high and ends at 500, half the window's height. The
    // chooser fills the right quarter of the strip, from 375 to 500.
    EXPECT_EQ(window.textEditor.getBounds(), juce::Rectangle<int>(0, 20, 500, 480));
    EXPECT_EQ(window.variationChooser.getBounds(), juce::Rectangle<int>(375, 0, 125, 20));

    // A move without Shift and Ctrl chooses nothing; with them the nearest component with an ID.
    auto move = [&](juce::Component* c, juce::ModifierKeys mods) {
        // The event is built by hand and passed straight to the window, so no real pointer has to
        // move and the modifiers are exactly those under test.
        const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), {}, mods, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, c, c, juce::Time(), {}, juce::Time(), 0, false);
        window.mouseMove(e);
    };
    move(known, {});
    EXPECT_EQ(window.getCurrent(), nullptr);
    move(known, juce::ModifierKeys(juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ(window.getCurrent(), known);
    EXPECT_EQ(window.titleLabel.getText(), "known title");
    // The editor shows the reference replaced by its title, but the entry itself keeps #Known, as
    // the last check confirms.
    EXPECT_EQ(window.textEditor.getText(), "known text about known title\n");

    // A component without ID under none with an entry chooses nothing; looking at one without entry adds none.
    window.choose(inner);
    EXPECT_EQ(window.getCurrent(), known);
    window.choose(fresh);
    EXPECT_EQ(window.getCurrent(), fresh);
    // Without an entry there is no title to show, so the component ID stands in for it.
    EXPECT_EQ(window.titleLabel.getText(), "Fresh");
    EXPECT_EQ(tool.getEntry("Fresh"), nullptr);

    // Editing its text does.
    window.textEditor.setText("new help", false);
    window.textEditorTextChanged(window.textEditor);
    auto* stored = tool.getEntry("Fresh");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getProperty("text").toString(), "new help");
    EXPECT_EQ(stored->getProperty("source").toString(), product.getName());
    // Synchronous notification runs the label's listeners before setText returns, so the new title
    // can be checked at once.
    window.titleLabel.setText("fresh title", juce::sendNotificationSync);
    EXPECT_EQ(tool.getTitle("Fresh"), "fresh title");

    // Back to the known entry: a title edit changes it in place.
    window.choose(known);
    window.titleLabel.setText("renamed", juce::sendNotificationSync);
    EXPECT_EQ(tool.getTitle("Known"), "renamed");
    // Choosing Known twice and renaming it must not store the displayed text, or #Known would be
    // saved as its title. Fresh comes last because it was added last, and its text is padded with
    // two line breaks.
    EXPECT_EQ(tool.createHelpFileText(), "#Known/renamed\nknown text about #Known\n\n#Fresh/fresh title\nnew help\n\n");
}
