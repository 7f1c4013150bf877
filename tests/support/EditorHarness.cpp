/*
 * Owns a processor, its editor and the window around it, and keeps them in step through creation,
 * replacement and destruction. The window only shows the editor, so the editor is detached from it
 * before being deleted, and the processor is told before its editor goes. Every new editor gets
 * the recording callbacks again and is put into the same window, which then takes the focus.
 */
#include "EditorHarness.h"

#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"

#include "TestPictures.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

EditorHarness::EditorHarness() : EditorHarness(Options()) {}

EditorHarness::EditorHarness(const Options& o) : options(o)
{
    if (options.copyShippedData)
    {
        const auto shipped = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                                 .getParentDirectory()
                                 .getChildFile("ZOLT");
        // The folders member already exists here, so the data is in place before the processor is
        // created. Skins are removed from this temporary copy only.
        shipped.copyDirectoryTo(folders.common);
        if (! options.withSkins)
            for (const auto& skins : folders.common.findChildFiles(juce::File::findDirectories, true, "skins"))
                skins.deleteRecursively();
    }
    processor.reset(createPluginFilter());
    if (options.beforeEditor)
        options.beforeEditor(getFrame());
    editor.reset(processor->createEditorIfNeeded());
    replaceQuestions();
    window = std::make_unique<TestWindow>(*editor);
    window->takeFocus();
}

// The editor goes while the processor still lives, because deleteEditor calls the processor. The
// folders are a member declared earlier, so they outlast all three.
EditorHarness::~EditorHarness()
{
    // No held key or button leaks into the next test of the process.
    juce::ModifierKeys::currentModifiers = {};
    if (window != nullptr)
        window->setComponent(nullptr);
    deleteEditor();
    window.reset();
    processor.reset();
}

ZOLTFrame& EditorHarness::getFrame()
{
    return *dynamic_cast<ZOLTFrame*>(processor.get());
}

ZOLTFrameGUI& EditorHarness::getEditor()
{
    return *dynamic_cast<ZOLTFrameGUI*>(editor.get());
}

juce::ComponentPeer& EditorHarness::getPeer()
{
    return *window->getPeer();
}

void EditorHarness::replaceQuestions()
{
    auto* gui = dynamic_cast<ZOLTFrameGUI*>(editor.get());
    if (gui == nullptr || ! options.replaceModalQuestions)
        return;
    // The callbacks capture this harness and read fileToSaveTo when asked, so a test can set the
    // answer after the editor exists.
    gui->chooseSaveFile = [this] {
        ++saveQuestions;
        return fileToSaveTo;
    };
    gui->reportSaveFailure = [this](const juce::File& file) { reportedSaveFailures.add(file); };
    gui->requestQuit = [this] { ++quitRequests; };
}

void EditorHarness::deleteEditor()
{
    if (editor == nullptr)
        return;
    if (window != nullptr)
        window->setComponent(nullptr);
    processor->editorBeingDeleted(editor.get());
    editor.reset();
}

void EditorHarness::makeEditor()
{
    // Must come first: createEditorIfNeeded hands back the active editor while the processor still
    // has one.
    deleteEditor();
    editor.reset(processor->createEditorIfNeeded());
    replaceQuestions();
    window->setComponent(editor.get());
    window->takeFocus();
}

void EditorHarness::resetToDefaultState(const std::function<void()>& betweenSteps)
{
    deleteEditor();
    processor.reset();
    // Neither processor nor editor exists during this call, so it must not use getProcessor,
    // getFrame or getEditor. Options::beforeEditor is not run on the new processor.
    if (betweenSteps)
        betweenSteps();
    processor.reset(createPluginFilter());
    editor.reset(processor->createEditorIfNeeded());
    replaceQuestions();
    window->setComponent(editor.get());
    window->takeFocus();
}

void EditorHarness::resizeEditor(int width, int height)
{
    editor->setBoundsConstrained({ 0, 0, width, height });
    // The constrainer may have changed the requested size, so the content and the window take the
    // size the editor really got.
    window->getContent().setSize(editor->getWidth(), editor->getHeight());
    window->getWindow().setContentComponentSize(editor->getWidth(), editor->getHeight());
}

juce::Component* EditorHarness::find(const juce::String& id) const
{
    std::function<juce::Component*(juce::Component&)> search = [&](juce::Component& c) -> juce::Component* {
        if (c.getComponentID() == id)
            return &c;
        for (auto* child : c.getChildren())
            if (auto* found = search(*child))
                return found;
        return nullptr;
    };
    return window != nullptr ? search(window->getWindow()) : nullptr;
}

void EditorHarness::pump(int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}

juce::Timer& EditorHarness::getHelpTimer()
{
    // The cast picks the HelpRenderer base first, and the timer is then reached through it; a
    // direct conversion would be ambiguous with several timer bases.
    return static_cast<HelpRenderer&>(getEditor());
}

void EditorHarness::fireHelpTimer()
{
    getHelpTimer().timerCallback();
}

juce::File EditorHarness::snapshot(const juce::String& topic, const juce::String& name, juce::Component* c, float scale)
{
    // Without a component the whole window is drawn, title bar included.
    auto* target = c != nullptr ? c : &window->getWindow();
    const auto image = target->createComponentSnapshot(target->getLocalBounds(), true, scale);
    return saveTestPicture(image, topic, name);
}
