#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AboutScreen.h"
#include "DocTool.h"
#include "FrameToolbar.h"
#include "HelpCompSource.h"
#include "HelpRenderer.h"
#include "ParameterAnalyzer.h"
#include "ParameterSlider.h"
#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"
#include "support/EditorHarness.h"

HALVORK_SUITE_NEEDS_DISPLAY(EditorWindow);

namespace
{
EditorHarness::Options withoutSkin()
{
    EditorHarness::Options options;
    options.withSkins = false;
    return options;
}

EditorHarness::Options storedSize(int w, int h)
{
    auto options = withoutSkin();
    options.beforeEditor = [w, h](ZOLTFrame& frame) {
        frame.guiWidth = w;
        frame.guiHeight = h;
    };
    return options;
}

// A few controls of the test's own inside the product view, so that the help rules are checked on known
// texts whatever the real controls say.
struct HelpControls
{
    juce::TextButton plain { "plain" }, longText { "long" }, silent { "silent" }, documented { "documented" };
    juce::Label inner;
    juce::Component blank; // no tooltip client

    explicit HelpControls(ZOLTFrameGUI& editor)
    {
        plain.setTooltip("plain tooltip");
        longText.setTooltip(juce::String::repeatedString("far too long for the bar ", 60));
        documented.setTooltip("tooltip of a documented control");
        documented.setComponentID("TestDocumented");
        auto entry = juce::DynamicObject::Ptr(new juce::DynamicObject());
        entry->setProperty("title", "Documented");
        entry->setProperty("text", "help of the documented control");
        DocTool::getInstance()->storeEntry("TestDocumented", entry);
        inner.setText("inside", juce::dontSendNotification);
        documented.addAndMakeVisible(inner);
        inner.setBounds(10, 5, 40, 20);

        auto* view = editor.getProductView();
        view->addAndMakeVisible(blank);
        blank.setBounds(10, 200, 100, 20);
        int x = 10;
        for (auto* b : { &plain, &longText, &silent, &documented })
        {
            view->addAndMakeVisible(*b);
            b->setBounds(x, 60, 120, 30);
            x += 140;
        }
    }
};

juce::String helpBarText(ZOLTFrameGUI& editor)
{
    if (auto* label = dynamic_cast<juce::Label*>(editor.getHelpBar()->getChildComponent(0)))
        return label->getText();
    return "<none>";
}
} // namespace

TEST(EditorWindow, HelpBarHeightFollowsTheViewWidth)
{
    const std::pair<int, int> cases[] = { { 900, 28 }, { 301, 28 }, { 300, 48 }, { 250, 48 }, { 201, 48 },
                                          { 200, 72 }, { 151, 72 }, { 0, 28 } };
    for (auto [width, height] : cases)
        EXPECT_EQ(ZOLTFrameGUI::helpBarHeight(width), height) << width;
}

// Stacked top to bottom: toolbar, view, help bar; the resizer and the about overlay cover the editor.
TEST(EditorWindow, OpensAtTheStoredSizeAndNeverBelowItsMinimum)
{
    ASSERT_TRUE(TestDisplay::require());
    struct Case
    {
        int storedW, storedH, w, h;
    };
    for (auto c : { Case { 900, 556, 900, 556 }, Case { 1200, 700, 1200, 700 }, Case { 300, 200, 900, 556 } })
    {
        EditorHarness ui(storedSize(c.storedW, c.storedH));
        auto& editor = ui.getEditor();
        ASSERT_TRUE(ui.getWindow().isShowing());
        EXPECT_EQ(editor.getComponentID(), "UI");
        EXPECT_EQ(editor.getWidth(), c.w);
        EXPECT_EQ(editor.getHeight(), c.h);
        EXPECT_EQ(ui.find("InlineHelpBar"), editor.getHelpBar());

        ASSERT_NE(editor.getToolbar(), nullptr);
        ASSERT_NE(editor.getProductView(), nullptr);
        const int t = editor.getToolbar()->getHeight();
        EXPECT_EQ(t, 28);
        EXPECT_EQ(editor.getToolbar()->getBounds(), juce::Rectangle<int>(0, 0, c.w, t));
        EXPECT_EQ(editor.getHelpBar()->getBounds(), juce::Rectangle<int>(0, c.h - 28, c.w, 28));
        // The element's small fallback view follows the editor; the editor does not shrink around it.
        EXPECT_EQ(editor.getProductView()->getBounds(), juce::Rectangle<int>(0, t, c.w, c.h - 28 - t));
        EXPECT_TRUE(editor.getResizer().isVisible());
        EXPECT_TRUE(editor.getResizer().isAlwaysOnTop());
        EXPECT_EQ(editor.getResizer().getBounds(), editor.getLocalBounds());
        EXPECT_EQ(editor.getSizeConstrainer().getMinimumWidth(), 900);
        EXPECT_EQ(editor.getSizeConstrainer().getMinimumHeight(), 556);
        EXPECT_TRUE(editor.isResizable());
        EXPECT_EQ(ui.getFrame().guiWidth, c.w);
        EXPECT_EQ(ui.getFrame().guiHeight, c.h);
    }
}

TEST(EditorWindow, TheResizerKeepsTheMinimumAndTheStoredSizeComesBackWithTheState)
{
    ASSERT_TRUE(TestDisplay::require());
    juce::MemoryBlock state;
    {
        EditorHarness ui(withoutSkin());
        ui.resizeEditor(500, 300);
        EXPECT_EQ(ui.getEditor().getWidth(), 900);
        EXPECT_EQ(ui.getEditor().getHeight(), 556);
        ui.resizeEditor(1111, 666);
        EXPECT_EQ(ui.getEditor().getWidth(), 1111);
        EXPECT_EQ(ui.getEditor().getHeight(), 666);
        EXPECT_EQ(ui.getEditor().getHelpBar()->getBounds(), juce::Rectangle<int>(0, 666 - 28, 1111, 28));
        ui.getProcessor().getStateInformation(state);
    }
    auto options = withoutSkin();
    options.beforeEditor = [&state](ZOLTFrame& frame) { frame.setStateInformation(state.getData(), (int) state.getSize()); };
    EditorHarness ui(options);
    EXPECT_EQ(ui.getEditor().getWidth(), 1111);
    EXPECT_EQ(ui.getEditor().getHeight(), 666);
}

TEST(EditorWindow, HelpBarShowsHelpOrTooltipAfterTheDelay)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    HelpControls controls(editor);

    ui.moveTo(controls.plain);
    EXPECT_EQ(helpBarText(editor), "<none>"); // only after the delay
    EXPECT_TRUE(ui.getHelpTimer().isTimerRunning());
    EXPECT_EQ(ui.getHelpTimer().getTimerInterval(), (int) (ui.getFrame().getProduct()->getHelpDelayParameter().getValue() * 1000));
    ui.fireHelpTimer();
    EXPECT_EQ(helpBarText(editor), "plain tooltip");
    auto* label = editor.getHelpBar()->getChildComponent(0);
    EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(0, 0, editor.getWidth(), 28));
    EXPECT_FLOAT_EQ(dynamic_cast<juce::Label*>(label)->getFont().getHeight(), 12.0f);

    // The help database's entry wins over the tooltip, also for an undocumented child's parent chain.
    ui.moveTo(controls.documented);
    ui.fireHelpTimer();
    EXPECT_EQ(helpBarText(editor), "help of the documented control");

    // Too wide for the bar: the whole text becomes "...".
    ui.moveTo(controls.longText);
    ui.fireHelpTimer();
    EXPECT_EQ(helpBarText(editor), "...");

    // No tooltip: the pending help is dropped and the last help stays.
    ui.moveTo(controls.plain);
    ui.moveTo(controls.silent);
    EXPECT_FALSE(ui.getHelpTimer().isTimerRunning());
    ui.fireHelpTimer();
    EXPECT_EQ(helpBarText(editor), "...");

    // The help bar keeps its height and its text's bounds through a resize.
    ui.resizeEditor(1000, 600);
    EXPECT_EQ(editor.getHelpBar()->getChildComponent(0)->getBounds(), juce::Rectangle<int>(0, 0, 1000, 28));
}

TEST(EditorWindow, HelpBubbleWithHelpOnOrCtrlAltAndAltKeepsIt)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    HelpControls controls(editor);

    ui.hover(controls.documented);
    EXPECT_EQ(editor.getHelpPopup(), nullptr); // "showHelp" is off

    ui.holdModifiers(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier);
    ui.hover(controls.documented, { 5, 5 });
    ASSERT_NE(editor.getHelpPopup(), nullptr);
    EXPECT_EQ(editor.getHelpPopupTarget(), &controls.documented);
    auto* first = editor.getHelpPopup();
    // Moving within the documented control or its undocumented child keeps the same bubble.
    ui.moveTo(controls.inner);
    EXPECT_EQ(editor.getHelpPopup(), first);
    // Bubbles are at most max(300, width / 3) and at most 0.8 of the width wide.
    EXPECT_LE(editor.getHelpPopup()->getChildComponent(0)->getWidth(), 300);
    EXPECT_EQ(editor.getHelpPopup()->getParentComponent(), &editor);

    // Alt alone keeps the bubble while the mouse travels; neither key closes it.
    ui.holdModifiers(juce::ModifierKeys::altModifier);
    ui.moveTo(controls.plain);
    EXPECT_NE(editor.getHelpPopup(), nullptr);
    ui.releaseModifiers();
    ui.moveTo(controls.plain, { 3, 3 });
    EXPECT_EQ(editor.getHelpPopup(), nullptr);

    // With "showHelp" on, no keys are needed.
    ui.getFrame().showHelp.setValue(nullptr, {}, true, 1.0);
    ui.hover(controls.documented);
    EXPECT_NE(editor.getHelpPopup(), nullptr);
}

TEST(EditorWindow, TheHelpBubbleLeavesTheFocusWithAnOpenTextEditor)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    HelpControls controls(editor);
    juce::TextEditor typing;
    editor.getProductView()->addAndMakeVisible(typing);
    typing.setBounds(10, 120, 200, 24);
    typing.grabKeyboardFocus();
    ASSERT_TRUE(ui.pumpUntil([&] { return typing.hasKeyboardFocus(false); }));

    ui.getFrame().showHelp.setValue(nullptr, {}, true, 1.0);
    ui.hover(controls.documented);
    ASSERT_NE(editor.getHelpPopup(), nullptr);
    EXPECT_TRUE(typing.hasKeyboardFocus(false));

    // Without a text editor in focus the bubble brings the editor the focus, so its keys work.
    ui.hover(controls.blank); // no tooltip client: the bubble closes
    EXPECT_EQ(editor.getHelpPopup(), nullptr);
    typing.giveAwayKeyboardFocus();
    ui.hover(controls.documented, { 4, 4 });
    EXPECT_TRUE(editor.hasKeyboardFocus(true));
}

TEST(EditorWindow, PowerOffShadesTheWholeEditor)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    struct White : public juce::Component
    {
        void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::white); }
    } white;
    editor.getProductView()->addAndMakeVisible(white);
    white.setBounds(400, 100, 20, 20);
    auto brightness = [&editor] {
        return editor.createComponentSnapshot({ 410, 110 + 28, 1, 1 }).getPixelAt(0, 0).getBrightness();
    };
    const float on = brightness();
    ui.getFrame().power.setValue(nullptr, {}, true, 0.0);
    ui.pump();
    EXPECT_LT(brightness(), on);
    ui.getFrame().power.setValue(nullptr, {}, true, 1.0);
    ui.pump();
    EXPECT_FLOAT_EQ(brightness(), on);
}

TEST(EditorWindow, TheAboutOverlayShowsWhileRequestedAndItsCloseButtonEndsTheRequest)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    ASSERT_NE(editor.getAboutScreen(), nullptr);
    EXPECT_FALSE(editor.getAboutScreen()->isVisible());
    ui.getFrame().setAboutRequested(true);
    ASSERT_TRUE(ui.pumpUntil([&] { return editor.getAboutScreen()->isVisible(); }));
    EXPECT_EQ(editor.getAboutScreen()->getBounds(), editor.getLocalBounds());
    auto* close = ui.find("CloseAbout");
    ASSERT_NE(close, nullptr);
    ui.click(*close);
    EXPECT_FALSE(ui.getFrame().isAboutRequested());
    EXPECT_FALSE(editor.getAboutScreen()->isVisible());
}

// Pictures of the whole window, for a person to look at.
TEST(EditorWindow, PictureOfTheWholeWindowAtTwoSizes)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui;
    // With a help text in the bar, to see how it reads.
    // The leftmost control of the view, which the window shows.
    juce::Component* control = nullptr;
    for (auto* child : ui.getEditor().getProductView()->getChildren())
        if (dynamic_cast<ParameterSlider*>(child) != nullptr && child->getX() == 0)
            control = child;
    if (auto* slider = dynamic_cast<ParameterSlider*>(control))
    {
        slider->setTooltip("the level above which the compressor starts to reduce the gain");
        ui.hover(*control);
        ui.fireHelpTimer();
    }
    ui.pump(100);
    EXPECT_TRUE(ui.snapshot("editor", "window-900x556").existsAsFile());
    // Larger, within the test screen's 1280 pixels (the editor never grows past the screen).
    ui.resizeEditor(1170, 723);
    ui.pump(100);
    EXPECT_EQ(ui.getEditor().getWidth(), 1170);
    EXPECT_TRUE(ui.snapshot("editor", "window-1170x723").existsAsFile());
}

// A control that explains itself puts its own help row into the bar; a double click on the control then opens
// the text editor of the row's slider.
TEST(EditorWindow, AHelpRowFillsTheBarAndOpensItsSlidersEditor)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    ParameterSlider slider(ui.getFrame().getPluginParameters().getUnchecked(0), {}, true);
    editor.getProductView()->addAndMakeVisible(slider);
    slider.setBounds(10, 10, 80, 24);
    slider.setEditable(false, true);

    struct Explained : public HelpCompSource
    {
        std::unique_ptr<juce::Component> createHelpComponent() override { return std::make_unique<ParameterAnalyzer>(s->getParameter()); }
        ParameterSlider* s = nullptr;
    } source;
    source.s = &slider;

    HelpRenderer::requestHelpFor(&source, &slider, true);
    ui.fireHelpTimer();
    auto* row = dynamic_cast<ParameterAnalyzer*>(editor.getHelpBar()->getChildComponent(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getBounds(), juce::Rectangle<int>(0, 0, editor.getWidth(), 28));
    EXPECT_EQ(editor.getHelpBar()->getNumChildComponents(), 1);

    HelpRenderer::showHelpEditorFor(&slider);
    ASSERT_NE(row->getSlider(), nullptr);
    EXPECT_TRUE(row->getSlider()->isBeingEdited());
}

// What is shown over the "product" slot lives in the frame's layout store, so a new editor shows it again.
TEST(EditorWindow, AModalPanelOverTheProductViewComesBackInANewEditor)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto* panel = new juce::Component();
    panel->setSize(300, 200);
    const int opener = 0;
    ui.getEditor().toggleModal(panel, &opener, "product", {});
    ASSERT_TRUE(ui.pumpUntil([&] { return panel->isShowing(); }));
    EXPECT_TRUE(ui.getEditor().isParentOf(panel));

    ui.makeEditor();
    ASSERT_EQ(ui.getFrame().getModalComponent(), panel);
    EXPECT_TRUE(ui.getEditor().isParentOf(panel));
    EXPECT_TRUE(ui.pumpUntil([&] { return panel->isShowing(); }));
    EXPECT_EQ(ui.getEditor().getModalOpener(), &opener);
}

TEST(EditorWindow, PictureOfTheHelpBubble)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    HelpControls controls(ui.getEditor());
    ui.getFrame().showHelp.setValue(nullptr, {}, true, 1.0);
    ui.hover(controls.documented);
    ASSERT_NE(ui.getEditor().getHelpPopup(), nullptr);
    ui.pump(100);
    EXPECT_TRUE(ui.snapshot("editor", "help-bubble").existsAsFile());
}
