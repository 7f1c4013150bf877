/*
 * Finds the preset files of one type in a user and a factory folder, loads and saves them, and
 * keeps the current preset, its file and a set of snapshots. A loaded preset passes through
 * applyPreset(), which records it as current and hands it to the listeners; saving goes the other
 * way and asks the preset source for its present state. Menu ids, the file array and next/previous
 * all rest on one folder walk, so they share one order. Whatever changes the current preset or the
 * last file must also reset unchangedState, or isUnchanged() keeps answering for the old state.
 * The two action classes at the end make loading undoable.
 */
#include "PresetListBase.h"

#include <climits>
#include <cstdlib>

#include "DataFolders.h"
#include "Product.h"
#include "SVGIcon.h"
#include "SimpleTaggedItem.h"
#include "StoredXml.h"
#include "ZOLTHistory.h"

namespace
{
// The copy constructor of Preset leaves the file out, so it is set again here; without it a copy
// put back as current would lose its link to the file.
std::unique_ptr<Preset> copyOf(const Preset& preset)
{
    auto copy = std::make_unique<Preset>(preset);
    copy->setFile(preset.getFile());
    return copy;
}

// The real path of a folder, so that a link back to a folder above is not walked again.
juce::String realPathOf(const juce::File& folder)
{
    char buffer[PATH_MAX];
    // A path that cannot be resolved is used as it stands, so the folder can still be compared
    // with those already visited.
    if (::realpath(folder.getFullPathName().toRawUTF8(), buffer) == nullptr)
        return folder.getFullPathName();
    return juce::String::fromUTF8(buffer);
}

// Gives the name a saved preset really gets: "warm" becomes "warm.xml" and "warm.XML" becomes
// "warm.xml".
juce::File withXmlExtension(const juce::File& file)
{
    const auto path = file.getFullPathName();
    if (path.endsWith(".xml"))
        return file;
    // The menu lists only names ending in ".xml" exactly.
    if (path.endsWithIgnoreCase(".xml"))
        return juce::File(path.dropLastCharacters(4) + ".xml");
    // Appended, not swapped: "v1.2 vocals" must stay "v1.2 vocals".
    return juce::File(path + ".xml");
}
}

PresetListBase::PresetListBase() = default;

PresetListBase::PresetListBase(const juce::String& t, const juce::String& sub, const juce::String& cat)
    : type(t), category(cat), subFolder(sub)
{
}

// The product must not be null. Its name serves as the preset type and as the first part of the
// subfolder, so renaming a product cuts it off from its stored presets.
PresetListBase::PresetListBase(Product* p)
    : PresetListBase(p->getName(), p->getName() + "/presets")
{
    product = p;
    // Both roles are optional: a product that is no PresetSource leaves the pointer null, and one
    // that is no PresetListListener is not told of loaded presets.
    presetSource = dynamic_cast<PresetSource*>(p);
    if (auto* listener = dynamic_cast<PresetListListener*>(p))
        addListener(listener);
}

PresetListBase::~PresetListBase()
{
    masterReference.clear();
}

// Without a product that can create presets, the first listener is tried; the result is null when
// that one cannot either, so callers have to check.
PresetSource* PresetListBase::getPresetSource()
{
    if (presetSource != nullptr)
        return presetSource;
    return dynamic_cast<PresetSource*>(listeners.getFirst());
}

juce::File PresetListBase::getFactoryFolder() const
{
    return getCommonDataFolder().getChildFile(category).getChildFile(subFolder);
}

juce::File PresetListBase::getUserFolder() const
{
    return getUserDataFolder().getChildFile(category).getChildFile(subFolder);
}

// Falls back to the factory's "init.xml" and remembers it, so that ticking, stepping and comparing
// have a starting point. The result stays empty when that file does not exist.
juce::File PresetListBase::getLastFile()
{
    if (lastFile == juce::File())
    {
        auto init = getFactoryFolder().getChildFile("init.xml");
        if (init.existsAsFile())
            lastFile = init;
    }
    return lastFile;
}

// Has to be called from the constructor of the derived class: createPresetFromFile() is virtual,
// and the derived version cannot be reached while this base is being constructed. Only the list's
// own record is set; the listeners are not asked to apply the preset.
void PresetListBase::loadInitPreset()
{
    auto init = getFactoryFolder().getChildFile("init.xml");
    if (! init.existsAsFile())
        return;
    lastFile = init;
    currentPreset = createPresetFromFile(init);
}

juce::String PresetListBase::getCurrentPresetName() const
{
    if (currentPreset != nullptr)
    {
        auto name = currentPreset->getName();
        if (name.isNotEmpty())
            return name;
    }
    return "(select " + type + " preset)";
}

// Prefers the "presetName" given on saving, then the file name. Unlike getCurrentPresetName() it
// does not use the "name" attribute, which holds the element's name.
juce::String PresetListBase::getShownPresetName() const
{
    if (currentPreset != nullptr)
    {
        const auto own = currentPreset->getStringAttribute("presetName");
        if (own.isNotEmpty())
            return own;
        if (currentPreset->getFile() != juce::File())
            return currentPreset->getFile().getFileNameWithoutExtension();
    }
    return "(select " + type + " preset)";
}

std::unique_ptr<juce::XmlElement> PresetListBase::readPresetRoot(const juce::File& file) const
{
    return StoredXml::parseFile(file);
}

// The type may stand in the "type" attribute or be the tag itself; belongsToList() applies the
// same rule to a preset already loaded, and the two have to stay in step.
bool PresetListBase::rootIsOfThisType(const juce::XmlElement& root) const
{
    return root.getStringAttribute("type") == type || root.getTagName() == type;
}

bool PresetListBase::isPresetFileOfThisType(const juce::File& file) const
{
    auto root = readPresetRoot(file);
    return root != nullptr && rootIsOfThisType(*root);
}

bool PresetListBase::belongsToList(const Preset& preset) const
{
    return preset.getType() == type || preset.getTagName() == type;
}

// Appends to files and numbers the items by their place in it, so id minus firstId is the index.
// With 3 files already there, firstId 1 and 3 more found, the new ids are 4 to 6 and the range
// returned is 4 to 7, its end excluded.
juce::Range<int> PresetListBase::createMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files, int firstId)
{
    const int before = files.size();
    const auto tickIcon = getTickIconName();
    juce::PopupMenu userMenu, factoryMenu;
    juce::StringArray visited;
    // The user folder is walked first, so its files get the lower ids and come first when
    // stepping, although the factory submenu is shown above.
    addFolderToMenu(userMenu, files, getUserFolder(), firstId, tickIcon, visited);
    visited.clear();
    addFolderToMenu(factoryMenu, files, getFactoryFolder(), firstId, tickIcon, visited);
    menu.addSubMenu("factory", factoryMenu, true, SVGIcon::getInstance()->createIcon("logo", false));
    menu.addSubMenu("user", userMenu, true, SVGIcon::getInstance()->createIcon("user", false));
    return { firstId + before, firstId + files.size() };
}

void PresetListBase::addFolderToMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files,
                                     const juce::File& folder, int firstId)
{
    juce::StringArray visited;
    addFolderToMenu(menu, files, folder, firstId, getTickIconName(), visited);
}

// Walks one folder and calls itself for each subfolder. Here visited holds the real paths of the
// folders now being walked, from the top one down to this one.
void PresetListBase::addFolderToMenu(juce::PopupMenu& menu, juce::Array<juce::File>& files,
                                     const juce::File& folder, int firstId, const juce::String& tickIcon,
                                     juce::StringArray& visited)
{
    if (! folder.isDirectory())
        return;
    const auto realPath = realPathOf(folder);
    if (visited.contains(realPath))
        return;
    visited.add(realPath);

    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*",
                                                           juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();
        if (entry.isDirectory())
        {
            juce::PopupMenu subMenu;
            addFolderToMenu(subMenu, files, file, firstId, tickIcon, visited);
            // Folders without a preset of this type, at whatever depth, get no submenu.
            if (subMenu.getNumItems() > 0)
                menu.addSubMenu(file.getFileName(), subMenu);
            continue;
        }
        if (! file.getFileName().endsWith(".xml"))
            continue;
        // Each candidate is parsed to learn its type and caption, so the cost of a walk grows with
        // the number and size of the files.
        auto root = readPresetRoot(file);
        if (root == nullptr || ! rootIsOfThisType(*root))
            continue;

        auto text = root->getStringAttribute("presetName");
        if (text.isEmpty())
            text = root->getStringAttribute("name");
        if (text.isEmpty())
            text = file.getFileNameWithoutExtension();
        juce::PopupMenu::Item item(text);
        // The id has to be taken before the file is added: with firstId 1 and an empty array the
        // first item gets 1 and its file lands at index 0.
        item.itemID = firstId + files.size();
        if (currentPreset != nullptr && file == getLastFile())
            item.image = SVGIcon::getInstance()->createIcon(tickIcon, false);
        menu.addItem(std::move(item));
        files.add(file);
    }
    // Taken off again on leaving, so a folder linked from two places appears in both; only a link
    // back to a folder still being walked is skipped.
    visited.removeString(realPath);
}

// Builds a menu and throws it away, which guarantees the menu's order but reads the preset folders
// anew on each call.
juce::Array<juce::File> PresetListBase::getAllPresetFiles()
{
    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    createMenu(menu, files, 1);
    return files;
}

Preset* PresetListBase::showMenuAndLoad(ZOLTHistory* history)
{
    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    createMenu(menu, files, 1);
    // The ids start at 1 because show() answers 0 when the menu is dismissed; loadMenuChoice()
    // then finds no file and returns null.
    return loadMenuChoice(menu.show(), files, history);
}

Preset* PresetListBase::loadMenuChoice(int chosenId, const juce::Array<juce::File>& files, ZOLTHistory* history)
{
    if (chosenId < 1 || chosenId > files.size())
        return nullptr;
    // The file may have changed since the menu was made: anything that is no longer a preset of this list
    // leaves the state as it is.
    auto preset = readListedPreset(files.getReference(chosenId - 1));
    if (preset == nullptr)
        return nullptr;
    sendChangeMessage();
    // Opened only after the file has proved to be a preset, so a refused file leaves no empty
    // step. The change of preset and what the listeners add to the history then belong to one
    // transaction.
    if (history != nullptr)
        history->beginNewTransaction("change preset");
    return applyPreset(std::move(preset), history, XmlAble::presetMode);
}

bool PresetListBase::namesAPresetFile(const juce::File& chosenFile) const
{
    // An empty name, "." or ".." gives a list folder or one above it, and a folder is no file: the extension
    // would be added to it and the preset written outside the folder, or beside it.
    const auto name = chosenFile.getFileName();
    if (chosenFile == juce::File() || name.isEmpty() || name == "." || name == ".." || chosenFile.isDirectory())
        return false;
    // The arguments are swapped on purpose: this asks whether a list folder lies inside the chosen
    // path. It also catches these folders while they do not exist yet, when isDirectory() answers
    // false.
    for (const auto& folder : { getUserFolder(), getFactoryFolder() })
        if (chosenFile == folder || isInsideFolder(folder, chosenFile))
            return false;
    return true;
}

bool PresetListBase::confirmOverwrite(const juce::File& file)
{
    return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::QuestionIcon, "save preset",
                                              "\"" + file.getFileName() + "\" exists. Overwrite it?",
                                              "overwrite", "cancel", nullptr, nullptr);
}

Preset* PresetListBase::saveWithFileChooser()
{
    if (getPresetSource() == nullptr)
        return nullptr;
    // Created before the dialog opens, so that the chooser has an existing folder to start in.
    getUserFolder().createDirectory();
    juce::FileChooser chooser("save preset", getSaveStartFile(), "*.xml", true);
    if (! chooser.browseForFileToSave(true))
        return nullptr;
    return saveToFile(chooser.getResult());
}

// Offers the current file when it lies in the user folder. A preset from elsewhere, such as the
// factory folder, is offered under the same file name directly in the user folder, without its
// subfolder.
juce::File PresetListBase::getSaveStartFile() const
{
    const auto folder = getUserFolder();
    if (currentPreset == nullptr || ! currentPreset->getFile().existsAsFile())
        return folder;
    const auto file = currentPreset->getFile();
    return isInsideFolder(file, folder) ? file : folder.getChildFile(file.getFileName());
}

// Nothing in the list changes until the file has been written: each refusal, cancelled prompt or
// failed write returns null and leaves the current preset and the last file as they were.
Preset* PresetListBase::saveToFile(const juce::File& chosenFile)
{
    auto* source = getPresetSource();
    if (source == nullptr || ! namesAPresetFile(chosenFile))
        return nullptr;
    const auto file = withXmlExtension(chosenFile);
    if (file.isDirectory())
        return nullptr;
    // The chooser warned about the name it was given, not about the one with the extension added.
    if (file != chosenFile && file.exists() && ! confirmOverwrite(file))
        return nullptr;

    auto preset = source->createPreset(this, XmlAble::presetMode);
    if (preset == nullptr)
        return nullptr;
    preset->setFile(file);
    preset->setAttribute("presetName", file.getFileNameWithoutExtension());
    if (! file.getParentDirectory().createDirectory() || ! preset->writeToFile(file))
        return nullptr;

    // The listeners are not called here, since the state came from the source itself and is
    // already in force.
    currentPreset = std::move(preset);
    lastFile = file;
    unchangedState = -1;
    sendChangeMessage();
    return currentPreset.get();
}

// Makes a preset current and hands it to the listeners. A preset without a file, as built from
// XML, is accepted whatever its type; null is refused.
Preset* PresetListBase::applyPreset(std::unique_ptr<Preset> preset, ZOLTHistory* history, int mode)
{
    // A preset read from a file that is not one of this list (unreadable, missing, of another type) is
    // refused: its empty element must not become current nor its file the last file.
    if (preset == nullptr || (preset->getFile() != juce::File() && ! belongsToList(*preset)))
        return nullptr;
    // Kept before it is overwritten, because undo has to bring it back. A preset without a file
    // empties lastFile, so callers that know a better one set it afterwards.
    const auto lastFileBefore = lastFile;
    lastFile = preset->getFile();
    unchangedState = -1;
    if (history != nullptr)
    {
        // The action copies the current preset as the old one when it is constructed, so
        // currentPreset must not be touched before this line; perform() sets the new one.
        history->performAction(new PresetChange(*this, *preset, lastFileBefore));
        applyToListeners(*preset, history, mode);
    }
    else
    {
        currentPreset = std::move(preset);
        // Held here while the listeners read it, whatever they do to the list meanwhile.
        auto applied = copyOf(*currentPreset);
        applyToListeners(*applied, history, mode);
    }
    sendChangeMessage();
    return currentPreset.get();
}

void PresetListBase::applyToListeners(const juce::XmlElement& preset, ZOLTHistory* history, int mode)
{
    // Counts down, so that a listener which removes itself during the call does not shift those
    // still to come.
    for (int i = listeners.size(); --i >= 0;)
        if (auto* listener = listeners[i]; listener != nullptr && listener->wantsPresets())
            listener->applyPreset(this, preset, history, mode);
}

// False as well when the last file is not among the listed ones, where indexOf() gives -1.
bool PresetListBase::hasNextFile()
{
    const auto files = getAllPresetFiles();
    const int index = files.indexOf(getLastFile());
    return index >= 0 && index < files.size() - 1;
}

bool PresetListBase::hasPreviousFile()
{
    return getAllPresetFiles().indexOf(getLastFile()) > 0;
}

juce::File PresetListBase::getNextFile()
{
    const auto files = getAllPresetFiles();
    const int index = files.indexOf(getLastFile());
    // An index past the end yields an empty File: with 3 files and the last one current, files[3]
    // is asked for. A last file that is not listed gives the first file, but loadNextPreset() does
    // not get that far because hasNextFile() is false then.
    return index < 0 ? files[0] : files[index + 1];
}

juce::File PresetListBase::getPreviousFile()
{
    const auto files = getAllPresetFiles();
    const int index = files.indexOf(getLastFile());
    return index <= 0 ? juce::File() : files[index - 1];
}

void PresetListBase::loadNextPreset(ZOLTHistory* history)
{
    if (hasNextFile())
        if (auto preset = readListedPreset(getNextFile()))
            applyPreset(std::move(preset), history, XmlAble::presetMode);
}

void PresetListBase::loadPreviousPreset(ZOLTHistory* history)
{
    if (hasPreviousFile())
        if (auto preset = readListedPreset(getPreviousFile()))
            applyPreset(std::move(preset), history, XmlAble::presetMode);
}

// Reads and checks in one step, so that callers can drop a file of another type before they touch
// the state or the history.
std::unique_ptr<Preset> PresetListBase::readListedPreset(const juce::File& file)
{
    auto preset = createPresetFromFile(file);
    if (preset == nullptr || ! belongsToList(*preset))
        return nullptr;
    return preset;
}

// Compares the source's present state with the last file and caches the answer: -1 is unknown, 0
// changed, 1 unchanged. Without a stored file or a source there is nothing to compare, and the
// state counts as unchanged.
bool PresetListBase::isUnchanged()
{
    if (unchangedState < 0)
    {
        bool unchanged = true;
        const auto file = getLastFile();
        auto* source = getPresetSource();
        if (file.existsAsFile() && source != nullptr)
        {
            auto stored = createPresetFromFile(file);
            auto current = source->createPreset(this, XmlAble::presetMode);
            if (stored != nullptr && current != nullptr)
                unchanged = holdTheSameState(*stored, *current);
        }
        unchangedState = unchanged ? 1 : 0;
    }
    return unchangedState == 1;
}

bool PresetListBase::holdTheSameState(const Preset& a, const Preset& b)
{
    // The arguments are const and may be the list's own presets, so the attributes and settings
    // are removed from copies.
    Preset first(a), second(b);
    // What saving, loading and snapshots add does not make the state differ; nor does what a preset load
    // never applies: the skin file (a path of this machine that shipped presets leave out), the editor's
    // scale, the pop-up switch and the oversampling settings (the machine's, not the sound's).
    for (auto* preset : { &first, &second })
    {
        for (auto* attribute : { "version", "presetName", "time", "skin", "uiscale", "showPopups" })
            preset->removeAttribute(attribute);
        for (auto* settings : { "multioversampler", "offlinemultioversampler" })
            while (auto* child = preset->getChildByName(settings))
                preset->removeChildElement(child, true);
    }
    return first.isEquivalentTo(second);
}

bool PresetListBase::canAddSnapshot() const
{
    return getSnapshotRefusal().isEmpty();
}

// Answers with the reason for a refusal, or an empty string when a snapshot can be taken;
// canAddSnapshot() relies on that emptiness. It asks for presetSource itself, not the listener
// getPresetSource() may fall back to, because addSnapshot() uses that pointer unchecked.
juce::String PresetListBase::getSnapshotRefusal() const
{
    if (presetSource == nullptr)
        return "there is no state to take a snapshot of";
    if (snapshots.size() >= maxSnapshots)
        return "the list keeps at most " + juce::String(maxSnapshots) + " snapshots and holds "
             + juce::String(snapshots.size()) + ": delete some to take a new one";
    return {};
}

bool PresetListBase::addSnapshot()
{
    if (! canAddSnapshot())
        return false;
    auto preset = presetSource->createPreset(this, XmlAble::presetMode);
    if (preset == nullptr)
        return false;
    // Only the time of day, with seconds and on a 12-hour clock; holdTheSameState() leaves it out
    // of comparisons.
    preset->setAttribute("time", juce::Time::getCurrentTime().toString(false, true, true, false));
    snapshots.add(preset.release());
    sendChangeMessage();
    return true;
}

void PresetListBase::recallSnapshot(int index, ZOLTHistory* history)
{
    if (! juce::isPositiveAndBelow(index, snapshots.size()))
        return;
    // A copy, so the listeners can go on reading it even if the snapshot is removed from the list
    // meanwhile. The current preset and the last file stay as they are.
    auto snapshot = copyOf(*snapshots.getUnchecked(index));
    applyToListeners(*snapshot, history, XmlAble::presetMode);
}

bool PresetListBase::isSnapshotOfCurrentPreset(int index) const
{
    // An index out of range gives null here and so the answer false. The comparison is with the
    // preset stored as current, not with the source's present state.
    auto* snapshot = snapshots[index];
    return snapshot != nullptr && currentPreset != nullptr && holdTheSameState(*snapshot, *currentPreset);
}

void PresetListBase::removeSnapshot(int index)
{
    if (! juce::isPositiveAndBelow(index, snapshots.size()))
        return;
    snapshots.remove(index);
    sendChangeMessage();
}

void PresetListBase::clearSnapshots()
{
    for (int i = snapshots.size(); --i >= 0;)
        snapshots.remove(i);
    sendChangeMessage();
}

// Something the list listens to has changed, so the cached comparison no longer holds; the message
// is passed on to the list's own listeners.
void PresetListBase::changeListenerCallback(juce::ChangeBroadcaster*)
{
    unchangedState = -1;
    sendChangeMessage();
}

std::unique_ptr<DraggableObject> PresetListBase::createTaggedItem()
{
    // Saving comes first because the item refers to a file; a cancelled or failed save gives no
    // item.
    auto* saved = saveWithFileChooser();
    if (saved == nullptr)
        return nullptr;
    return std::make_unique<SimpleTaggedItem>(saved->getFile(), type, saved->getName());
}

bool PresetListBase::canHandle(TaggedItemBase* item)
{
    return item != nullptr && item->getTagType() == type;
}

void PresetListBase::writeToXml(juce::XmlElement& element, int)
{
    element.setAttribute("type", type);
    element.setAttribute("lastfile", getLastFile().getFullPathName());
    // With a source, its present state is stored, so edits not yet saved to a file survive;
    // otherwise the current preset is written as it was loaded.
    if (presetSource != nullptr)
    {
        if (auto preset = presetSource->createPreset(this, XmlAble::presetMode))
        {
            // The preset's own name, so a restored session shows the same name (every preset carries the
            // element's name as its name).
            preset->setAttribute("presetName", getShownPresetName());
            element.addChildElement(new juce::XmlElement(*preset));
        }
    }
    else if (currentPreset != nullptr)
    {
        element.addChildElement(new juce::XmlElement(*currentPreset));
    }
    // Written even when there are no snapshots, because reading an empty element back clears the
    // list, while a missing one leaves it alone. It follows the preset, which readFromXml() takes
    // from the first child with another tag.
    auto* stored = element.createNewChildElement("snapshots");
    for (auto* snapshot : snapshots)
        stored->addChildElement(new juce::XmlElement(*snapshot));
}

// Turns a stored path into a file of this list, or an empty File. A path inside the list's folders
// is returned even if the file is gone. Otherwise only the file name counts:
// "/old/presets/warm.xml" is looked up as "warm.xml" at the top of the user folder, then of the
// factory folder.
juce::File PresetListBase::resolveStoredFile(const juce::String& path) const
{
    // No file system takes a longer path; resolving a deep one would cost a step per folder.
    constexpr size_t longestPath = 4096;
    if (path.isEmpty() || path.getNumBytesAsUTF8() > longestPath)
        return {};
    const auto normalised = normalisedPath(path);
    if (normalised.isEmpty())
        return {};
    const juce::File file(normalised);
    for (const auto& folder : { getUserFolder(), getFactoryFolder() })
        if (isInsideFolder(file, folder))
            return file;
    // Stored elsewhere, for instance under another home folder: the same file name in the list's folders.
    for (const auto& folder : { getUserFolder(), getFactoryFolder() })
    {
        auto candidate = folder.getChildFile(file.getFileName());
        if (candidate.existsAsFile())
            return candidate;
    }
    return {};
}

void PresetListBase::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    const juce::XmlElement* taken = nullptr;
    if (element.getStringAttribute("type") == type)
        taken = &element;
    // When the element given is not this list's, the siblings after it are searched for one with
    // the list's tag and type. If none fits, the element itself is taken as the preset.
    for (auto* e = element.getNextElementWithTagName(getTagName()); taken == nullptr && e != nullptr;
         e = e->getNextElementWithTagName(getTagName()))
        if (e->getStringAttribute("type") == type)
            taken = e;

    if (taken != nullptr)
    {
        const juce::XmlElement* stored = nullptr;
        for (auto* child : taken->getChildIterator())
            if (! child->hasTagName("snapshots"))
            {
                stored = child;
                break;
            }
        if (stored != nullptr)
            applyPreset(createPresetFromXml(*stored), history, mode);
        // Must follow applyPreset(), which has just emptied lastFile because a preset made from
        // XML has no file.
        lastFile = resolveStoredFile(taken->getStringAttribute("lastfile"));
        unchangedState = -1;
    }
    else
    {
        applyPreset(createPresetFromXml(element), history, mode);
    }

    const auto& holder = taken != nullptr ? *taken : element;
    // Replaces the snapshots only if the element holds some record of them; older ones would
    // otherwise mix with those read.
    if (auto* stored = holder.getChildByName("snapshots"))
    {
        snapshots.clear();
        for (auto* child : stored->getChildIterator())
            snapshots.add(createPresetFromXml(*child).release());
    }
    sendChangeMessage();
}

// Has to be constructed while the old preset is still current. All presets are kept as copies, so
// later changes in the list do not reach the undo step.
PresetListBase::PresetChange::PresetChange(PresetListBase& l, const Preset& preset, const juce::File& lastFileBefore)
    : list(&l), newPreset(copyOf(preset)), oldLastFile(lastFileBefore)
{
    if (l.currentPreset != nullptr)
        oldPreset = copyOf(*l.currentPreset);
}

bool PresetListBase::PresetChange::perform()
{
    if (list == nullptr)
        return false;
    // A fresh copy each time, because the action may be performed again after an undo and needs
    // its own preset intact.
    list->currentPreset = copyOf(*newPreset);
    list->lastFile = newPreset->getFile();
    list->unchangedState = -1;
    list->sendChangeMessage();
    return true;
}

// Restores only the list's record of preset and file; the listeners are not called from here.
bool PresetListBase::PresetChange::undo()
{
    if (list == nullptr)
        return false;
    list->currentPreset = oldPreset != nullptr ? copyOf(*oldPreset) : nullptr;
    list->lastFile = oldLastFile;
    list->unchangedState = -1;
    list->sendChangeMessage();
    return true;
}

// Records the whole state before a file is loaded: the source's content as XML, plus the current
// preset and last file.
PresetListBase::UndoablePresetChange::UndoablePresetChange(PresetListBase& l, const juce::File& f)
    : list(&l), file(f), stateBefore(l.createXml()), lastFileBefore(l.getLastFile())
{
    l.writeToXml(*stateBefore, XmlAble::presetMode);
    // Without its snapshots the stored state leaves the list's snapshots alone when it is read back.
    while (auto* stored = stateBefore->getChildByName("snapshots"))
        stateBefore->removeChildElement(stored, true);
    // Kept apart from the XML, which may hold the source's edited state and does not carry the
    // preset's link to its file.
    if (l.currentPreset != nullptr)
        presetBefore = copyOf(*l.currentPreset);
}

bool PresetListBase::UndoablePresetChange::perform()
{
    if (list == nullptr)
        return false;
    // A file that is not (or no longer) a preset of this list changes nothing and leaves no undo step.
    auto preset = list->readListedPreset(file);
    if (preset == nullptr)
        return false;
    // No history is passed, since this action is itself the undo step and must not record a second
    // one inside it.
    list->applyPreset(std::move(preset), nullptr, XmlAble::presetMode);
    return true;
}

bool PresetListBase::UndoablePresetChange::undo()
{
    if (list == nullptr)
        return false;
    // Gives the old state back to the listeners, again without history. It also sets the current
    // preset and last file from the XML, so the exact ones have to be put back after it, not
    // before.
    list->readFromXml(*stateBefore, XmlAble::presetMode, nullptr);
    list->currentPreset = presetBefore != nullptr ? copyOf(*presetBefore) : nullptr;
    list->lastFile = lastFileBefore;
    list->unchangedState = -1;
    list->sendChangeMessage();
    return true;
}
