/*
 * Opens a settings panel over one slot of a small editor, hangs a pop-up under one of its
 * controls, and saves what both look like. The editor is put in a real window, because the pop-up
 * is placed by screen position. Fades are forced to their end before the snapshots are taken, so
 * the pictures don't depend on timing. Three PNG files result: the window, the pop-up, and the two
 * laid together.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "BevelOverlayComp.h"
#include "CompPopup.h"
#include "LayoutSlotProvider.h"
#include "PimseyLook.h"
#include "support/TestDisplay.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(LayoutPicture);

namespace
{
// A small editor: a row of controls on top, a front panel in the slot "product" below.
struct SmallEditor : juce::Component, LayoutSlotProvider
{
    explicit SmallEditor(LayoutStore& store) : LayoutSlotProvider(&store, *this)
    {
        for (auto* b : { &undo, &redo, &settings })
            addAndMakeVisible(*b);
        settings.setClickingTogglesState(true);
        settings.setToggleState(true, juce::dontSendNotification);
        threshold.setSliderStyle(juce::Slider::LinearBar);
        threshold.setRange(-60.0, 0.0, 0.1);
        threshold.setValue(-18.0, juce::dontSendNotification);
        threshold.setTextValueSuffix(" dB");
        addAndMakeVisible(threshold);
        threshold.addAndMakeVisible(thresholdBevel);
        addAndMakeVisible(panel);
        for (auto* name : { "ratio", "attack", "release", "makeup" })
        {
            auto* knob = knobs.add(new juce::Slider(juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox));
            knob->setName(name);
            // The knob is already in the array here, so size() starts at 1 and the four values are
            // 0.45, 0.6, 0.75 and 0.9.
            knob->setValue(0.3 + 0.15 * knobs.size());
            panel.addAndMakeVisible(knob);
        }
        // setSize calls resized() at once, so the children and knobs have to exist by now; it also
        // gives the panel its bounds before it is registered as a slot.
        setSize(420, 260);
        registerSlot(&panel, "product");
    }

    void paint(juce::Graphics& g) override { g.fillAll(PimseyLook::getInstance()->baseColour); }

    void resized() override
    {
        const int r = PimseyLook::rowSize;
        undo.setBounds(0, 0, 2 * r, r);
        redo.setBounds(2 * r, 0, 2 * r, r);
        threshold.setBounds(5 * r, 0, 5 * r, r);
        thresholdBevel.setBounds(threshold.getLocalBounds());
        settings.setBounds(getWidth() - 3 * r, 0, 3 * r, r);
        panel.setBounds(0, r, getWidth(), getHeight() - r);
        // Left edges fall at 20, 120, 220 and 320, so the last knob ends at 400 inside the 420 px
        // width.
        for (int i = 0; i < knobs.size(); ++i)
            knobs[i]->setBounds(20 + i * 100, 40, 80, 80);
    }

    juce::TextButton undo { "undo" }, redo { "redo" }, settings { "settings" };
    juce::Slider threshold;
    BevelOverlayComp thresholdBevel;
    juce::Component panel;
    juce::OwnedArray<juce::Slider> knobs;
};

// What the settings panel holds: a few global settings.
juce::PropertyPanel* makeSettingsPanel(juce::Value& power, juce::Value& delay, juce::Value& help)
{
    auto* panel = new juce::PropertyPanel();
    juce::Array<juce::PropertyComponent*> global;
    global.add(new juce::BooleanPropertyComponent(power, "power", "on"));
    global.add(new juce::BooleanPropertyComponent(help, "show help", "on"));
    global.add(new juce::SliderPropertyComponent(delay, "help delay", 0.0, 5.0, 0.1));
    // The panel takes ownership of the property components and deletes them with itself; the array
    // only carries the pointers.
    panel->addSection("global", global);
    return panel;
}

// A parameter's pop-up editor: its title over a value slider, two rows high.
struct PopupEditor : juce::Component
{
    PopupEditor()
    {
        title.setText("threshold", juce::dontSendNotification);
        title.setJustificationType(juce::Justification::centred);
        value.setSliderStyle(juce::Slider::LinearBar);
        value.setRange(-60.0, 0.0, 0.1);
        value.setValue(-18.0, juce::dontSendNotification);
        value.setTextValueSuffix(" dB");
        addAndMakeVisible(title);
        addAndMakeVisible(value);
        // Comes last so that the resized() it triggers lays out both rows: a width of 110 and one
        // rowSize for each.
        setSize(110, 2 * PimseyLook::rowSize);
    }
    void resized() override
    {
        title.setBounds(0, 0, getWidth(), PimseyLook::rowSize);
        value.setBounds(0, PimseyLook::rowSize, getWidth(), PimseyLook::rowSize);
    }
    juce::Label title;
    juce::Slider value;
};

juce::File picturesFolder()
{
    // Resolved from the running executable, not the working directory, so the pictures land in the
    // same place wherever the test is started.
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getChildFile("pictures")
        .getChildFile("layout");
}

bool savePng(const juce::Image& image, const juce::String& name)
{
    const auto file = picturesFolder().getChildFile(name);
    // FileOutputStream appends to an existing file, so without the delete a second run would write
    // its PNG after the old bytes.
    file.deleteFile();
    juce::FileOutputStream out(file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
}

void finishFade(juce::Component& c)
{
    // Passing true jumps the component to its final bounds and alpha. The animator reports the
    // change asynchronously, so the pending message is delivered by hand below; a listener that
    // acts on the end of a fade would otherwise not have run yet.
    juce::Desktop::getInstance().getAnimator().cancelAnimation(&c, true);
    juce::Desktop::getInstance().getAnimator().dispatchPendingMessages();
}
}

// The settings panel opened over the front panel on the backdrop, and the hover pop-up under a control;
// the pop-up is a window of its own, so its own snapshot is laid over the window's where it sits on screen.
TEST(LayoutPicture, ABackdropPanelAndAPopupUnderAControl)
{
    ASSERT_TRUE(TestDisplay::require());
    // Set before any component is built, and withdrawn only after the inner block has destroyed
    // them all.
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    {
        // The declaration order matters: destruction runs backwards, so the window goes before the
        // editor it shows, and the editor before the store it points to.
        LayoutStore store;
        SmallEditor editor(store);
        TestWindow window(editor, { 200, 200 });
        ASSERT_TRUE(window.isShowing());

        // The property components share the reference-counted source behind each Value, so the
        // panel may outlive these three locals at the end of the block.
        juce::Value power(true), delay(0.5), help(true);
        editor.toggleModal(makeSettingsPanel(power, delay, help), &store, "product", juce::BorderSize<int>(10));
        CompPopup::show(new PopupEditor(), &editor.threshold);
        auto& popup = *CompPopup::getInstance();
        // Opening a modal brings the backdrop to the front, which makes it the editor's last
        // child; that is how it is found here without knowing its type.
        for (auto* c : { (juce::Component*) &popup, editor.getChildComponent(editor.getNumChildComponents() - 1) })
            finishFade(*c);
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.getScreenY(), editor.threshold.getScreenBounds().getBottom());

        // The output stream doesn't create missing folders, so this must precede the first
        // savePng.
        ASSERT_TRUE(picturesFolder().createDirectory());
        const auto scene = window.getWindow().createComponentSnapshot(window.getWindow().getLocalBounds(), true, 1.0f);
        const auto popupImage = popup.createComponentSnapshot(popup.getLocalBounds(), true, 1.0f);
        juce::Image composite(juce::Image::ARGB, scene.getWidth(), scene.getHeight(), true);
        {
            juce::Graphics g(composite);
            g.drawImageAt(scene, 0, 0);
            // Turns a screen position into one inside the window picture: a pop-up at (300, 230)
            // over a window at (200, 200) is drawn at (100, 30).
            const auto at = popup.getScreenPosition() - window.getWindow().getScreenPosition();
            g.drawImageAt(popupImage, at.x, at.y);
        }
        EXPECT_TRUE(savePng(scene, "backdrop-window.png"));
        EXPECT_TRUE(savePng(popupImage, "popup-window.png"));
        EXPECT_TRUE(savePng(composite, "backdrop-and-popup.png"));
        // The pop-up goes while the control it hangs under and the look are still alive.
        CompPopup::deleteInstance();
    }
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}
