#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "Parameter.h"
#include "ParameterAnalyzer.h"
#include "ParameterPropertyComp.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"
#include "SkinCompControll.h"
#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "PresetListBase.h"
#include "Skin.h"
#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "support/EditorHarness.h"
#include "support/TestPictures.h"

#include <functional>
#include <map>
#include <set>

HALVORK_SUITE_NEEDS_DISPLAY(HelpForEveryControl);

namespace
{
// A control the mouse can rest on, and a point of it that the window's hit test gives to it.
struct Pointed
{
    juce::Component* control = nullptr; // the control the help is about
    juce::Component* under = nullptr;   // the component under the mouse there (the control or a child)
    juce::Point<int> at;                // in `under`'s coordinates
};

// What a user meets as one control: the nearest of these at or above the component under the mouse.
juce::Component* controlAt(juce::Component* c, juce::Component& stop)
{
    for (auto* p = c; p != nullptr && p != &stop; p = p->getParentComponent())
        if (dynamic_cast<juce::Button*>(p) != nullptr || dynamic_cast<ParameterSlider*>(p) != nullptr
            || dynamic_cast<juce::PropertyComponent*>(p) != nullptr || dynamic_cast<juce::Slider*>(p) != nullptr
            || dynamic_cast<juce::ComboBox*>(p) != nullptr || dynamic_cast<SkinCompControll*>(p) != nullptr)
        {
            // A control inside a property row is the row.
            if (auto* row = p->findParentComponentOfClass<juce::PropertyComponent>())
                return row;
            return p;
        }
    return nullptr;
}

// Every control of the area (in the editor's coordinates) that the mouse reaches, in reading order.
std::vector<Pointed> controlsIn(EditorHarness& ui, juce::Rectangle<int> area, int step = 3)
{
    auto& window = ui.getWindow().getWindow();
    auto& editor = ui.getEditor();
    std::vector<Pointed> found;
    std::map<juce::Component*, size_t> seen;
    for (int y = area.getY() + 1; y < area.getBottom(); y += step)
        for (int x = area.getX() + 1; x < area.getRight(); x += step)
        {
            const auto inWindow = window.getLocalPoint(&editor, juce::Point<int>(x, y));
            auto* under = window.getComponentAt(inWindow);
            auto* control = controlAt(under, editor);
            if (control == nullptr || seen.count(control) > 0)
                continue;
            seen[control] = found.size();
            found.push_back({ control, under, under->getLocalPoint(&window, inWindow) });
        }
    return found;
}

juce::String nameOf(juce::Component& c)
{
    juce::String name = typeid(c).name();
    if (c.getComponentID().isNotEmpty())
        name << " " << c.getComponentID();
    if (auto* b = dynamic_cast<juce::Button*>(&c))
        name << " '" << b->getButtonText() << "'";
    if (auto* s = dynamic_cast<ParameterSlider*>(&c); s != nullptr && s->getParameter() != nullptr)
        name << " [" << s->getParameter()->getName() << "]";
    if (auto* r = dynamic_cast<juce::PropertyComponent*>(&c))
        name << " row '" << r->getName() << "'";
    return name;
}
// Whether the text, laid out in the font the way a label draws it into the area, shows whole: no glyph
// left out, none replaced by an ellipsis.
bool showsWhole(const juce::String& text, const juce::Font& font, juce::Rectangle<int> area, int lines,
                float minimumHorizontalScale)
{
    juce::GlyphArrangement layout;
    layout.addFittedText(font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                         (float) area.getHeight(), juce::Justification::centred, lines, minimumHorizontalScale);
    juce::String shown;
    for (int i = 0; i < layout.getNumGlyphs(); ++i)
        if (! layout.getGlyph(i).isWhitespace())
            shown << juce::String::charToString(layout.getGlyph(i).getCharacter());
    return shown == text.removeCharacters(" \t\n");
}

// A label as the look draws it: its text 2 pixels inside, pressed together no more than the label allows
// (JUCE's default for a label that sets nothing), on one line per row size when the look may press it, else
// per line of its font.
bool labelShowsWhole(juce::Label& label)
{
    const auto inner = label.getLocalBounds().reduced(2);
    const auto font = label.getFont();
    const float allowed = label.getMinimumHorizontalScale();
    const float lineHeight = allowed != 1.0f ? (float) PimseyLook::rowSize : font.getHeight();
    const int lines = juce::roundToInt((float) inner.getHeight() / lineHeight);
    const float scale = allowed > 0.0f ? allowed : juce::Font::getDefaultMinimumHorizontalScaleFactor();
    return lines > 0 && showsWhole(label.getText(), font, inner, lines, scale);
}

Parameter* parameterOf(juce::Component& control)
{
    if (auto* slider = dynamic_cast<ParameterSlider*>(&control))
        return slider->getParameter();
    if (auto* row = dynamic_cast<ParameterPropertyComp*>(&control))
        return row->getParameter();
    if (auto* host = dynamic_cast<SkinCompControll*>(&control))
        if (auto* slider = dynamic_cast<ParameterSlider*>(host->getControl()); slider != nullptr && slider->isVisible())
        {
            bool self = false, children = false;
            slider->getInterceptsMouseClicks(self, children);
            if (self)
                return slider->getParameter();
        }
    return nullptr;
}

// Rests the mouse on each control and checks the help bar: the control's own help, whole. Answers how many
// controls it checked.
int checkEveryControl(EditorHarness& ui, const std::vector<Pointed>& controls, const juce::String& pictures)
{
    auto& editor = ui.getEditor();
    auto* bar = editor.getHelpBar();
    int n = 0;
    for (auto& p : controls)
    {
        const auto name = nameOf(*p.control);
        SCOPED_TRACE(name);
        // Whatever showed before goes, so that help left from another control cannot pass.
        bar->deleteAllChildren();
        ui.hover(*p.under, p.at);
        ui.fireHelpTimer();
        auto* content = bar->getChildComponent(0);
        if (content == nullptr)
        {
            ADD_FAILURE() << "no help of its own";
            continue;
        }
        EXPECT_EQ(content->getBounds(), bar->getLocalBounds());
        if (auto* row = dynamic_cast<ParameterAnalyzer*>(content))
        {
            auto* expected = parameterOf(*p.control);
            EXPECT_NE(expected, nullptr) << "a help row for a control without a parameter";
            EXPECT_EQ(row->getParameter(), expected);
            EXPECT_TRUE(row->getDescription().isNotEmpty());
            EXPECT_EQ(row->getDescriptionLabel().getText(), row->getDescription()) << "shortened to \"...\"";
            EXPECT_TRUE(labelShowsWhole(row->getDescriptionLabel())) << row->getDescription();
            EXPECT_TRUE(labelShowsWhole(row->getTitleLabel())) << row->getTitleLabel().getText();
        }
        else if (auto* label = dynamic_cast<juce::Label*>(content))
        {
            EXPECT_EQ(parameterOf(*p.control), nullptr) << "a parameter's control shows its help row";
            auto* documented = DocTool::getInstance()->findDocumentedComponent(p.under, false);
            juce::String expected;
            if (documented != nullptr && documented != &editor)
                expected = DocTool::getInstance()->getTextFor(*documented).trim();
            else if (auto* tip = dynamic_cast<juce::TooltipClient*>(p.control))
                expected = tip->getTooltip();
            EXPECT_TRUE(expected.isNotEmpty());
            EXPECT_EQ(label->getText(), expected);
            EXPECT_NE(label->getText(), "...");
            EXPECT_TRUE(labelShowsWhole(*label)) << label->getText();
        }
        else
            ADD_FAILURE() << "the help bar shows " << typeid(*content).name();
        // The bar as the window shows it, over the editor's background.
        const auto file = pictures + "-" + juce::String(n).paddedLeft('0', 2) + "-"
                          + (p.control->getComponentID().isNotEmpty() ? p.control->getComponentID()
                                                                      : juce::String(typeid(*p.control).name()));
        EXPECT_TRUE(saveTestPicture(editor.createComponentSnapshot(bar->getBounds()), "help", file).existsAsFile());
        ++n;
    }
    return n;
}

// The window at its default size: the panel at its own size, as on a screen twice its size; then the
// test's own settings.
EditorHarness::Options atDefaultSize(std::function<void(ZOLTFrame&, MultiFxProduct&)> more)
{
    EditorHarness::Options options;
    options.beforeEditor = [more](ZOLTFrame& frame) {
        auto* product = dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct();
        product->getSkin().setScale(1.0, true);
        more(frame, *product);
    };
    return options;
}
} // namespace

// At the window's default size (the panel at its own size), every control of the panel, the toolbar and the
// settings panel shows its own help in the help bar when the mouse rests on it, whole: no "...", nothing cut.
TEST(HelpForEveryControl, EveryControlShowsItsOwnHelpWholeInTheHelpBar)
{
    ASSERT_TRUE(TestDisplay::require());
    const auto options = atDefaultSize([](ZOLTFrame& frame, MultiFxProduct& product) {
        // Every control usable: a preset in the middle of the list (previous and next), something to undo
        // and something to redo.
        auto* list = product.getPresetList();
        const auto files = list->getAllPresetFiles();
        ASSERT_GE(files.size(), 3);
        list->applyPreset(list->createPresetFromFile(files[1]), nullptr, XmlAble::presetMode);
        auto* threshold = product.getElement()->getParameters()[0];
        for (double v : { -10.0, -20.0 })
        {
            frame.getHistory()->beginNewTransaction("edit");
            threshold->setValue(frame.getHistory(), "edit", true, v);
        }
        frame.getHistory()->undo();
    });
    EditorHarness ui(options);
    EditorHarness::pump(100);
    auto& editor = ui.getEditor();
    ASSERT_EQ(editor.getWidth(), 900);
    ASSERT_EQ(editor.getHeight(), 612);

    const auto front = controlsIn(ui, editor.getLocalBounds());
    EXPECT_EQ(checkEveryControl(ui, front, "front"), (int) front.size());
    // All of them: 14 in the toolbar (undo and redo, not "clear"), 17 on the panel.
    std::set<juce::String> ids;
    for (auto& p : front)
        ids.insert(p.control->getComponentID());
    for (auto* id : { "Power", "GlobalSettings", "Dry", "Wet", "Revision", "EcoMode", "PresetLoad", "PresetPrev",
                      "PresetBrowser", "PresetNext", "PresetSave", "SnapShotButton", "UndoButton", "RedoButton",
                      "ShowHelp", "AboutButton", "Threshold", "Ratio", "Attack", "Release", "Knee", "Link",
                      "Makeup", "Mix", "Highpass", "Ms", "ExternalSC", "Input1", "Input2", "Reduction1",
                      "Reduction2" })
        EXPECT_EQ(ids.count(id), 1u) << id << " was not found under the mouse";

    ui.click(*ui.find("GlobalSettings"));
    EditorHarness::pump();
    auto* panel = ui.find("AdvancedSettings");
    ASSERT_NE(panel, nullptr);
    const auto settings = controlsIn(ui, editor.getLocalArea(panel, panel->getLocalBounds()));
    EXPECT_GE(checkEveryControl(ui, settings, "settings"), 19);
    ui.snapshot("help", "settings-panel");
}

// A switch that cannot be used (the external key without a second input pair) still explains itself.
TEST(HelpForEveryControl, ASwitchThatCannotBeUsedShowsItsHelp)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(atDefaultSize([](ZOLTFrame&, MultiFxProduct& product) { product.getElement()->setChannels(2, 2); }));
    EditorHarness::pump(100);
    auto* product = dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct();
    ASSERT_TRUE(product->getElement()->getParameters()[11]->isDisplayOnly());
    auto* view = ui.find("ExternalSC");
    ASSERT_NE(view, nullptr);
    auto& editor = ui.getEditor();
    const auto ext = controlsIn(ui, editor.getLocalArea(view, view->getLocalBounds()));
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_NE(dynamic_cast<SkinCompControll*>(ext[0].control), nullptr);
    EXPECT_EQ(checkEveryControl(ui, ext, "unusable"), 1);
}

// A dimmed control (nothing to undo or redo yet, no preset before the first) lets the mouse through to the
// bar under it, yet resting on it shows its own help.
TEST(HelpForEveryControl, DimmedControlsShowTheirOwnHelp)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(atDefaultSize([](ZOLTFrame&, MultiFxProduct&) {}));
    EditorHarness::pump(100);
    auto& editor = ui.getEditor();
    auto* bar = editor.getHelpBar();
    for (auto* id : { "UndoButton", "RedoButton", "PresetPrev" })
    {
        SCOPED_TRACE(id);
        auto* dimmed = ui.find(id);
        ASSERT_NE(dimmed, nullptr);
        ASSERT_FALSE(dimmed->isEnabled());
        // From a neighbour of the same group onto the dimmed control, and from outside straight onto it.
        for (auto* from : { (juce::Component*) ui.find("AboutButton"), dimmed->getParentComponent() })
        {
            bar->deleteAllChildren();
            ui.moveTo(*from, { 1, 1 });
            ui.hover(*dimmed);
            ui.fireHelpTimer();
            auto* label = dynamic_cast<juce::Label*>(bar->getChildComponent(0));
            ASSERT_NE(label, nullptr) << "no help of its own";
            EXPECT_EQ(label->getText(), DocTool::getInstance()->getTextFor(*dimmed).trim());
        }
    }
}
