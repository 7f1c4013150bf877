#pragma once

#include <JuceHeader.h>

namespace juce
{
class StandaloneFilterWindow;
}

// The standalone program's application: JUCE's own standalone shell (its window, audio settings and settings
// file), with the start made safe first. Before JUCE reads its settings file, the file goes through the same
// guard as the program's stored XML (a refused one is set aside and the user told once), and the temporary
// files that killed saves left behind are removed.
class StandaloneApp : public juce::JUCEApplication
{
public:
    StandaloneApp();
    ~StandaloneApp() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted(const juce::String&) override {}

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;

    // The title of the message about a refused settings file.
    static juce::String noticeTitle();

private:
    juce::PropertiesFile::Options settingsOptions() const;

    juce::ApplicationProperties appProperties;
    std::unique_ptr<juce::StandaloneFilterWindow> mainWindow;
};
