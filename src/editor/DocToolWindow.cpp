/*
 * Edits one help entry at a time for whichever component the mouse picks in the watched window.
 * Mouse moves arrive through a listener on that window and lead to choose(), which sets current
 * and entry and fills the fields. Typing then writes into entry, and storeEdited() hands it to the
 * database if its key has none yet. The two buttons write the database out through the tool. The
 * tool is held by reference, so it has to outlive this window.
 */
#include "DocToolWindow.h"

#include "DocTool.h"
#include "PimseyLook.h"
#include "Product.h"

DocToolWindow::DocToolWindow(juce::Component* targetToWatch, DocTool& t) : tool(t), target(targetToWatch)
{
    // The true also delivers the mouse events of nested children, so the window hears about moves
    // over the controls inside the target.
    if (targetToWatch != nullptr)
        targetToWatch->addMouseListener(this, true);
    setSize(500, 1000);

    textEditor.setMultiLine(true, true);
    textEditor.setReturnKeyStartsNewLine(true);
    textEditor.setColour(juce::TextEditor::textColourId, PimseyLook::getInstance()->textColour);
    titleLabel.setEditable(true);

    jsonButton.addListener(this);
    txtButton.addListener(this);
    titleLabel.addListener(this);
    textEditor.addListener(this);
    variationChooser.addListener(this);
    for (auto* c : std::initializer_list<juce::Component*> { &jsonButton, &txtButton, &titleLabel, &textEditor,
                                                             &variationChooser })
        addAndMakeVisible(c);
}

DocToolWindow::~DocToolWindow()
{
    // The target may have been deleted first; the safe pointer is then null and there is nothing
    // to unregister from.
    if (auto* t = target.getComponent())
        t->removeMouseListener(this);
}

void DocToolWindow::resized()
{
    // At 500 by 1000 each cell is 125 wide and the text gets 480 in height. Below a height of 40
    // the subtraction would go negative, hence the floor of 0.
    const int cell = getWidth() / 4;
    jsonButton.setBounds(0, 0, cell, 20);
    txtButton.setBounds(cell, 0, cell, 20);
    titleLabel.setBounds(2 * cell, 0, cell, 20);
    variationChooser.setBounds(3 * cell, 0, cell, 20);
    textEditor.setBounds(0, 20, getWidth(), juce::jmax(0, getHeight() / 2 - 20));
}

void DocToolWindow::mouseMove(const juce::MouseEvent& e)
{
    // eventComponent is the nested child the event happened on, not this window, so the search
    // starts at the control under the mouse.
    if (e.mods.isShiftDown() && e.mods.isCommandDown())
        choose(e.eventComponent);
}

void DocToolWindow::choose(juce::Component* c)
{
    auto* d = tool.findDocumentedComponent(c, true);
    // Staying on the same component changes nothing; otherwise each further mouse move would reset
    // the fields while the maker works on them.
    if (d == nullptr || d == current.getComponent())
        return;

    const auto key = d->getComponentID();
    current = d;
    variationChooser.clear(juce::dontSendNotification);
    titleLabel.setText(key, juce::dontSendNotification);
    // Without this, a component that has no entry would still show the text of the one chosen
    // before.
    textEditor.setText({}, false);
    entry = tool.getEntry(key);
    if (entry != nullptr)
    {
        // Shown without notification: only the maker's own edits store anything.
        textEditor.setText(tool.getTextFor(*d), false);
        titleLabel.setText(entry->getProperty("title").toString(), juce::dontSendNotification);
        const auto variations = entry->getProperty("variations");
        // Item IDs start at 1 because a combo box keeps 0 for "nothing selected". Three variations
        // give the items 1, 2 and 3; anything but an array gives none.
        for (int i = 1; i <= (variations.isArray() ? variations.size() : 0); ++i)
            variationChooser.addItem(juce::String(i), i);
        variationChooser.setSelectedId(1, juce::dontSendNotification);
    }
    else
    {
        entry = new juce::DynamicObject();
    }
    // A newly made entry has no source yet, so it gets its component ID as title and key, and the
    // product's name as source.
    if (! entry->hasProperty("source"))
    {
        entry->setProperty("title", key);
        entry->setProperty("key", key);
        auto* product = tool.getProduct();
        entry->setProperty("source", product != nullptr ? product->getName() : juce::String());
    }
}

void DocToolWindow::storeEdited()
{
    auto* c = current.getComponent();
    // An entry that came from the database is edited in place, so only a key still unknown there
    // needs storing. The first keystroke stores a new entry; later ones find it present.
    if (c != nullptr && entry != nullptr && tool.getEntry(c->getComponentID()) == nullptr)
        tool.storeEntry(c->getComponentID(), entry);
}

void DocToolWindow::textEditorTextChanged(juce::TextEditor& editor)
{
    // current turns null when the edited component is deleted, and edits are ignored from then on.
    if (&editor != &textEditor || entry == nullptr || current == nullptr)
        return;
    entry->setProperty("text", textEditor.getText());
    storeEdited();
}

void DocToolWindow::labelTextChanged(juce::Label* label)
{
    if (label != &titleLabel || entry == nullptr || current == nullptr)
        return;
    entry->setProperty("title", titleLabel.getText());
    storeEdited();
}

void DocToolWindow::buttonClicked(juce::Button* b)
{
    if (b == &jsonButton)
        tool.writeManual();
    else if (b == &txtButton)
        tool.saveHelpFile();
}
