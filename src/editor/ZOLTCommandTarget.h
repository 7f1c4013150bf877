#pragma once

#include <JuceHeader.h>

// The base of the program's command targets. The owner fills `commandIDs`; a command this target does
// not describe or perform goes to the next target, the first command target among the parents of the
// component this target is.
class ZOLTCommandTarget : public juce::ApplicationCommandTarget
{
public:
    // The standard commands of the table; every default key uses Ctrl.
    enum CommandIDs
    {
        removeCommand = 3,
        selectAllCommand = 4,
        saveCommand = 5,
        saveAsCommand = 6,
        newCommand = 7,
        openCommand = 8,
        undoCommand = 9,
        redoCommand = 10,
        groupCommand = 11,
        quitCommand = 12,
        preferencesCommand = 13,
        togglePlaybackCommand = 14,
        toggleFullscreenCommand = 15,
        historyUndoCommand = 200,
        historyRedoCommand = 201
    };

    explicit ZOLTCommandTarget(void* context) : context(context) {}
    ~ZOLTCommandTarget() override = default;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& ids) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override = 0;

    // Name, description, category, flags 0 and default key of commands 3 to 8 and 11 to 15; other IDs are
    // left as they are.
    static void fillStandardCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info);
    // The next target's perform; false without one.
    bool performViaNextTarget(const InvocationInfo& info);

protected:
    void* context;
    juce::Array<juce::CommandID> commandIDs;
};
