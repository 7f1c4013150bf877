/*
 * Runs the standalone program around a single window. The constructor sets where the settings are
 * stored, which must happen before initialise passes them to the window. When quitting is
 * requested, the plugin state is saved and modal components are dismissed before the message loop
 * is stopped; shutdown then destroys the window and writes the settings.
 */
#include "ShellApplication.h"

#include <iostream>

#include "ShellWindow.h"

ShellApplication::ShellApplication()
{
    juce::PropertiesFile::Options options;
    options.applicationName = getApplicationName();
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = "~/.config";
    appProperties.setStorageParameters(options);
}

ShellApplication::~ShellApplication() = default;

const juce::String ShellApplication::getApplicationName()
{
    return juce::CharPointer_UTF8(JucePlugin_Name);
}

const juce::String ShellApplication::getApplicationVersion()
{
    return JucePlugin_VersionString;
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
    mainWindow = std::make_unique<ShellWindow>(
        getApplicationName(),
        juce::LookAndFeel::getDefaultLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId),
        appProperties.getUserSettings());
    mainWindow->setVisible(true);
}

void ShellApplication::shutdown()
{
    // The window goes first: it works on settings that appProperties owns, and what it changes
    // while closing is still saved.
    mainWindow = nullptr;
    appProperties.saveIfNeeded();
}

void ShellApplication::systemRequestedQuit()
{
    // The session is saved first, as closing the window does.
    if (mainWindow != nullptr)
        mainWindow->pluginHolder->savePluginState();

    // True when something modal was open; its dismissal needs the message loop, so quitting is
    // tried again 100 ms later.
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
