#include "ShellApplication.h"

#include <iostream>

#include "CheckedFileWriter.h"
#include "DataFolders.h"
#include "ShellSettings.h"
#include "ShellWindow.h"

ShellApplication::ShellApplication() = default;

ShellApplication::~ShellApplication() = default;

const juce::String ShellApplication::getApplicationName()
{
    return juce::CharPointer_UTF8(JucePlugin_Name);
}

const juce::String ShellApplication::getApplicationVersion()
{
    return JucePlugin_VersionString;
}

juce::String ShellApplication::noticeTitle()
{
    return juce::String(JucePlugin_Name) + " settings";
}

juce::PropertiesFile::Options ShellApplication::settingsOptions() const
{
    // As JUCE's own standalone shell sets them.
    juce::PropertiesFile::Options options;
    options.applicationName = juce::CharPointer_UTF8(JucePlugin_Name);
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = "~/.config";
    return options;
}

bool ShellApplication::hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

void ShellApplication::initialise(const juce::String&)
{
    // JUCE's window code needs a display; without one it would crash while placing the window.
    if (! hasDisplay())
    {
        std::cerr << noDisplayMessage << std::endl;
        setApplicationReturnValue(1);
        quit();
        return;
    }

    // Before JUCE reads its settings file: the temporary files that killed saves left behind go, and the file
    // passes the same guard as the program's stored XML (a refused one is set aside and the user told once).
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

    mainWindow = std::make_unique<ShellWindow>(
        getApplicationName(),
        juce::LookAndFeel::getDefaultLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId),
        appProperties.getUserSettings());
    mainWindow->setVisible(true);

    if (check.refused)
    {
        const auto message = ShellSettings::describe(check);
        std::cerr << message << std::endl;
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, noticeTitle(), message);
    }
}

void ShellApplication::shutdown()
{
    mainWindow = nullptr;
    appProperties.saveIfNeeded();
}

void ShellApplication::systemRequestedQuit()
{
    // The session is saved first, as closing the window does.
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

JUCE_CREATE_APPLICATION_DEFINE(ShellApplication)
