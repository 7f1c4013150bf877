#pragma once

#include <JuceHeader.h>

#include "DraggableObject.h"
#include "Preset.h"
#include "PresetListListener.h"
#include "PresetSource.h"
#include "TaggedItemHandler.h"
#include "TaggedItemSource.h"
#include "XmlAble.h"

class Product;
class ZOLTHistory;

// The catalogue of preset files of one type, in a factory folder below the shipped data and a user folder
// below the user's data, with the state the user works on: the current preset, the last file loaded or
// saved, and snapshots of recent states. Presets are made by the preset source and handed to the
// listeners, last to first.
class PresetListBase : public XmlAble,
                       public juce::ChangeListener,
                       public TaggedItemSource,
                       public TaggedItemHandler,
                       public virtual DraggableObject,
                       public virtual IdObject,
                       public virtual juce::ChangeBroadcaster
{
public:
    class PresetChange;
    class UndoablePresetChange;

    PresetListBase();
    PresetListBase(const juce::String& type, const juce::String& subFolder, const juce::String& category = {});
    // A list for the product: its type is the product's name and its presets live in "<name>/presets";
    // the product makes the presets and is the first listener.
    explicit PresetListBase(Product* product);
    ~PresetListBase() override;

    XMLABLE_CLASS_WORD(PresetListBase)
    void writeToXml(juce::XmlElement& element, int mode) override;
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    virtual std::unique_ptr<Preset> createPresetFromFile(const juce::File& file) = 0;
    virtual std::unique_ptr<Preset> createPresetFromXml(const juce::XmlElement& element) = 0;

    void setPresetSource(PresetSource* source) { presetSource = source; }
    // The source that was set, else the first listener when it is one.
    PresetSource* getPresetSource();
    void addListener(PresetListListener* listener) { listeners.addIfNotAlreadyThere(listener); }
    void removeListener(PresetListListener* listener) { listeners.removeAllInstancesOf(listener); }

    const juce::String& getType() const { return type; }
    // The product the list was made for, while it exists.
    Product* getProduct() const { return product.get(); }
    Preset* getCurrentPreset() const { return currentPreset.get(); }
    bool isUndoable() const { return undoable; }
    juce::File getFactoryFolder() const;
    juce::File getUserFolder() const;
    // The file last loaded or saved; the factory's "init.xml" when there is none yet.
    juce::File getLastFile();
    void loadInitPreset();
    juce::String getCurrentPresetName() const;
    // The name the preset bar shows: the current preset's own "presetName", else its file's name; never the
    // element's name that every preset carries. "(select <type> preset)" without either.
    juce::String getShownPresetName() const;
    bool isPresetFileOfThisType(const juce::File& file) const;

    // Fills the menu with a "user" and a "factory" sub-menu (user files get the lower ids) and appends each
    // listed file to files; answers the ids used.
    juce::Range<int> createMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files, int firstId);
    // Adds the folder's preset files, and a sub-menu for each sub-folder that has some.
    void addFolderToMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files, const juce::File& folder, int firstId);
    // The factory and user preset files in menu order: user files first.
    juce::Array<juce::File> getAllPresetFiles();
    // The icon shown beside the last file in the menu: whether the state still equals it.
    juce::String getTickIconName() { return isUnchanged() ? "checked" : "semiChecked"; }

    // Shows the preset menu and loads the choice (loadMenuChoice); answers the current preset when one was
    // loaded, else null.
    Preset* showMenuAndLoad(ZOLTHistory* history);
    // Loads the file listed under the id in a menu that createMenu filled with first id 1: with a history as
    // the undoable step "change preset", without one at once. An id that lists nothing (the menu was
    // dismissed), or a file that is no longer a preset of this list, loads nothing and undoes nothing.
    Preset* loadMenuChoice(int chosenId, const juce::Array<juce::File>& files, ZOLTHistory* history);

    // Asks for a file name in the user folder and saves there; null when cancelled or failed.
    Preset* saveWithFileChooser();
    // Where the save dialog starts: the current preset's file when it lies in the user folder, else a file of
    // the same name there (a factory preset is saved as a user preset, never among the shipped ones), else the
    // user folder itself.
    juce::File getSaveStartFile() const;
    // Saves the source's preset of the current state under the name with ".xml" appended (unless it ends so
    // already); the saved preset becomes current and the file the last file. Null, and nothing changed, when
    // there is no source, the name is empty, ".", ".." or a folder, the overwrite of another existing file is
    // declined, or the file cannot be written whole.
    Preset* saveToFile(const juce::File& chosenFile);

    // Makes the preset current (through an undoable step when given a history), takes its file as the last
    // file and hands it to the listeners. Answers the preset as the list now holds it.
    Preset* applyPreset(std::unique_ptr<Preset> preset, ZOLTHistory* history, int mode);

    bool hasNextFile();
    bool hasPreviousFile();
    juce::File getNextFile();
    juce::File getPreviousFile();
    void loadNextPreset(ZOLTHistory* history);
    void loadPreviousPreset(ZOLTHistory* history);

    // Whether the current state equals the last file (true when there is none to compare); cached until a
    // change of the compared state is reported to changeListenerCallback.
    bool isUnchanged();

    // Snapshots live in the stored state, which the reader takes only up to 16 MiB: the list takes at most
    // this many, so that every state it writes can be read back. A stored state with more is still read
    // whole; its snapshots can be recalled and deleted, and no more are taken.
    static constexpr int maxSnapshots = 1000;
    // Whether addSnapshot would take one: a preset source is set and the list holds fewer than maxSnapshots.
    bool canAddSnapshot() const;
    // Why addSnapshot would take nothing, in words for the snapshot button's help; empty when it would.
    juce::String getSnapshotRefusal() const;
    // Takes a snapshot of the current state; answers whether one was added.
    bool addSnapshot();
    void recallSnapshot(int index, ZOLTHistory* history);
    // Whether the snapshot holds the state of the current preset, what saving, loading and taking it added
    // aside; false while no preset is current.
    bool isSnapshotOfCurrentPreset(int index) const;
    int getNumSnapshots() const { return snapshots.size(); }
    Preset* getSnapshot(int index) const { return snapshots[index]; }
    void removeSnapshot(int index);
    void clearSnapshots();

    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    juce::String getIconName() override { return "save"; }
    std::unique_ptr<DraggableObject> createTaggedItem() override;
    bool canHandle(TaggedItemBase* item) override;
    void handleItem(TaggedItemBase*) override {}

protected:
    // Asked before a save replaces an existing file that the file chooser did not warn about; answers
    // whether to go on.
    virtual bool confirmOverwrite(const juce::File& file);

private:
    bool belongsToList(const Preset& preset) const;
    // Equivalent once the attributes that saving, loading and snapshots add, and those a load never applies,
    // are left out.
    static bool holdTheSameState(const Preset& a, const Preset& b);
    // The preset of a file, or null when the file is not (or no longer) a preset of this list.
    std::unique_ptr<Preset> readListedPreset(const juce::File& file);
    // Whether a chosen save name names a file: not empty, ".", "..", a folder, or a list folder or one above.
    bool namesAPresetFile(const juce::File& chosenFile) const;
    std::unique_ptr<juce::XmlElement> readPresetRoot(const juce::File& file) const;
    bool rootIsOfThisType(const juce::XmlElement& root) const;
    // A stored last file, taken only when it lies in one of the list's folders.
    juce::File resolveStoredFile(const juce::String& path) const;
    void applyToListeners(const juce::XmlElement& preset, ZOLTHistory* history, int mode);
    void addFolderToMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files, const juce::File& folder,
                         int firstId, const juce::String& tickIcon, juce::StringArray& visited);

    juce::OwnedArray<Preset> snapshots;
    juce::String type, category, subFolder;
    int unchangedState = -1;
    bool undoable = true;
    juce::File lastFile;
    std::unique_ptr<Preset> currentPreset;
    PresetSource* presetSource = nullptr;
    juce::Array<PresetListListener*> listeners;
    juce::WeakReference<Product> product;

    JUCE_DECLARE_WEAK_REFERENCEABLE(PresetListBase)
    JUCE_DECLARE_NON_COPYABLE(PresetListBase)
};

// A change of the current preset, undoable: it restores the preset that was current before.
class PresetListBase::PresetChange : public juce::UndoableAction
{
public:
    // The step also moves the list's last file: to the new preset's, and back to `lastFileBefore` on undo,
    // so that an undone load leaves the stepping and the changed marker where they were.
    PresetChange(PresetListBase& list, const Preset& newPreset, const juce::File& lastFileBefore = {});
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    juce::WeakReference<PresetListBase> list;
    std::unique_ptr<Preset> oldPreset, newPreset;
    juce::File oldLastFile;
};

// Loading a preset file, undoable: undo reads back the state that the list wrote before the load and
// brings back the current preset and the last file of then. Snapshots are not part of the step: those taken
// since stay, and none comes back.
class PresetListBase::UndoablePresetChange : public juce::UndoableAction
{
public:
    UndoablePresetChange(PresetListBase& list, const juce::File& file);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    juce::WeakReference<PresetListBase> list;
    juce::File file;
    std::unique_ptr<juce::XmlElement> stateBefore;
    std::unique_ptr<Preset> presetBefore;
    juce::File lastFileBefore;
};
