/*
 * Builds one component holding a sample of each kind of control, paints it off screen with the
 * look as JUCE's default, and saves the result as a picture. Ordinary controls are real JUCE
 * components that find the look by themselves; menus, bevels and tick boxes are painted by small
 * function-driven components that call the look directly. The default look is set before the
 * gallery is built and withdrawn after it is gone. Besides the picture, the tests check the title
 * bar's buttons and colour, and that deleting the look removes it as the default.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "PimseyLook.h"
#include "support/TestPictures.h"

#include <functional>

namespace
{
// Asks the singleton on each call instead of keeping a reference, since the last test deletes the
// instance.
PimseyLook& look()
{
    return *PimseyLook::getInstance();
}

// A component that paints with a function: tick boxes, bevels and menus drawn straight with the look.
class Painted : public juce::Component
{
public:
    // The function runs at paint time, long after the caller's scope has ended, so it must capture
    // locals by value.
    explicit Painted(std::function<void(juce::Graphics&, int, int)> f) : draw(std::move(f)) {}
    void paint(juce::Graphics& g) override { draw(g, getWidth(), getHeight()); }

private:
    std::function<void(juce::Graphics&, int, int)> draw;
};

// One menu entry. The menus below fill it by position, so the order of the fields is part of its
// use: { "", true } is a separator, and a fourth value of true highlights the line.
struct MenuLine
{
    juce::String text;
    bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
    juce::String shortcut;
};

// A pop-up menu's window as JUCE would paint it: background, then each item at its ideal height.
std::unique_ptr<Painted> makeMenu(std::vector<MenuLine> lines, int& height)
{
    // The height is the item heights plus 4 px above and 4 below. It is worked out here, ahead of
    // painting, because the caller needs it for setBounds.
    height = 4;
    for (const auto& line : lines)
    {
        int w = 0, h = 0;
        look().getIdealPopupMenuItemSize(line.text, line.separator, -1, w, h);
        height += h;
    }
    height += 4;
    // Captures a copy of the lines, because the parameter is gone by the time the menu paints.
    return std::make_unique<Painted>([lines](juce::Graphics& g, int w, int h) {
        look().drawPopupMenuBackground(g, w, h);
        int y = 4;
        for (const auto& line : lines)
        {
            int iw = 0, ih = 0;
            // Must ask with the same arguments as the measuring loop above; otherwise the items
            // would no longer fill the height handed to the caller.
            look().getIdealPopupMenuItemSize(line.text, line.separator, -1, iw, ih);
            // Items keep 2 px clear of the background on the left and right. The two null pointers
            // mean no icon and no text colour of the item's own.
            look().drawPopupMenuItem(g, { 2, y, w - 4, ih }, line.separator, line.active, line.highlighted,
                                     line.ticked, line.subMenu, line.text, line.shortcut, nullptr, nullptr);
            y += ih;
        }
    });
}

class Gallery : public juce::Component
{
public:
    Gallery()
    {
        setSize(940, 620);
        // Top of the current row in the left half. Each group adds 60, so the rows start at 30,
        // 90, 150, 210, 270 and 330; the right half, from x = 480, uses fixed positions.
        int y = 30;

        // Buttons on and off, disabled, and a connected pair.
        addButton("Off", false, { 10, y, 90, 24 });
        addButton("On", true, { 110, y, 90, 24 });
        addButton("Disabled", false, { 210, y, 90, 24 })->setEnabled(false);
        // This button ends at x = 380, where the next one starts, so the edges marked as connected
        // really touch.
        addButton("Left", false, { 310, y, 70, 24 })->setConnectedEdges(juce::Button::ConnectedOnRight);
        addButton("Right", true, { 380, y, 70, 24 })->setConnectedEdges(juce::Button::ConnectedOnLeft);

        // Toggles.
        y += 60;
        addToggle("mid/side", false, { 10, y, 110, 24 });
        addToggle("economy", true, { 130, y, 110, 24 });

        // Tick boxes, drawn straight with the look as a toggle's tick would be.
        for (int i = 0; i < 2; ++i)
        {
            const bool ticked = i == 1;
            // The flag is copied because it lives only for one pass of the loop; this stays valid
            // because the gallery owns the painted component.
            auto tick = std::make_unique<Painted>([this, ticked](juce::Graphics& g, int w, int h) {
                look().drawTickBox(g, *this, 5.0f, 0.0f, (float) h,
                                   (float) h, ticked, true, false, false);
                look().drawTextInBox(g, ticked ? "ticked" : "not ticked",
                                     { (float) h + 2.0f, 0.0f, (float) (w - h - 2), (float) h },
                                     juce::Justification::centredLeft);
            });
            tick->setBounds(260 + i * 110, y, 105, 24);
            addChild(std::move(tick));
        }

        // Sliders.
        y += 60;
        auto linear = std::make_unique<juce::Slider>(juce::Slider::LinearHorizontal, juce::Slider::TextBoxRight);
        linear->setRange(-60.0, 0.0, 0.1);
        linear->setValue(-18.0);
        linear->setBounds(10, y, 300, 24);
        addChild(std::move(linear));
        auto rotary = std::make_unique<juce::Slider>(juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        rotary->setName("ratio");
        rotary->setRange(1.0, 20.0, 0.1);
        rotary->setValue(8.0);
        // Taller than its row, so it is moved up: 14 px above and 52 high puts its centre at y +
        // 12, the same as the 24 px slider beside it.
        rotary->setBounds(330, y - 14, 60, 52);
        addChild(std::move(rotary));

        // Combo box, text editor and labels.
        y += 60;
        auto combo = std::make_unique<juce::ComboBox>("knee");
        combo->addItem("soft knee", 1);
        combo->addItem("hard knee", 2);
        combo->setSelectedId(1, juce::dontSendNotification);
        combo->setBounds(10, y, 140, 24);
        addChild(std::move(combo));
        auto editor = std::make_unique<juce::TextEditor>("name");
        editor->setText("vocal bus");
        editor->setBounds(170, y, 140, 24);
        addChild(std::move(editor));
        auto label = std::make_unique<juce::Label>("readout", "-12.0 dB");
        label->setColour(juce::Label::outlineColourId, juce::Colours::white);
        label->setJustificationType(juce::Justification::centred);
        label->setBounds(330, y, 90, 24);
        addChild(std::move(label));

        // Scroll bar, tabs and a resizer bar.
        y += 60;
        auto scroll = std::make_unique<juce::ScrollBar>(false);
        scroll->setAutoHide(false);
        scroll->setRangeLimits(0.0, 100.0);
        // The second argument is a length, not an end: the thumb covers 20 to 50 of the range 0 to
        // 100.
        scroll->setCurrentRange(20.0, 30.0);
        scroll->setBounds(10, y, 200, PimseyLook::rowSize);
        addChild(std::move(scroll));
        auto tabs = std::make_unique<juce::TabbedButtonBar>(juce::TabbedButtonBar::TabsAtTop);
        tabs->addTab("compressor", look().baseColour, -1);
        tabs->addTab("saturation", look().baseColour, -1);
        tabs->setCurrentTabIndex(0);
        tabs->setBounds(230, y, 220, 24);
        addChild(std::move(tabs));
        // The resizer bar keeps a pointer to this manager, which is why the manager is a member
        // and not a local.
        layout.setItemLayout(0, 8, 8, 8);
        auto resizer = std::make_unique<juce::StretchableLayoutResizerBar>(&layout, 0, true);
        resizer->setBounds(460, y - 10, 8, 44);
        addChild(std::move(resizer));

        // Bevels raised and sunken, on the base and on the accent, and text turned in a tall box.
        y += 60;
        // Read together with i: boxes 0 and 1 are the base colour raised and sunken, 2 and 3 the
        // accent raised and sunken. The sign of the depth picks the direction, and only the accent
        // pair passes its face colour to the bevel.
        const juce::Colour faces[] = { look().baseColour, look().baseColour, look().accentColour, look().accentColour };
        for (int i = 0; i < 4; ++i)
        {
            const juce::Colour face = faces[i];
            const float depth = i % 2 == 0 ? 10.0f : -10.0f;
            auto box = std::make_unique<Painted>([face, depth, i](juce::Graphics& g, int w, int h) {
                look().fillRoundedBox(g, face, 0, 0, (float) w, (float) h, -1);
                look().drawBevel(g, i < 2 ? juce::Colours::transparentWhite : face, 0, 0, (float) w, (float) h,
                                 depth, -1);
                look().drawTextInBox(g, depth > 0 ? "raised" : "sunken", { 0, 0, (float) w, (float) h });
            });
            box->setBounds(10 + i * 90, y, 80, 40);
            addChild(std::move(box));
        }
        auto turned = std::make_unique<Painted>([](juce::Graphics& g, int w, int h) {
            look().fillRoundedBase(g, 10, 0, (float) w - 10, (float) h, -1);
            look().drawBevel(g, juce::Colours::transparentWhite, 10, 0, (float) w - 10, (float) h, 10, -1);
            look().drawTextInBox(g, "input", { 10, 0, (float) w - 10, (float) h });
        });
        // With 10 px left free inside, the box is 24 wide and 100 high; being taller than wide is
        // what makes the look turn its text.
        turned->setBounds(380, y - 20, 34, 100);
        addChild(std::move(turned));

        // A property panel with an open and a closed section.
        panel.setBounds(480, 20, 440, 200);
        // The array only hands the components over; the panel owns them from addSection on.
        juce::Array<juce::PropertyComponent*> settings;
        settings.add(new juce::TextPropertyComponent(nameValue, "preset name", 40, false));
        settings.add(new juce::BooleanPropertyComponent(onValue, "compensate", "on"));
        settings.add(new juce::SliderPropertyComponent(delayValue, "help delay", 0.0, 2000.0, 1.0));
        panel.addSection("global settings", settings, true);
        panel.addSection("skin", {}, false);
        addAndMakeVisible(panel);

        // A pop-up menu with ticks and its open sub-menu, drawn with the look.
        int menuHeight = 0, subHeight = 0;
        // makeMenu writes the height through its last argument, so it has to run before the
        // setBounds that reads it.
        auto menu = makeMenu({ { "init" }, { "vocal bus", false, true, false, true }, { "", true },
                               { "factory", false, true, true, false, true }, { "user", false, true, false, false, true },
                               { "save", false, true, false, false, false, "Ctrl+S" }, { "delete", false, false } },
                             menuHeight);
        menu->setBounds(480, 240, 180, menuHeight);
        addChild(std::move(menu));
        auto sub = makeMenu({ { "drum bus" }, { "gentle glue", false, true, true, true }, { "master" } }, subHeight);
        // Starts 2 px right of the menu's edge at 660 and 48 px below its top. This offset is
        // fixed and doesn't follow the item heights the look reports.
        sub->setBounds(662, 240 + 2 * 24, 160, subHeight);
        addChild(std::move(sub));

        // A document window's title bar with its buttons.
        window = std::make_unique<juce::DocumentWindow>("Halvork", look().darkColour,
                                                         juce::DocumentWindow::allButtons, false);
        window->setBounds(480, 460, 440, 140);
        // The window was built without being added to the desktop, so it can be a plain child here
        // and appear in the gallery's snapshot.
        addAndMakeVisible(*window);
        // Off the desktop the window counts as inactive and dims its buttons: show them as an active
        // window does.
        window->getMinimiseButton()->setEnabled(true);
        window->getMaximiseButton()->setEnabled(true);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(look().darkColour);
        look().drawTextInBox(g, "buttons, toggles, tick boxes, sliders, combo box, text editor, bevels",
                             { 10, 0, 460, 24 }, juce::Justification::centredLeft);
    }

    juce::DocumentWindow& getWindow() { return *window; }

private:
    juce::TextButton* addButton(const juce::String& text, bool on, juce::Rectangle<int> bounds)
    {
        auto button = std::make_unique<juce::TextButton>(text);
        button->setToggleState(on, juce::dontSendNotification);
        button->setBounds(bounds);
        // The cast holds because addChild returns the very object made above; the typed pointer
        // lets callers go on to set the enabled state or connected edges.
        return static_cast<juce::TextButton*>(addChild(std::move(button)));
    }

    void addToggle(const juce::String& text, bool on, juce::Rectangle<int> bounds)
    {
        auto toggle = std::make_unique<juce::ToggleButton>(text);
        toggle->setToggleState(on, juce::dontSendNotification);
        toggle->setBounds(bounds);
        addChild(std::move(toggle));
    }

    // Takes ownership and shows the component. The returned pointer stays good as the vector
    // grows, since only the unique_ptrs move and not the components.
    juce::Component* addChild(std::unique_ptr<juce::Component> c)
    {
        addAndMakeVisible(*c);
        children.push_back(std::move(c));
        return children.back().get();
    }

    juce::Value nameValue { juce::var("vocal bus") }, onValue { juce::var(true) }, delayValue { juce::var(700.0) };
    // Declared before children, so it is destroyed after them and the resizer bar never holds a
    // pointer to a dead manager.
    juce::StretchableLayoutManager layout;
    juce::PropertyPanel panel;
    std::unique_ptr<juce::DocumentWindow> window;
    std::vector<std::unique_ptr<juce::Component>> children;
};

// Sets the default look for a scope. The destructor also runs when an ASSERT returns early, so a
// failed test doesn't leave the look behind for the next one.
struct DefaultLook
{
    DefaultLook() { juce::LookAndFeel::setDefaultLookAndFeel(&look()); }
    ~DefaultLook() { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }
};
} // namespace

TEST(PimseyLookGallery, RendersEveryControlIntoAPicture)
{
    // Must come before the gallery: the controls then find the look while being built, and are
    // destroyed before it is withdrawn.
    DefaultLook defaultLook;
    Gallery gallery;
    auto& window = gallery.getWindow();
    ASSERT_NE(window.getCloseButton(), nullptr);
    EXPECT_EQ(window.getCloseButton()->getName(), "close");
    ASSERT_NE(window.getMinimiseButton(), nullptr);
    EXPECT_EQ(window.getMinimiseButton()->getButtonText(), "-");
    ASSERT_NE(window.getMaximiseButton(), nullptr);
    EXPECT_EQ(window.getMaximiseButton()->getButtonText(), "O");
    // Not taller than wide, so their text is not turned.
    for (auto* button : { window.getCloseButton(), window.getMinimiseButton(), window.getMaximiseButton() })
        EXPECT_LE(button->getHeight(), button->getWidth());

    // No window is needed for this. At scale 1 the image's pixels match the gallery's coordinates,
    // which the colour check below relies on.
    const juce::Image image = gallery.createComponentSnapshot(gallery.getLocalBounds(), true, 1.0f);
    const juce::File file = saveTestPicture(image, "look", "gallery");
    ASSERT_TRUE(file.existsAsFile());
    // A bare existence check would pass for an empty file; the size shows that picture data was
    // written.
    EXPECT_GT(file.getSize(), 1000);
    // The title bar is the look's base colour, not JUCE's own.
    const auto titleBar = window.getBounds().getTopLeft() + juce::Point<int>(60, 12);
    // Samples the gallery at (540, 472), which is 60 px right and 12 down from the window's
    // corner. Only the red channel is compared, with a tolerance of 12.
    EXPECT_NEAR(image.getPixelAt(titleBar.x, titleBar.y).getRed(), look().baseColour.getRed(), 12);
}

TEST(PimseyLookGallery, LeavesTheDefaultWhenItGoes)
{
    // The look is deleted while it is still the default, so its own destructor has to withdraw it,
    // or JUCE would be left with a dangling default.
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    PimseyLook::deleteInstance();
    EXPECT_EQ(dynamic_cast<PimseyLook*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    // Asking again after the deletion must give a new instance, as look() depends on it in tests
    // that run later in the same process.
    EXPECT_NE(PimseyLook::getInstance(), nullptr);
}
