/*
 * Gives command targets a chain to fall back on and a shared table of standard commands. Queries
 * and calls that a target does not handle itself are forwarded to the one getNextCommandTarget()
 * finds; at the end of the chain a command is marked inactive or reported as not performed. The
 * table lookup is separate from the chain, and a subclass calls it from its own getCommandInfo()
 * when it wants those entries.
 */
#include "ZOLTCommandTarget.h"

juce::ApplicationCommandTarget* ZOLTCommandTarget::getNextCommandTarget()
{
    // JUCE searches the parents only if this object is also a Component; for any other target the
    // result is null and the chain ends here.
    return findFirstTargetParentComponent();
}

void ZOLTCommandTarget::getAllCommands(juce::Array<juce::CommandID>& ids)
{
    ids.addArray(commandIDs);
}

void ZOLTCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (auto* next = getNextCommandTarget())
        next->getCommandInfo(id, info);
    else
        info.setActive(false);
}

void ZOLTCommandTarget::fillStandardCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    struct Entry
    {
        int id;
        const char* name;
        const char* description;
        const char* category;
        int key;
        int modifiers;
    };
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
    // Letters as lower-case key codes: a key press matches them whatever their case.
    static const Entry table[] = {
        { removeCommand, "remove", "removes the currently selected items", "edit", juce::KeyPress::deleteKey, 0 },
        { selectAllCommand, "select all", "selects all items in current editor", "edit", 'a', ctrl },
        { saveCommand, "save", "saves content of selected editor", "file", 's', ctrl },
        { saveAsCommand, "save as", "saves content of selected editor, always prompting for file", "file", 's',
          ctrl | juce::ModifierKeys::shiftModifier },
        { newCommand, "new", "blanks the currently selected editor", "file", 'n', ctrl },
        { openCommand, "open", "loads content for selected editor from file", "file", 'o', ctrl },
        { groupCommand, "group", "group selected items", "edit", 'y', ctrl },
        { quitCommand, "quit", "quit", "file", 'q', ctrl },
        { preferencesCommand, "preferences", "edit preferences", "file", 'p', ctrl },
        { togglePlaybackCommand, "toggle playback", "toggles play / pause", "transport", juce::KeyPress::spaceKey, 0 },
        { toggleFullscreenCommand, "toggle fullscreen", "toggles fusslcreen", "view", juce::KeyPress::F11Key, 0 },
    };
    for (const auto& entry : table)
    {
        if (entry.id != id)
            continue;
        info.commandID = id;
        // Setting the flags to 0 also clears an earlier disabled mark, so a caller that wants the
        // command inactive must call setActive(false) after this function, not before.
        info.setInfo(entry.name, entry.description, entry.category, 0);
        // Without this, filling the same info twice would add the default key twice.
        info.defaultKeypresses.clear();
        // For saveAsCommand this gives Ctrl+Shift+S, for removeCommand the delete key alone.
        info.addDefaultKeypress(entry.key, juce::ModifierKeys(entry.modifiers));
        return;
    }
}

bool ZOLTCommandTarget::performViaNextTarget(const InvocationInfo& info)
{
    if (auto* next = getNextCommandTarget())
        return next->perform(info);
    return false;
}
