#include "ZOLTFrameGUI.h"

#include "AboutScreen.h"
#include "CheckedFileWriter.h"
#include "DocTool.h"
#include "FrameToolbar.h"
#include "CompPopup.h"
#include "ParameterAnalyzer.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"
#include "Product.h"
#include "RichTextComp.h"
#include "SkinGUI.h"
#include "ZOLTFrame.h"

namespace
{
constexpr int editorCommands[] = { ZOLTCommandTarget::saveCommand,   ZOLTCommandTarget::saveAsCommand,
                                   ZOLTCommandTarget::openCommand,   ZOLTCommandTarget::newCommand,
                                   ZOLTCommandTarget::undoCommand,   ZOLTCommandTarget::redoCommand,
                                   ZOLTCommandTarget::quitCommand,   ZOLTCommandTarget::preferencesCommand,
                                   ZOLTCommandTarget::toggleFullscreenCommand };

juce::File askForSaveFile()
{
    juce::FileChooser chooser("save", juce::File(), "*.xml", true);
    if (chooser.browseForFileToSave(true))
        return chooser.getResult();
    return {};
}

void showSaveFailure(const juce::File& file)
{
    juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "save",
                                           "The file could not be written: " + file.getFullPathName());
}

void quitLikeTheCloseButton()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
}

ZOLTFrameGUI::ZOLTFrameGUI(ZOLTFrame& f)
    : juce::AudioProcessorEditor(f), ZOLTCommandTarget(nullptr), LayoutSlotProvider(&f, *this), frame(&f)
{
    chooseSaveFile = askForSaveFile;
    reportSaveFailure = showSaveFailure;
    requestQuit = quitLikeTheCloseButton;

    if (auto* product = f.getProduct())
        aboutScreen = std::make_unique<AboutScreen>(*product);
    setComponentID("UI");
    for (auto id : editorCommands)
        commandIDs.add(id);
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    f.juce::ChangeBroadcaster::addChangeListener(this);

    if (aboutScreen != nullptr)
    {
        // Over the toolbar and the view whenever it shows.
        aboutScreen->setAlwaysOnTop(true);
        addChildComponent(*aboutScreen);
    }
    addChildComponent(resizer);
    resizer.setAlwaysOnTop(true);
    // The editor paints straight into the window: a picture of the whole editor would be drawn again and
    // copied out again for every meter tick, and nothing here is costly enough to keep.
    setOpaque(true);

    if (auto* product = f.getProduct())
        helpBar = product->createStatusBar();
    if (helpBar != nullptr)
        addAndMakeVisible(*helpBar);
    f.power.addChangeListener(this);

    // The shell's window is resized through the editor's constrainer; the resizer frame is the editor's own.
    setConstrainer(&constrainer);
    setResizable(true, false);

    changeListenerCallback(nullptr);
    setWantsKeyboardFocus(true);
    addMouseListener(this, true);
    if (auto* product = f.getProduct(); product != nullptr && product->getOpenGLParameter().isOn())
        openGLContext.attachTo(*this);
    if (helpBar != nullptr)
        helpBar->setComponentID("InlineHelpBar");

    registerCommands();
    // The documentation export's shortcuts, only when the export is turned on.
    DocTool::getInstance()->attachExportKeys(*this);
}

ZOLTFrameGUI::~ZOLTFrameGUI()
{
    if (auto* tool = DocTool::getInstanceWithoutCreating())
        tool->detachExportKeys(*this);
    openGLContext.detach();
    attachKeyMappings(nullptr);
    if (auto* f = frame.get())
    {
        if (f->getFirstCommandTarget(0) == this)
            f->setFirstCommandTarget(nullptr);
        f->power.removeChangeListener(this);
        f->juce::ChangeBroadcaster::removeChangeListener(this);
    }
    removeMouseListener(this);
    // No hover pop-up content outlives the controls it serves.
    CompPopup::dismiss();
    closeHelpPopup();
    if (helpBar != nullptr)
        helpBar->deleteAllChildren();
}

void ZOLTFrameGUI::registerCommands()
{
    auto* f = frame.get();
    if (f == nullptr)
        return;
    // Registered once per frame: the table does not change, and a new editor of the same frame finds its
    // commands (and any key mappings restored for them) in place.
    for (auto id : commandIDs)
    {
        if (f->getCommandForID(id) != nullptr)
            continue;
        juce::ApplicationCommandInfo info(id);
        getCommandInfo(id, info);
        f->registerCommand(info);
    }
    // Commands reach this editor wherever the focus is inside its window.
    f->setFirstCommandTarget(this);
}

//==============================================================================
// Services

ZOLTFrame* ZOLTFrameGUI::getFrame() const
{
    return frame.get();
}

Product* ZOLTFrameGUI::getProduct()
{
    auto* f = frame.get();
    return f != nullptr ? f->getProduct() : nullptr;
}

juce::XmlElement* ZOLTFrameGUI::getUIState()
{
    auto* product = getProduct();
    return product != nullptr ? &product->getUIState() : nullptr;
}

ZOLTHistory* ZOLTFrameGUI::getHistory()
{
    auto* f = frame.get();
    return f != nullptr ? f->getHistory() : nullptr;
}

juce::CriticalSection& ZOLTFrameGUI::getLock()
{
    auto* f = frame.get();
    return f != nullptr ? f->getLock() : LockSource::globalLock();
}

ContextEditorManager* ZOLTFrameGUI::getContextEditorManager()
{
    auto* f = frame.get();
    return f != nullptr ? &f->contextEditorManager : nullptr;
}

int ZOLTFrameGUI::getHelpDelay()
{
    auto* product = getProduct();
    return product != nullptr ? (int) (product->getHelpDelayParameter().getValue() * 1000.0) : HelpRenderer::getHelpDelay();
}

//==============================================================================
// Commands

void ZOLTFrameGUI::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (id == undoCommand || id == redoCommand)
    {
        auto* history = getHistory();
        const bool undo = id == undoCommand;
        const auto text = juce::String(undo ? "undo: " : "redo: ")
                          + (history == nullptr ? juce::String()
                                                : (undo ? history->getUndoDescription() : history->getRedoDescription()));
        info.commandID = id;
        info.setInfo(text, text, "edit", 0);
        info.defaultKeypresses.clear();
        info.addDefaultKeypress(undo ? 'z' : 'y', juce::ModifierKeys::ctrlModifier);
        info.setActive(history != nullptr && (undo ? history->canUndo() : history->canRedo()));
        return;
    }
    fillStandardCommandInfo(id, info);
    // Nothing would happen: shown inactive rather than reported as done.
    if (id == saveAsCommand || id == openCommand || id == preferencesCommand)
        info.setActive(false);
}

bool ZOLTFrameGUI::perform(const InvocationInfo& info)
{
    auto* f = frame.get();
    switch (info.commandID)
    {
        case saveCommand:
        {
            const auto file = chooseSaveFile != nullptr ? chooseSaveFile() : juce::File();
            if (file != juce::File() && ! saveProductTo(file) && reportSaveFailure != nullptr)
                reportSaveFailure(file);
            return true;
        }
        case newCommand:
            if (f != nullptr)
                f->resetProduct();
            return true;
        case undoCommand:
        case redoCommand:
            if (auto* history = getHistory())
            {
                const juce::ScopedLock sl(getLock());
                if (info.commandID == undoCommand)
                    history->undo();
                else
                    history->redo();
            }
            return true;
        case quitCommand:
            // No reset first: the shell saves the session as it is, and the next start brings it back.
            if (requestQuit != nullptr)
                requestQuit();
            return true;
        case toggleFullscreenCommand:
            if (f != nullptr)
            {
                f->fullscreen = ! f->fullscreen;
                if (auto* w = window.getComponent())
                    w->setFullScreen(f->fullscreen);
                f->juce::ChangeBroadcaster::sendChangeMessage();
            }
            return true;
        case saveAsCommand:
        case openCommand:
        case preferencesCommand:
            return false;
        default:
            return performViaNextTarget(info);
    }
}

bool ZOLTFrameGUI::saveProductTo(const juce::File& file)
{
    auto* product = getProduct();
    if (product == nullptr || file == juce::File())
        return false;
    juce::XmlElement xml(product->getName());
    product->saveToParent(xml, XmlAble::wholeState);
    return CheckedFileWriter::writeXml(file, xml);
}

//==============================================================================
// Changes and layout

void ZOLTFrameGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* f = frame.get();
    auto* product = getProduct();
    if (f == nullptr)
        return;
    if (aboutScreen != nullptr)
        aboutScreen->setVisible(f->isAboutRequested());
    resizer.setVisible(true);

    if (toolbar == nullptr && product != nullptr)
    {
        toolbar = product->createToolbar();
        if (toolbar != nullptr)
            addAndMakeVisible(*toolbar);
    }
    if (productView == nullptr && product != nullptr)
    {
        productView = product->createEditor();
        if (productView != nullptr)
        {
            if (product->hasFixedSize())
            {
                const auto bounds = product->getFixedBounds();
                const float height = (float) helpBarHeight(productView->getWidth())
                                     + ((float) getToolbarHeight((int) bounds.getWidth()) + bounds.getHeight());
                f->guiHeight = (int) height;
                f->guiWidth = (int) bounds.getWidth();
            }
            registerSlot(productView.get(), "product");
            addAndMakeVisible(*productView);
        }
    }

    if (getParentComponent() != nullptr)
    {
        resized();
    }
    else if (productView != nullptr && product != nullptr && product->hasFixedSize() && productView->getWidth() > 0
             && productView->getHeight() > 0)
    {
        childBoundsChanged(productView.get());
    }
    else if (! f->fullscreen)
    {
        // A view without a fixed size follows the editor, which is never smaller than its minimum.
        updateSizeLimits();
        setSize(juce::jmax(f->guiWidth, constrainer.getMinimumWidth()),
                juce::jmax(f->guiHeight, constrainer.getMinimumHeight()));
    }

    repaint();
    updateFromStore();
    resized();
}

int ZOLTFrameGUI::helpBarHeight(int viewWidth)
{
    const double rows = viewWidth > 0 ? std::trunc(600.0 / viewWidth) : 0.0;
    return (int) juce::jmax(PimseyLook::rowSize * rows, 1.2 * PimseyLook::rowSize);
}

int ZOLTFrameGUI::getToolbarHeight(int width) const
{
    return toolbar != nullptr ? toolbar->getPreferredHeight(width) : 0;
}

void ZOLTFrameGUI::resized()
{
    coverWholeEditor();
    const int w = getWidth(), h = getHeight();
    const int t = getToolbarHeight(0);
    if (toolbar != nullptr)
        toolbar->setBounds(0, 0, w, t);

    // The help bar's height follows the width the view is about to get, not the one it had.
    const int helpHeight = helpBar != nullptr ? helpBarHeight(w) : 0;
    if (productView != nullptr)
    {
        auto* product = getProduct();
        int viewHeight = h - helpHeight - t;
        if (product != nullptr && product->hasFixedSize())
        {
            const auto bounds = product->getFixedBounds();
            if (bounds.getWidth() > 0.0f)
            {
                viewHeight = SkinGUI::panelHeight((double) w * bounds.getHeight() / bounds.getWidth());
                // The editor is exactly as high as its bars and the panel, as the skin's scale makes it at
                // the next start: the proportion that the resizer keeps rounds differently.
                auto* f = frame.get();
                const auto fitting = getSizeAround(w, viewHeight);
                if ((h != t + viewHeight + helpHeight || fitting.x != w) && f != nullptr && ! f->fullscreen)
                {
                    // Nor does it reach beyond the screen.
                    if (fitting.x != w)
                        setSize(fitting.x, fitting.y);
                    else
                        setSize(w, t + viewHeight + helpHeight);
                    // The layout of the new size has run; whatever size the editor ends with, the border and
                    // the about screen cover it.
                    coverWholeEditor();
                    return;
                }
            }
        }
        const juce::ScopedValueSetter<bool> adopting(adoptingViewSize, true);
        productView->setBounds(0, t, w, viewHeight);
    }
    if (helpBar != nullptr)
    {
        helpBar->setBounds(0, h - helpHeight, w, helpHeight);
        if (auto* content = helpBar->getChildComponent(0))
            content->setBounds(0, 0, w, helpHeight);
    }

    coverWholeEditor();

    if (auto* f = frame.get())
    {
        f->guiHeight = h;
        f->guiWidth = w;
    }
    updateSizeLimits();
}

void ZOLTFrameGUI::coverWholeEditor()
{
    if (aboutScreen != nullptr)
        aboutScreen->setBounds(getLocalBounds());
    resizer.setBounds(getLocalBounds());
}

void ZOLTFrameGUI::updateSizeLimits()
{
    auto* product = getProduct();
    if (product == nullptr)
        return;
    if (product->hasFixedSize())
    {
        const auto bounds = product->getFixedBounds();
        // A skin without a size gives no proportion to keep.
        if (bounds.getWidth() <= 0.0f || bounds.getHeight() <= 0.0f)
            return;
        const auto largest = getLargestSize();
        constrainer.setMaximumSize(largest.x, largest.y);
        const float w = (float) getWidth();
        const float helpHeight = helpBar != nullptr ? (float) helpBar->getHeight() : 0.0f;
        const float total = (float) getToolbarHeight(0) + helpHeight + w * bounds.getHeight() / bounds.getWidth();
        if (w > 0.0f && total > 0.0f)
            constrainer.setFixedAspectRatio(w / total);
        return;
    }
    const auto minimum = product->getDefaultBounds();
    constrainer.setFixedAspectRatio(0.0);
    constrainer.setMaximumSize(0x3fffffff, 0x3fffffff);
    constrainer.setMinimumSize((int) minimum.getWidth(), (int) minimum.getHeight());
}

void ZOLTFrameGUI::childBoundsChanged(juce::Component* child)
{
    auto* product = getProduct();
    // Only a view of a fixed size (a skin) sizes the editor around itself; any other view follows the
    // editor, so the editor never shrinks to a small fallback view.
    if (child == nullptr || child != productView.get() || adoptingViewSize || product == nullptr
        || ! product->hasFixedSize())
        return;
    const juce::ScopedValueSetter<bool> adopting(adoptingViewSize, true);
    const auto size = getSizeAround(productView->getWidth(), productView->getHeight());
    setSize(size.x, size.y);
}

juce::Point<int> ZOLTFrameGUI::getSizeAround(int viewWidth, int viewHeight) const
{
    const auto around = [this](int width, int height) {
        return juce::Point<int>(width, (helpBar != nullptr ? helpBarHeight(width) : 0) + height + getToolbarHeight(width));
    };
    auto size = around(viewWidth, viewHeight);
    const auto largest = getLargestSize();
    if ((size.x > largest.x || size.y > largest.y) && viewWidth > 0 && viewHeight > 0)
    {
        // The view shrinks in its proportion until the editor fits the screen; the skin's scale follows the
        // view's new width (the view's resize sets it).
        const double proportion = (double) viewHeight / viewWidth;
        const double widest = juce::jmin((double) largest.x, (largest.y - (size.y - viewHeight)) / proportion);
        viewWidth = juce::jmax(1, (int) std::floor(widest));
        size = around(viewWidth, SkinGUI::panelHeight(viewWidth * proportion));
    }
    return size;
}

juce::Point<int> ZOLTFrameGUI::getLargestSize() const
{
    juce::Point<int> largest(maximumSide, maximumSide);
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        largest = { juce::jmin(largest.x, display->userArea.getWidth()), juce::jmin(largest.y, display->userArea.getHeight()) };
    if (auto* w = window.getComponent())
    {
        auto frame = w->getContentComponentBorder();
        if (auto* peer = w->getPeer())
        {
            const auto native = peer->getFrameSize();
            frame = { frame.getTop() + native.getTop(), frame.getLeft() + native.getLeft(),
                      frame.getBottom() + native.getBottom(), frame.getRight() + native.getRight() };
        }
        // The shell's content puts its notice above the editor.
        const auto offset = w->getLocalPoint(this, juce::Point<int>()) - juce::Point<int>(frame.getLeft(), frame.getTop());
        largest -= { frame.getLeftAndRight() + juce::jmax(0, offset.x), frame.getTopAndBottom() + juce::jmax(0, offset.y) };
    }
    return { juce::jmax(1, largest.x), juce::jmax(1, largest.y) };
}

//==============================================================================
// Help

void ZOLTFrameGUI::mouseEnter(const juce::MouseEvent& e)
{
    requestHelpForPointed(pointedControl(e));
}

juce::Component* ZOLTFrameGUI::pointedControl(const juce::MouseEvent& e)
{
    auto* c = e.eventComponent;
    if (c == nullptr)
        return nullptr;
    auto position = e.getEventRelativeTo(c).getPosition();
    for (bool descended = true; descended;)
    {
        descended = false;
        for (int i = c->getNumChildComponents(); --i >= 0;)
        {
            auto* child = c->getChildComponent(i);
            const auto inChild = child->getLocalPoint(c, position);
            if (child->isVisible() && ! child->isEnabled() && child->getLocalBounds().contains(inChild))
            {
                c = child;
                position = inChild;
                descended = true;
                break;
            }
        }
    }
    return c;
}

void ZOLTFrameGUI::requestHelpForPointed(juce::Component* c)
{
    pointedForHelp = c;
    if (c == nullptr || c == this || helpBar == nullptr || helpBar->isParentOf(c) || c == helpBar.get())
        return;
    if (dynamic_cast<HelpCompSource*>(c) != nullptr)
        return;
    auto* tooltipClient = dynamic_cast<juce::TooltipClient*>(c);
    if (tooltipClient != nullptr && tooltipClient->getTooltip().isNotEmpty())
    {
        requestHelp(c);
        return;
    }
    // A control without a tip of its own (a settings row's button or slider, a meter of the panel) shows the
    // help of the documented control it belongs to; the editor's own entry is not one.
    if (auto* documented = DocTool::getInstance()->findDocumentedComponent(c, false);
        documented != nullptr && documented != this && isParentOf(documented))
    {
        requestHelp(documented);
        return;
    }
    if (tooltipClient != nullptr)
        requestHelp((juce::Component*) nullptr);
}

void ZOLTFrameGUI::showHelpText(juce::Component* c)
{
    if (c == nullptr || helpBar == nullptr)
        return;
    juce::String text;
    if (c->getComponentID().isNotEmpty())
        text = DocTool::getInstance()->getTextFor(*c);
    if (text.isEmpty())
    {
        auto* tooltipClient = dynamic_cast<juce::TooltipClient*>(c);
        if (tooltipClient == nullptr)
            return;
        text = tooltipClient->getTooltip();
    }
    // The help file ends each text with a line break: the bar shows one line.
    text = text.trim();
    if (text.isEmpty())
        return;

    helpBar->deleteAllChildren();
    const auto font = PimseyLook::getInstance()->getFontForBox(0.0f, (float) PimseyLook::rowSize);
    if (font.getStringWidthFloat(text) > (float) helpBar->getWidth())
        text = "...";
    auto* label = new juce::Label();
    label->setFont(font);
    label->setMinimumHorizontalScale(1.0f);
    label->setJustificationType(juce::Justification::centred);
    label->setBounds(0, 0, helpBar->getWidth(), helpBar->getHeight());
    label->setText(text, juce::dontSendNotification);
    helpBar->addAndMakeVisible(label);
}

void ZOLTFrameGUI::showHelpComponent(HelpCompSource* source)
{
    if (helpBar == nullptr)
        return;
    helpBar->deleteAllChildren();
    if (source == nullptr)
        return;
    if (auto help = source->createHelpComponent())
    {
        help->setBounds(0, 0, helpBar->getWidth(), helpBar->getHeight());
        helpBar->addAndMakeVisible(help.release());
    }
}

void ZOLTFrameGUI::showHelpEditor()
{
    if (helpBar == nullptr)
        return;
    if (auto* row = dynamic_cast<ParameterAnalyzer*>(helpBar->getChildComponent(0)))
        if (auto* slider = row->getSlider())
            slider->showEditor();
}

void ZOLTFrameGUI::closeHelpPopup()
{
    helpPopup.reset();
    helpPopupContent.reset();
    helpPopupTarget = nullptr;
}

void ZOLTFrameGUI::mouseMove(const juce::MouseEvent& e)
{
    auto* c = e.eventComponent;
    auto* f = frame.get();
    if (c == nullptr || f == nullptr)
        return;
    // Onto or off a dimmed control inside the component the mouse is in: no enter tells of it.
    auto* pointed = pointedControl(e);
    auto* before = pointedForHelp.getComponent();
    if (pointed != before && (pointed != c || (before != nullptr && c->isParentOf(before))))
        requestHelpForPointed(pointed);
    const bool wanted = dynamic_cast<juce::TooltipClient*>(c) != nullptr
                        && ((e.mods.isCtrlDown() && e.mods.isAltDown()) || f->showHelp.getValue() != 0.0);
    if (! wanted)
    {
        // Holding Alt keeps the bubble while the mouse travels.
        if (! e.mods.isAltDown())
            closeHelpPopup();
        return;
    }
    auto* documented = DocTool::getInstance()->findDocumentedComponent(c, false);
    if (documented == nullptr || documented == helpPopupTarget.get())
        return;

    helpPopupTarget = documented;
    auto text = DocTool::getInstance()->createRichText(documented);
    text.setJustification(juce::Justification::centred);
    const int maximumWidth = (int) juce::jmin((double) juce::jmax(300, getWidth() / 3), 0.8 * getWidth());
    helpPopup.reset();
    helpPopupContent = std::make_unique<RichTextComp>(text, maximumWidth);
    const auto area = documented->getScreenBounds() - getScreenPosition();
    helpPopup = std::make_unique<juce::CallOutBox>(*helpPopupContent, area, this);
    helpPopup->setAlwaysOnTop(true);
    // The bubble only explains: clicks go to the controls under it.
    helpPopup->setInterceptsMouseClicks(false, false);

    // Never take the focus from an open text editor: its typing would end.
    if (dynamic_cast<juce::TextEditor*>(juce::Component::getCurrentlyFocusedComponent()) == nullptr)
    {
        grabKeyboardFocus();
        toFront(true);
    }
}

//==============================================================================
// Window and painting

void ZOLTFrameGUI::parentHierarchyChanged()
{
    // JUCE's standalone puts a content component between the window and the editor.
    auto* newWindow = findParentComponentOfClass<juce::DocumentWindow>();
    const bool windowChanged = newWindow != window.getComponent();
    attachKeyMappings(newWindow);
    // Now that the window around it is known, a skinned editor fits the screen with it; and again once the
    // shell has finished the window (its border and place are set after the content).
    if (windowChanged && newWindow != nullptr && productView != nullptr)
    {
        childBoundsChanged(productView.get());
        juce::MessageManager::callAsync([self = juce::Component::SafePointer<ZOLTFrameGUI>(this)] {
            if (self != nullptr)
                self->fitWindowIntoScreen();
        });
    }
}

void ZOLTFrameGUI::fitWindowIntoScreen()
{
    if (productView != nullptr)
        childBoundsChanged(productView.get());
    auto* w = window.getComponent();
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (w == nullptr || display == nullptr || w->isFullScreen() || display->userArea.contains(w->getBounds()))
        return;
    w->setTopLeftPosition(w->getBounds().constrainedWithin(display->userArea).getPosition());
}

void ZOLTFrameGUI::attachKeyMappings(juce::DocumentWindow* newWindow)
{
    if (newWindow == window.getComponent())
        return;
    auto* f = frame.get();
    if (auto* old = window.getComponent(); old != nullptr && f != nullptr)
        old->removeKeyListener(f->getKeyMappings());
    window = newWindow;
    if (newWindow != nullptr && f != nullptr)
        newWindow->addKeyListener(f->getKeyMappings());
}

void ZOLTFrameGUI::paint(juce::Graphics& g)
{
    g.fillAll(PimseyLook::getInstance()->darkColour);
}

void ZOLTFrameGUI::paintOverChildren(juce::Graphics& g)
{
    if (auto* f = frame.get(); f != nullptr && f->power.getValue() == 0.0)
        g.fillAll(PimseyLook::getInstance()->shadeColour);
}
