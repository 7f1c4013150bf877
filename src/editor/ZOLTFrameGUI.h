#pragma once

#include <JuceHeader.h>

#include "AudioDragAndDropContainer.h"
#include "ContextEditorManager.h"
#include "EditorResizer.h"
#include "HelpRenderer.h"
#include "HistorySource.h"
#include "LayoutSlotProvider.h"
#include "LockSource.h"
#include "ProductSource.h"
#include "UIStateSource.h"
#include "ZOLTCommandTarget.h"

class AboutScreen;
class FrameToolbar;
class Product;
class RichTextComp;
class ZOLTFrame;
class ZOLTHistory;

// The program's editor: the toolbar, the product's view (the layout slot "product") and the help bar from
// top to bottom, under a resizer frame, the about overlay, a shade while the power is off and the pop-up
// help bubble. It is the root where the controls below it find their services, the command target of the
// editor commands and the editor-wide drag container. Its key mappings are attached to the window it sits
// in, which JUCE's standalone shell puts a content component in front of.
class ZOLTFrameGUI : public juce::AudioProcessorEditor,
                     public juce::Button::Listener,
                     public juce::ChangeListener,
                     public AudioDragAndDropContainer,
                     public ZOLTCommandTarget,
                     public LayoutSlotProvider,
                     public HistorySource,
                     public LockSource,
                     public HelpRenderer,
                     public ContextEditorManager::Source,
                     public UIStateSource,
                     public ProductSource
{
public:
    explicit ZOLTFrameGUI(ZOLTFrame& frame);
    ~ZOLTFrameGUI() override;

    juce::XmlElement* getUIState() override;
    Product* getProduct() override;
    void buttonClicked(juce::Button*) override {}
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    ZOLTHistory* getHistory() override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override;
    juce::CriticalSection& getLock() override;
    ContextEditorManager* getContextEditorManager() override;
    int getHelpDelay() override;
    void showHelpComponent(HelpCompSource* source) override;
    void showHelpText(juce::Component* c) override;
    void showHelpEditor() override;

    ZOLTFrame* getFrame() const;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent&) override {}
    void parentHierarchyChanged() override;
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress&) override { return false; }
    void resized() override;
    void childBoundsChanged(juce::Component* child) override;

    // The height of the help bar for a view of width w: trunc(max(rowSize x trunc(600 / w), 1.2 x rowSize)).
    static int helpBarHeight(int viewWidth);
    // No side of the editor exceeds this, whatever the skin, scale or screen.
    static constexpr int maximumSide = 8192;

    // "save": the question (which file) and the write, apart, so that a test answers the question. The
    // default question is the native file dialog; an empty file means it was cancelled.
    std::function<juce::File()> chooseSaveFile;
    // Writes the product's state into the file; answers whether the whole file was written.
    bool saveProductTo(const juce::File& file);
    // Tells the user that the file could not be written (default: a message box).
    std::function<void(const juce::File&)> reportSaveFailure;
    // "quit": asks the application to quit the way the window's close button does, so the shell saves the
    // session (default: JUCEApplicationBase::systemRequestedQuit).
    std::function<void()> requestQuit;

    juce::Component* getHelpBar() const { return helpBar.get(); }
    FrameToolbar* getToolbar() const { return toolbar.get(); }
    juce::Component* getProductView() const { return productView.get(); }
    AboutScreen* getAboutScreen() const { return aboutScreen.get(); }
    juce::ResizableBorderComponent& getResizer() { return resizer; }
    juce::ComponentBoundsConstrainer& getSizeConstrainer() { return constrainer; }
    juce::CallOutBox* getHelpPopup() const { return helpPopup.get(); }
    juce::Component* getHelpPopupTarget() const { return helpPopupTarget.get(); }
    // The window the key mappings are attached to, or null.
    juce::DocumentWindow* getKeyMappingWindow() const { return window.getComponent(); }

private:
    void registerCommands();
    void attachKeyMappings(juce::DocumentWindow* newWindow);
    void updateSizeLimits();
    // The control under the mouse: the event's component, or a dimmed control inside it that lets the mouse
    // through (a disabled button takes no clicks but still explains itself).
    static juce::Component* pointedControl(const juce::MouseEvent& e);
    void requestHelpForPointed(juce::Component* c);
    // The resize border and the about screen take the editor's whole area.
    void coverWholeEditor();
    // The largest editor the main display's user area holds with the window around it (its title bar, its
    // border, the shell's notice above the editor), and never more than maximumSide a side.
    juce::Point<int> getLargestSize() const;
    // The editor's size around a skin view of that size, the view shrunk in its proportion where the editor
    // would not fit the screen.
    juce::Point<int> getSizeAround(int viewWidth, int viewHeight) const;
    // The editor fits the screen with its window, and a window reaching beyond the screen is moved into it.
    void fitWindowIntoScreen();
    int getToolbarHeight(int width) const;
    void closeHelpPopup();

    juce::OpenGLContext openGLContext;
    juce::WeakReference<ZOLTFrame> frame;
    std::unique_ptr<juce::Component> helpBar;
    std::unique_ptr<AboutScreen> aboutScreen;
    juce::ComponentBoundsConstrainer constrainer;
    EditorResizer resizer { this, &constrainer };
    juce::Component::SafePointer<juce::DocumentWindow> window;
    std::unique_ptr<FrameToolbar> toolbar;
    std::unique_ptr<juce::Component> productView;
    std::unique_ptr<juce::CallOutBox> helpPopup;
    std::unique_ptr<RichTextComp> helpPopupContent;
    juce::WeakReference<juce::Component> helpPopupTarget;
    // The control whose help was last asked for from the mouse's position.
    juce::Component::SafePointer<juce::Component> pointedForHelp;
    bool adoptingViewSize = false;

    JUCE_DECLARE_NON_COPYABLE(ZOLTFrameGUI)
};
