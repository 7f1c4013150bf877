/*
 * Turns clicks, drags and drops on the bar into calls on the preset list, and shows that list's
 * state in its buttons. Change messages from the list and the history meet in
 * changeListenerCallback, which refreshes the controls and then lays the bar out again. Loads look
 * the history up at the moment they happen rather than use the one being watched. List and history
 * are held weakly, so either may be deleted before the bar.
 */
#include "PresetListGUI.h"

#include "GrovlinTreeItemDragAndDropComponent.h"
#include "PimseyLook.h"
#include "PresetListBase.h"
#include "SVGIcon.h"
#include "Translate.h"
#include "XmlAble.h"
#include "ZOLTHistory.h"

namespace
{
juce::String tooltipText(const char* key)
{
    return Translate::getInstance()->getText("PresetList", key);
}

// The snapshot button's component ID while the list takes no more snapshots: its help tells why.
const char* const fullSnapshotButtonId = "SnapShotListFull";
} // namespace

PresetListGUI::PresetListGUI(PresetListBase* l, PresetListListener* extra)
    : GrovlinDragAndDropTarget(static_cast<juce::Component&>(*this)), extraListener(extra), snapshotList(l), list(l)
{
    setComponentID("PresetListGUI");
    if (l != nullptr)
    {
        if (extraListener != nullptr)
            l->addListener(extraListener);
        l->addChangeListener(this);
    }

    addAndMakeVisible(snapshotList);
    snapshotList.addComponentListener(this);

    struct Control
    {
        juce::Button& button;
        const char* id;
        const char* tooltipKey;
    };
    const Control controls[] = {
        { nextButton, "PresetNext", "next" },       { previousButton, "PresetPrev", "prev" },
        { loadButton, "PresetLoad", "load" },       { saveButton, "PresetSave", "save" },
        { browserButton, "PresetBrowser", "choose" }, { snapshotButton, "SnapShotButton", "snapshot" },
    };
    // The snapshot button's ID and tooltip set here are first values only: changeListenerCallback
    // chooses them again at each refresh.
    for (const auto& control : controls)
    {
        addAndMakeVisible(control.button);
        control.button.setTooltip(tooltipText(control.tooltipKey));
        control.button.setComponentID(control.id);
    }
    // The snapshot button is left out, because mouseUp handles its releases and has to tell a
    // click from a right-click or a drag.
    for (juce::Button* b : { (juce::Button*) &loadButton, (juce::Button*) &saveButton, (juce::Button*) &nextButton,
                             (juce::Button*) &previousButton, (juce::Button*) &browserButton })
        b->addListener(this);
    // Drags on the name drag the list; releases on the snapshot button take snapshots or open the menu.
    browserButton.addMouseListener(this, true);
    snapshotButton.addMouseListener(this, true);

    // A null source fills in the first state without passing a change on to the list.
    changeListenerCallback(nullptr);
}

// The list and the history can outlive the bar, so it must leave their listener lists here; a weak
// pointer that has become null needs no removal.
PresetListGUI::~PresetListGUI()
{
    if (auto* h = history.get())
        h->removeChangeListener(this);
    if (auto* l = list.get())
    {
        l->removeChangeListener(this);
        if (extraListener != nullptr)
            l->removeListener(extraListener);
    }
    snapshotList.removeComponentListener(this);
    browserButton.removeMouseListener(this);
    snapshotButton.removeMouseListener(this);
}

ZOLTHistory* PresetListGUI::findHistory()
{
    return ZOLTHistory::findFor(this);
}

// The history can be found only once the bar has a place in the component tree. The first one
// found stays the watched one while it lives, so the bar registers with it once; after it has
// gone, the next hierarchy change searches again.
void PresetListGUI::parentHierarchyChanged()
{
    if (history != nullptr)
        return;
    history = findHistory();
    if (auto* h = history.get())
        h->addChangeListener(this);
}

void PresetListGUI::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* l = list.get();
    if (l == nullptr)
        return;
    // A step of the history (an edit, an undo, a redo) changes the state the list compares with its file.
    if (source != nullptr && source == history.get())
        l->changeListenerCallback(source);

    nextButton.setButtonEnabled(l->hasNextFile());
    previousButton.setButtonEnabled(l->hasPreviousFile());
    browserButton.setButtonText(l->getShownPresetName());
    browserButton.setAlpha(l->isUnchanged() ? 1.0f : 0.5f);

    // Visibility has to be settled before resized runs, which reads it from the save button to
    // choose between three and five fixed cells.
    const bool hasSource = l->getPresetSource() != nullptr;
    saveButton.setVisible(hasSource);
    snapshotButton.setVisible(hasSource);
    const auto refusal = l->getSnapshotRefusal();
    snapshotButton.setComponentID(refusal.isEmpty() ? "SnapShotButton" : fullSnapshotButtonId);
    snapshotButton.setTooltip(refusal.isEmpty() ? tooltipText("snapshot") : refusal);
    // A new name or a hidden button changes the layout even though the bar's own size stays the
    // same.
    resized();
}

int PresetListGUI::getReadableNameWidth() const
{
    // The name as the look sets it in its button, with a little air; never narrower than three cells, and a
    // very long name is squeezed rather than given the whole bar.
    const int h = getHeight();
    const auto font = PimseyLook::getInstance()->getFontForBox(0.0f, (float) juce::jmax(0, h - 4));
    const int text = (int) std::ceil(font.getStringWidthFloat(browserButton.getButtonText())) + 4 + h / 2;
    // The limits are three and eight cells: at a height of 20 the result lies between 60 and 160,
    // and a text 70 wide gives 70 + 4 + 10 = 84.
    return juce::jlimit(3 * h, juce::jmax(3 * h, 8 * h), text);
}

void PresetListGUI::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool withSave = saveButton.isVisible();
    // Load, previous and next take a square cell each; save and snapshot add two more when shown.
    const int fixed = (withSave ? 5 : 3) * h;
    // The snapshot buttons take only what the name leaves at its readable width, in whole buttons: those
    // that do not fit are reached through the snapshot menu, never drawn under another control.
    const int room = w <= 220 || ! withSave ? 0 : juce::jmax(0, w - fixed - getReadableNameWidth());
    // Resizing the snapshot list calls resized again through componentMovedOrResized; that inner
    // call finds the heights equal and passes over this step.
    if (snapshotList.getHeight() != h)
        snapshotList.setSize(snapshotList.getWidth(), h);
    snapshotList.showWithin(room);
    // The width counts only when a snapshot button is shown; at 0 the snapshot button moves up
    // directly beside the save button.
    const int c = snapshotList.getNumShown() > 0 ? snapshotList.getWidth() : 0;
    loadButton.setBounds(0, 0, h, h);
    previousButton.setBounds(h, 0, h, h);
    // The name takes what the others leave, and in a bar narrower than its fixed cells it shrinks
    // to 0 instead of getting a negative width.
    browserButton.setBounds(previousButton.getRight(), 0, juce::jmax(0, w - c - fixed), h);
    nextButton.setBounds(browserButton.getRight(), 0, h, h);
    if (withSave)
    {
        saveButton.setBounds(nextButton.getRight(), 0, h, h);
        snapshotList.setTopLeftPosition(saveButton.getRight(), 0);
        snapshotButton.setBounds(saveButton.getRight() + c, 0, h, h);
    }
    snapshotList.setVisible(withSave && c > 0);
}

void PresetListGUI::componentMovedOrResized(juce::Component& component, bool, bool wasResized)
{
    // Moves are ignored, since resized itself positions the list and needs no second layout for
    // that.
    if (&component == &snapshotList && wasResized)
        resized();
}

void PresetListGUI::paint(juce::Graphics& g)
{
    PimseyLook::getInstance()->fillRoundedBase(g, 0.0f, 0.0f, (float) getWidth(), (float) getHeight(), -1.0f);
}

// Drawn after the children, as the buttons would otherwise cover the drop zones.
void PresetListGUI::paintOverChildren(juce::Graphics& g)
{
    paintDropZones(g);
}

void PresetListGUI::buttonClicked(juce::Button* button)
{
    auto* l = list.get();
    if (l == nullptr)
        return;
    if (button == &loadButton)
        openPresetFile();
    else if (button == &saveButton)
        l->saveWithFileChooser();
    else if (button == &previousButton || button == &nextButton)
    {
        const bool next = button == &nextButton;
        if (auto* h = findHistory())
        {
            h->beginNewTransaction("change preset");
            if (next)
                l->loadNextPreset(h);
            else
                l->loadPreviousPreset(h);
        }
        else if (next ? l->hasNextFile() : l->hasPreviousFile())
        {
            // With no history above the bar the change is performed at once and dropped, so it
            // can't be undone. The check before it makes sure there is a file to step to.
            PresetListBase::UndoablePresetChange change(*l, next ? l->getNextFile() : l->getPreviousFile());
            change.perform();
        }
    }
    else if (button == &browserButton)
        l->showMenuAndLoad(findHistory());
}

void PresetListGUI::openPresetFile()
{
    auto* l = list.get();
    if (l == nullptr)
        return;
    juce::FileChooser chooser("open preset", l->getUserFolder(), "*.xml", true);
    // The dialog blocks while other messages run, so loadPresetFile fetches the list again instead
    // of relying on the pointer from before.
    if (chooser.browseForFileToOpen())
        loadPresetFile(chooser.getResult());
}

bool PresetListGUI::loadPresetFile(const juce::File& file)
{
    auto* l = list.get();
    // Read by the bounded stored-XML reader: anything that is not a preset of this list loads nothing.
    if (l == nullptr || ! file.existsAsFile() || ! l->isPresetFileOfThisType(file))
        return false;
    auto* h = findHistory();
    if (h != nullptr && l->isUndoable())
    {
        h->beginNewTransaction("change preset");
        return h->performAction(new PresetListBase::UndoablePresetChange(*l, file));
    }
    PresetListBase::UndoablePresetChange change(*l, file);
    return change.perform();
}

// A release is sent to the component that was pressed, wherever the pointer is by then. Hence both
// tests: the press must belong to the button or a child of it, and the pointer must still be
// inside.
bool PresetListGUI::isOnSnapshotButton(const juce::MouseEvent& e)
{
    if (e.eventComponent != &snapshotButton && ! snapshotButton.isParentOf(e.eventComponent))
        return false;
    return snapshotButton.getLocalBounds().contains(e.getEventRelativeTo(&snapshotButton).getPosition());
}

void PresetListGUI::mouseUp(const juce::MouseEvent& e)
{
    // A drag that started on the button moved the list; it takes no snapshot.
    if (list == nullptr || ! isOnSnapshotButton(e) || e.mouseWasDraggedSinceMouseDown())
        return;
    if (e.mods.isPopupMenu())
        showSnapshotMenu(e.mods.isAltDown());
    else
        takeSnapshot();
}

void PresetListGUI::takeSnapshot()
{
    // At the limit nothing is added; the button's help says why.
    if (auto* l = list.get())
        l->addSnapshot();
}

void PresetListGUI::showSnapshotMenu(bool deleting)
{
    auto menu = createSnapshotMenu(deleting);
    const int chosen = menu.showMenu(juce::PopupMenu::Options().withTargetComponent(&snapshotButton));
    applySnapshotMenuChoice(chosen, deleting);
}

juce::PopupMenu PresetListGUI::createSnapshotMenu(bool deleting)
{
    juce::PopupMenu menu;
    auto* l = list.get();
    if (l == nullptr)
        return menu;
    // Walking down from the last index puts the highest number on top. The ID is the index plus
    // one, because 0 means that the menu was dismissed: three snapshots give the IDs 3, 2, 1.
    for (int i = l->getNumSnapshots(); --i >= 0;)
    {
        juce::PopupMenu::Item item(juce::String(i + 1) + ". " + l->getSnapshot(i)->getStringAttribute("time"));
        item.itemID = i + 1;
        item.isTicked = l->isSnapshotOfCurrentPreset(i);
        item.image = SVGIcon::getInstance()->createIcon(deleting ? "delete" : "snapshot", false);
        menu.addItem(std::move(item));
    }
    menu.addSeparator();
    menu.addItem(clearSnapshotsId, "clear");
    return menu;
}

void PresetListGUI::applySnapshotMenuChoice(int chosenId, bool deleting)
{
    auto* l = list.get();
    if (l == nullptr || chosenId == 0)
        return;
    if (chosenId == clearSnapshotsId)
    {
        l->clearSnapshots();
        return;
    }
    const int index = chosenId - 1;
    // The snapshots may have changed while the menu was open, so the index is checked against the
    // present count.
    if (! juce::isPositiveAndBelow(index, l->getNumSnapshots()))
        return;
    // Only recalling is given a history; deleting a snapshot opens no transaction.
    if (deleting)
        l->removeSnapshot(index);
    else
        l->recallSnapshot(index, ZOLTHistory::findForAndBeginTransaction("load snapshot", this));
}

void PresetListGUI::mouseDrag(const juce::MouseEvent& e)
{
    auto* l = list.get();
    if (l == nullptr || ! e.mouseWasDraggedSinceMouseDown())
        return;
    if (e.eventComponent != this && e.eventComponent != &browserButton && e.eventComponent != &snapshotButton)
        return;
    auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    dragComponent->setUndoHistory(findHistory());
    dragComponent->addItem(l);
    dragComponent->setDragModifiers(e.mods);
    // Refused while a drag already runs, so that moving on does not start another.
    dragComponent->startDraggingFrom(this);
}

bool PresetListGUI::acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    auto* l = list.get();
    return l != nullptr && dragComponent != nullptr && dragComponent->hasItemOfType(l->getType());
}

// The caller must have made sure that the list is alive. A tagged path is returned without a look
// at the file, which is why itemComponentDropped checks existence and type afterwards.
juce::File PresetListGUI::findDroppedPresetFile(GrovlinTreeItemDragAndDropComponent& dragComponent)
{
    auto* l = list.get();
    const auto tagged = dragComponent.getFileOfItemOfType(l->getType());
    if (tagged.isNotEmpty() && juce::File::isAbsolutePath(tagged))
        return juce::File(tagged);
    // Files from the desktop are no tagged items: each is read to see whether it is a preset of this list.
    for (const auto& path : dragComponent.getFiles())
        if (juce::File::isAbsolutePath(path) && l->isPresetFileOfThisType(juce::File(path)))
            return juce::File(path);
    return {};
}

void PresetListGUI::itemComponentDropped(int, int, GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    auto* l = list.get();
    if (l == nullptr || dragComponent == nullptr)
        return;
    const auto file = findDroppedPresetFile(*dragComponent);
    if (! file.existsAsFile() || ! l->isPresetFileOfThisType(file))
        return;
    // The transaction opens only after the file has passed, so a rejected drop adds no step to the
    // history.
    auto* h = ZOLTHistory::findForAndBeginTransaction("load preset", this);
    l->applyPreset(l->createPresetFromFile(file), h, XmlAble::presetMode);
}
