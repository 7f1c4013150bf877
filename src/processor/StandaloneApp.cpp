#include "StandaloneApp.h"

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include <iostream>

#include "CheckedFileWriter.h"
#include "DataFolders.h"
#include "ShellSettings.h"

StandaloneApp::StandaloneApp() = default;
StandaloneApp::~StandaloneApp() = default;

const juce::String StandaloneApp::getApplicationName()
{
    return juce::CharPointer_UTF8(JucePlugin_Name);
}

const juce::String StandaloneApp::getApplicationVersion()
{
    return JucePlugin_VersionString;
}

juce::String StandaloneApp::noticeTitle()
{
    return juce::String(JucePlugin_Name) + " settings";
}

juce::PropertiesFile::Options StandaloneApp::settingsOptions() const
{
    // As JUCE's own standalone shell sets them.
    juce::PropertiesFile::Options options;
    options.applicationName = juce::CharPointer_UTF8(JucePlugin_Name);
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = "~/.config";
    return options;
}

void StandaloneApp::initialise(const juce::String&)
{
    auto options = settingsOptions();
    const auto settingsFile = options.getDefaultFile();
    const auto started = CheckedFileWriter::processStartTime();
    ShellSettings::removeStaleTemporaryFiles(settingsFile, started);
    // The folders the program saves into by itself: the default state's and the user presets' (below it).
    CheckedFileWriter::removeStaleTemporaryFiles(getUserDataFolder().getChildFile(getApplicationName()), started);

    const auto check = ShellSettings::setAsideIfUnreadable(settingsFile);
    if (check.refused && check.keptAs == juce::File())
    {
        // The file stays where JUCE would read it: this session's settings live in an empty folder of their
        // own and are not saved.
        options.folderName = juce::File::createTempFile("settings").getFullPathName();
        options.doNotSave = true;
    }
    appProperties.setStorageParameters(options);

    mainWindow = std::make_unique<juce::StandaloneFilterWindow>(
        getApplicationName(),
        juce::LookAndFeel::getDefaultLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId),
        appProperties.getUserSettings(), false, juce::String(), nullptr,
        juce::Array<juce::StandalonePluginHolder::PluginInOuts>());
    mainWindow->setVisible(true);

    if (check.refused)
    {
        const auto message = ShellSettings::describe(check);
        std::cerr << message << std::endl;
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, noticeTitle(), message);
    }
}

void StandaloneApp::shutdown()
{
    mainWindow = nullptr;
    appProperties.saveIfNeeded();
}

void StandaloneApp::systemRequestedQuit()
{
    // As JUCE's own shell: the session is saved first, open dialogs are closed before the program ends.
    if (mainWindow != nullptr)
        mainWindow->pluginHolder->savePluginState();

    if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
    {
        juce::Timer::callAfterDelay(100, [] {
            if (auto* app = juce::JUCEApplicationBase::getInstance())
                app->systemRequestedQuit();
        });
    }
    else
    {
        quit();
    }
}

juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new StandaloneApp();
}
