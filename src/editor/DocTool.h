#pragma once

#include <JuceHeader.h>

#include "HelpKeyIndex.h"

#include <vector>

class Product;

// The help database: one entry per documented control, keyed by the control's component ID, read from the
// "help.txt" files beside the product's data (shared entries) and in it (the product's own, which win).
// An entry is an object with "key", "title", "text", "options", "multi", "source" and, after a capture,
// "variations".
//
// It is also the documentation exporter for the product's makers, reached through developer shortcuts
// (Shift + Ctrl with "=", "#", '"' or "!"). The export is off unless the environment variable
// HALVORK_DOC_EXPORT names a folder outside the shipped and the user's data; then it writes only into that
// folder, every file whole or not at all (through the program's checked writer). Message thread only.
class DocTool : public juce::DeletedAtShutdown,
                public juce::KeyListener,
                public juce::MouseListener,
                public juce::ChangeBroadcaster
{
public:
    DocTool();
    ~DocTool() override;

    JUCE_DECLARE_SINGLETON(DocTool, false)

    // Binds the database to the product and reads it afresh from the product's help files.
    void setProduct(Product* newProduct);
    Product* getProduct() const;

    // Adds the entries of one "help.txt"; a missing file adds nothing.
    void loadHelpFile(const juce::File& file);
    // Writes the product's own entries as "help.txt" into the export folder; false when the export is off or
    // the write failed (the old file then stays as it was).
    bool saveHelpFile();
    // The product's own entries in the "help.txt" form.
    juce::String createHelpFileText() const;

    // The first of c and its parents whose component ID has an entry; with acceptFirst, c itself whenever its
    // ID is not empty. Null when none.
    juce::Component* findDocumentedComponent(juce::Component* c, bool acceptFirst) const;
    juce::DynamicObject* findEntryFor(juce::Component* c) const;
    juce::DynamicObject* getEntry(const juce::String& key) const;
    // Stores an entry under its key, replacing the old one (an edit of the makers' help editor).
    void storeEntry(const juce::String& key, juce::DynamicObject::Ptr entry);
    const juce::StringArray& getKeys() const { return keys.getKeys(); }

    // The entry's title, cut as a text is after maximumTextBytes; empty when there is none.
    juce::String getTitle(const juce::String& key) const;
    // The entry's text with its references replaced; empty when there is none.
    juce::String getText(const juce::String& key) const;
    juce::String getTextFor(juce::Component& c) const;
    // Every "###key", "##key" and "#key" of a known key becomes that entry's title; where several keys fit, the
    // one read first. A reference is replaced once: the titles put in are not searched again. The result is
    // cut after maximumTextBytes and then ends with "...".
    juce::String replaceReferences(const juce::String& text) const;
    // A help text or title is shown whole in a bubble or a label; past this many bytes (UTF-8) it stops.
    static constexpr size_t maximumTextBytes = 4096;

    // The pop-up help of the component: the title in bold, then the text, lines flowing into paragraphs and
    // lines beginning with "+" as sub-headings.
    juce::AttributedString createRichText(juce::Component* c) const;

    // The documentation export. The folder is read from the environment when the product is set.
    bool isExportEnabled() const { return exportFolder != juce::File(); }
    const juce::File& getExportFolder() const { return exportFolder; }
    const juce::File& getScreenshotFolder() const { return screenshotFolder; }
    const juce::File& getManualFile() const { return manualFile; }
    // HALVORK_DOC_EXPORT as a folder, or none when it is unset or lies inside the shipped or the user's data.
    static juce::File findExportFolder();
    // Gives the developer shortcuts to a window when the export is on; answers whether it did.
    bool attachExportKeys(juce::Component& window);
    void detachExportKeys(juce::Component& window);

    bool keyPressed(const juce::KeyPress& key, juce::Component* originatingComponent) override;
    // The shortcut's action; false for a key that is not one (the shortcuts never consume the key).
    bool performShortcut(juce::juce_wchar character, bool altDown, juce::Component* originatingComponent);

    // A picture of the component into the export folder: "screenshot.png", or with the time in the name.
    bool saveScreenshot(juce::Component& c, bool withTime);
    // Screenshot and placement record of a documented, showing, front-most component; true when one was added.
    bool captureComponent(juce::Component& c);
    // The component, then its children depth first.
    void captureTree(juce::Component& c);
    // The whole database as the manual's JavaScript module.
    bool writeManual();
    juce::String createManualText() const;

    // The makers' help editor, opened for the originating component's window.
    void openWindow(juce::Component* originatingComponent);
    juce::Component* getWindow() const;

    // The lines of a text; a final line break ends the last line instead of starting an empty one.
    static juce::StringArray splitLines(const juce::String& text);

    // A header's options longer than this (UTF-8 bytes) are ignored.
    static constexpr size_t maximumOptionsBytes = 4096;
    // Files read for the database are refused above this size.
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;

private:
    void clearDatabase();
    bool isProductEntry(const juce::DynamicObject& entry) const;
    juce::String getProductName() const;
    void mergeVariationsFromManual();
    juce::Array<juce::var> findDocumentedChildren(juce::Component& root, juce::Component& parent) const;
    static bool isFrontMost(juce::Component& c);
    bool isAlreadySaved(const juce::Image& image) const;

    juce::File screenshotFolder, manualFile, dataFolder, helpFile;
    juce::WeakReference<Product> product;
    juce::HashMap<juce::String, juce::Image> screenshots { 101 };
    // The entries in the order their keys were first set, found through the index of those keys.
    HelpKeyIndex databaseKeys;
    std::vector<juce::DynamicObject::Ptr> entries;
    // Every key read from a help file since start-up, in the order first read; references are looked up here.
    HelpKeyIndex keys;
    juce::Component::SafePointer<juce::Component> window;
    juce::File exportFolder;

    JUCE_DECLARE_NON_COPYABLE(DocTool)
};
