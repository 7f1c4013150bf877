#pragma once

#include <JuceHeader.h>

#include <optional>

// The one look-and-feel of the editor, made JUCE's default by the editor window, and the program's store
// of visual constants: the row and column units, the palette, the combo-box arrow and the drawing
// operations (rounded boxes, bevels, fitted text) that the program's own components share.
// Brings the desktop into being before the look registers for deletion at shut-down: the look is then
// deleted before the desktop and can still leave the desktop's default when it goes.
struct PimseyLookDesktopFirst
{
    PimseyLookDesktopFirst() { juce::Desktop::getInstance(); }
};

class PimseyLook : private PimseyLookDesktopFirst,
                   public juce::LookAndFeel_V3,
                   public juce::DeletedAtShutdown
{
public:
    PimseyLook();
    ~PimseyLook() override;

    JUCE_DECLARE_SINGLETON(PimseyLook, false)

    // Height of one row of controls (also the scroll-bar width and the base of box fonts) and the width
    // unit of fixed-width cells. Compile-time constants, so sizes can be derived without an instance.
    static constexpr int rowSize = 24;
    static constexpr int columnUnit = 30;

    // The combo-box arrow: a downward triangle with rounded corners.
    const juce::Path arrowPath;

    // The palette.
    const juce::Colour shadeColour { juce::Colour((juce::uint8) 41, (juce::uint8) 41, (juce::uint8) 40, 0.75f) };
    const juce::Colour lineColour { juce::Colour((juce::uint8) 192, (juce::uint8) 192, (juce::uint8) 192) };
    const juce::Colour blackColour { juce::Colour((juce::uint8) 0, (juce::uint8) 0, (juce::uint8) 0) };
    const juce::Colour darkColour { juce::Colour((juce::uint8) 41, (juce::uint8) 41, (juce::uint8) 40) };
    const juce::Colour baseColour { juce::Colour((juce::uint8) 82, (juce::uint8) 81, (juce::uint8) 80) };
    const juce::Colour lightColour { juce::Colour((juce::uint8) 164, (juce::uint8) 162, (juce::uint8) 160) };
    const juce::Colour accentColour { juce::Colour((juce::uint8) 108, (juce::uint8) 150, (juce::uint8) 196) };
    const juce::Colour hoverColour { juce::Colour((juce::uint8) 108, (juce::uint8) 150, (juce::uint8) 196, 0.2f) };
    const juce::Colour textColour { juce::Colour((juce::uint8) 255, (juce::uint8) 255, (juce::uint8) 255) };
    const juce::Colour dimTextColour { juce::Colour((juce::uint8) 191, (juce::uint8) 191, (juce::uint8) 191) };

    // Shared drawing operations. A negative corner size means the default corner (5).
    void fillRoundedBox(juce::Graphics& g, const juce::Colour& colour, float x, float y, float w, float h,
                        float cornerSize = -1.0f) const;
    void fillRoundedBase(juce::Graphics& g, float x, float y, float w, float h, float cornerSize = -1.0f) const;
    // Raised for depth > 0, sunken otherwise. transparentWhite stands for the base colour.
    void drawBevel(juce::Graphics& g, const juce::Colour& colour, float x, float y, float w, float h,
                   float depth, float cornerSize = -1.0f) const;
    // White text fitted into the box less 2 px a side. A minimum horizontal scale other than 1 lets the
    // look choose the font; a font height of 0 or more forces a plain font of that height, -1 none.
    void drawTextInBox(juce::Graphics& g, const juce::String& text, const juce::Rectangle<float>& box,
                       const juce::Justification& justification = juce::Justification::centred,
                       float minimumHorizontalScale = 0.7f, float fontHeight = -1.0f,
                       std::optional<juce::Colour> colour = std::nullopt) const;
    // A plain font of height min(12, 0.8 * height); a height of 0 stands for rowSize.
    juce::Font getFontForBox(float width, float height) const;
    float getCornerSize(float width, float height) const;

    // ScrollBar
    void drawScrollbarButton(juce::Graphics&, juce::ScrollBar&, int width, int height, int buttonDirection,
                             bool isScrollbarVertical, bool shouldDrawButtonAsHighlighted,
                             bool shouldDrawButtonAsDown) override;
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                       bool isMouseDown) override;
    int getDefaultScrollbarWidth() override;
    int getScrollbarButtonSize(juce::ScrollBar&) override;

    // Button
    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;
    void drawTickBox(juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                     bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawDrawableButton(juce::Graphics&, juce::DrawableButton&, bool shouldDrawButtonAsHighlighted,
                            bool shouldDrawButtonAsDown) override;

    // AlertWindow
    void drawAlertBox(juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                      juce::TextLayout&) override;

    // TextEditor
    void fillTextEditorBackground(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline(juce::Graphics&, int width, int height, juce::TextEditor&) override;

    // PopupMenu and menu bar
    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void drawMenuBarBackground(juce::Graphics&, int width, int height, bool isMouseOverBar,
                               juce::MenuBarComponent&) override;
    void drawMenuBarItem(juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                         bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar,
                         juce::MenuBarComponent&) override;

    // ComboBox
    void drawComboBox(juce::Graphics&, int width, int height, bool isMouseButtonDown, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox&) override;

    // Label
    void drawLabel(juce::Graphics&, juce::Label&) override;

    // Slider
    void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                          float minSliderPos, float maxSliderPos, const juce::Slider::SliderStyle,
                          juce::Slider&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // Windows
    void fillResizableWindowBackground(juce::Graphics&, int w, int h, const juce::BorderSize<int>&,
                                       juce::ResizableWindow&) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                    int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    void positionDocumentWindowButtons(juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                       int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                       juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

    // StretchableLayoutResizerBar
    void drawStretchableLayoutResizerBar(juce::Graphics&, int w, int h, bool isVerticalBar, bool isMouseOver,
                                         bool isMouseDragging) override;

    // TabbedButtonBar
    int getTabButtonSpaceAroundImage() override;
    int getTabButtonOverlap(int tabDepth) override;
    void drawTabButton(juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;

    // TableHeaderComponent
    void drawTableHeaderColumn(juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                               int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                               int columnFlags) override;

    // PropertyComponent
    void drawPropertyPanelSectionHeader(juce::Graphics&, const juce::String& name, bool isOpen, int width,
                                        int height) override;
    void drawPropertyComponentBackground(juce::Graphics&, int width, int height,
                                         juce::PropertyComponent&) override;
    void drawPropertyComponentLabel(juce::Graphics&, int width, int height, juce::PropertyComponent&) override;
    juce::Rectangle<int> getPropertyComponentContentPosition(juce::PropertyComponent&) override;

private:
    // The standard finish of a face: a bevel in the base colour with the default corner.
    void drawFaceBevel(juce::Graphics& g, float w, float h, float depth) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PimseyLook)
};
