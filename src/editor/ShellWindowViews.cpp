#include "ShellWindow.h"

#include "ShellAudioSettings.h"

// ShellWindow's view hooks, kept beside the views they make so that the processor needs no interface header.

void ShellWindow::showAudioSettings()
{
    auto* holder = pluginHolder.get();
    auto content = std::make_unique<ShellAudioSettings>(
        getDeviceManager(), countProcessorChannels(true), countProcessorChannels(false),
        holder->getProcessorHasPotentialFeedbackLoop() ? &holder->getMuteInputValue() : nullptr);
    content->setSize(500, 550);
    content->fitToSelector();

    juce::DialogWindow::LaunchOptions o;
    o.content.setOwned(content.release());
    o.dialogTitle = TRANS("Audio/MIDI Settings");
    o.dialogBackgroundColour = o.content->getLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId);
    o.escapeKeyTriggersCloseButton = true;
    o.useNativeTitleBar = true;
    o.resizable = false;
    o.launchAsync();
}
