#pragma once

#include <JuceHeader.h>

class ShellWindow;

// The standalone application: JUCE's plug-in application with its settings file, around the program's own
// window. Without a display to show the window on, it says so and ends with status 1. Before JUCE reads its
// settings file, the file goes through the program's stored-XML guard and killed saves' leftovers are removed.
class ShellApplication : public juce::JUCEApplication
{
public:
    static constexpr const char* noDisplayMessage = "no X display";

    ShellApplication();
    ~ShellApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted(const juce::String&) override {}

    void initialise(const juce::String&) override;
    void shutdown() override;
    void systemRequestedQuit() override;

    // Whether there is a display to show windows on.
    static bool hasDisplay();
    // The title of the message about a refused settings file.
    static juce::String noticeTitle();

private:
    juce::PropertiesFile::Options settingsOptions() const;

    juce::ApplicationProperties appProperties;
    std::unique_ptr<ShellWindow> mainWindow;
};
