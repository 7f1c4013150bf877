#pragma once

#include <JuceHeader.h>
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include "AudioDeviceWatch.h"
#include "AudioStatusNotice.h"

// The standalone's main window: JUCE's plug-in window, whose audio settings offer every input pair of the
// processor (so that the side-chain pair can be chosen) and which watches its audio device, saying so in its
// title bar while the device is lost and taking it back when it returns.
class ShellWindow : public juce::StandaloneFilterWindow, private juce::ComponentListener
{
public:
    enum MenuItem
    {
        audioSettingsItem = 1,
        saveStateItem,
        loadStateItem,
        resetItem
    };

    ShellWindow(const juce::String& title, juce::Colour background, juce::PropertySet* settings);
    ~ShellWindow() override;

    // The options menu, and what choosing one of its items does.
    static juce::PopupMenu createOptionsMenu();
    void applyOptionsMenuResult(int result);
    // Opens the audio settings dialog (not modal).
    void showAudioSettings();

    void resized() override;

private:
    // The channels of all the processor's buses together: the most the audio settings offer.
    int countProcessorChannels(bool inputs) const;
    // JUCE's options button calls this; overriding it gives the menu these settings.
    void buttonClicked(juce::Button*) override;
    // JUCE's "input muted" notice would open JUCE's settings, which offer the main pair only: its button gives
    // way to one that opens these settings.
    void replaceNoticeButton();
    void componentMovedOrResized(juce::Component& c, bool, bool) override;
    void componentBeingDeleted(juce::Component& c) override;
    void layOutNotice();

    AudioStatusNotice notice;
    std::unique_ptr<AudioDeviceWatch> watch;
    juce::TextButton settingsButton { "Settings..." };
    juce::Component::SafePointer<juce::Component> shellNoticeButton;
};
