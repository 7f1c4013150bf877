#include "ShellWindow.h"

#include "ShellAudioSettings.h"

namespace
{
// Where JUCE's window puts its options button in the title bar.
constexpr int optionsRight = 8 + 60, gap = 8;
}

ShellWindow::ShellWindow(const juce::String& title, juce::Colour background, juce::PropertySet* settings)
    : juce::StandaloneFilterWindow(title, background, settings, false)
{
    // Added to the window itself, beside the content, so it stays when the content is replaced.
    // The call is qualified because JUCE's ResizableWindow guards against children being added to
    // it directly by mistake.
    juce::Component::addChildComponent(notice);
    settingsButton.onClick = [this] { showAudioSettings(); };
    replaceNoticeButton();
    watch = std::make_unique<AudioDeviceWatch>(getDeviceManager());
    watch->onLostChanged = [this] {
        notice.setVisible(watch->isDeviceLost());
        layOutNotice();
    };
}

ShellWindow::~ShellWindow()
{
    // The watch's callback uses this window and its notice, so the watch has to go before either
    // of them.
    watch.reset();
    // JUCE's button belongs to the content and can outlive this destructor; left registered, it
    // would call a listener that is already destroyed.
    if (auto* old = shellNoticeButton.getComponent())
        old->removeComponentListener(this);
}

juce::PopupMenu ShellWindow::createOptionsMenu()
{
    juce::PopupMenu m;
    m.addItem(audioSettingsItem, TRANS("Audio/MIDI Settings..."));
    m.addSeparator();
    m.addItem(saveStateItem, TRANS("Save current state..."));
    m.addItem(loadStateItem, TRANS("Load a saved state..."));
    m.addSeparator();
    m.addItem(resetItem, TRANS("Reset to default state"));
    return m;
}

void ShellWindow::buttonClicked(juce::Button*)
{
    // The choice may arrive after the window is gone, in which case the SafePointer is null. A
    // result of 0 means the menu was dismissed without a choice.
    juce::Component::SafePointer<ShellWindow> self(this);
    createOptionsMenu().showMenuAsync(juce::PopupMenu::Options(), [self](int result) {
        if (self != nullptr && result != 0)
            self->applyOptionsMenuResult(result);
    });
}

void ShellWindow::applyOptionsMenuResult(int result)
{
    switch (result)
    {
        case audioSettingsItem:
            showAudioSettings();
            break;
        case resetItem:
            resetToDefaultState();
            // The reset made a new content, with a new notice.
            replaceNoticeButton();
            break;
        default:
            // Save (2) and load (3) reach JUCE's handler as plain numbers, so the MenuItem values
            // must stay in step with the ones it uses.
            handleMenuResult(result);
            break;
    }
}

// Counts the default layouts, not the current ones, so a bus that is switched off still adds its
// channels: a stereo main and a stereo side-chain input give 4. Without a processor the result is
// 0.
int ShellWindow::countProcessorChannels(bool inputs) const
{
    int channels = 0;
    if (auto* processor = getAudioProcessor())
        for (int i = 0; i < processor->getBusCount(inputs); ++i)
            channels += processor->getBus(inputs, i)->getDefaultLayout().size();
    return channels;
}

// Lets go of the previous button first, so a call that finds no content or no matching button
// leaves neither a listener nor a visible settings button behind.
void ShellWindow::replaceNoticeButton()
{
    if (auto* old = shellNoticeButton.getComponent())
        old->removeComponentListener(this);
    shellNoticeButton = nullptr;
    settingsButton.setVisible(false);
    auto* content = getContentComponent();
    if (content == nullptr)
        return;
    for (auto* area : content->getChildren())
    {
        // The plug-in's editor is passed over, so a button of its own with the same text is not
        // taken for JUCE's.
        if (dynamic_cast<juce::AudioProcessorEditor*>(area) != nullptr)
            continue;
        // The match is by button text. The window's own button carries the same text and may
        // already sit in this area, hence its exclusion.
        for (auto* child : area->getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*>(child);
                button != nullptr && button != &settingsButton && button->getButtonText() == "Settings...")
            {
                button->setVisible(false);
                button->addComponentListener(this);
                shellNoticeButton = button;
                area->addAndMakeVisible(settingsButton);
                // The listener only hears of later moves, so the present bounds are copied here.
                settingsButton.setBounds(button->getBounds());
                return;
            }
    }
}

void ShellWindow::componentMovedOrResized(juce::Component& c, bool, bool)
{
    if (&c == shellNoticeButton.getComponent())
        settingsButton.setBounds(c.getBounds());
}

void ShellWindow::componentBeingDeleted(juce::Component& c)
{
    if (&c == shellNoticeButton.getComponent())
    {
        c.removeComponentListener(this);
        shellNoticeButton = nullptr;
        // The notice goes with JUCE's button; ours is only lent to it.
        if (auto* parent = settingsButton.getParentComponent())
            parent->removeChildComponent(&settingsButton);
    }
}

void ShellWindow::resized()
{
    juce::StandaloneFilterWindow::resized();
    // The notice is not part of the content, so the base class does not place it.
    layOutNotice();
}

void ShellWindow::layOutNotice()
{
    const int titleHeight = getTitleBarHeight();
    // A bar 26 high gives a notice 18 high, with 4 free above and below.
    const int height = juce::jmax(0, titleHeight - 8);
    // Left of the title, which is drawn in the middle of the bar (its width here generously in bold).
    const int titleWidth = juce::Font((float) titleHeight * 0.65f, juce::Font::bold).getStringWidth(getName());
    // From the notice's left edge at 76 to a gap before the title: a window 500 wide with a title
    // of 100 leaves 250 - 50 - 8 - 76 = 116. In a narrow window this goes negative, and the limit
    // below turns it into a width of 0.
    const int room = getWidth() / 2 - titleWidth / 2 - gap - (optionsRight + gap);
    notice.setBounds(optionsRight + gap, 4, juce::jlimit(0, notice.getWidthForHeight(height), room), height);
}

void ShellWindow::showAudioSettings()
{
    auto* holder = pluginHolder.get();
    auto content = std::make_unique<ShellAudioSettings>(
        getDeviceManager(), countProcessorChannels(true), countProcessorChannels(false),
        holder->getProcessorHasPotentialFeedbackLoop() ? &holder->getMuteInputValue() : nullptr);
    // The height is provisional. Whatever height the selector picks during this first layout is
    // ignored under the laying guard, so the fit is asked for explicitly afterwards.
    content->setSize(500, 550);
    content->fitToSelector();

    juce::DialogWindow::LaunchOptions o;
    // Ownership passes to the launch options here; the local pointer is null from now on, so the
    // colour below is read through o.content.
    o.content.setOwned(content.release());
    o.dialogTitle = TRANS("Audio/MIDI Settings");
    o.dialogBackgroundColour = o.content->getLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId);
    o.escapeKeyTriggersCloseButton = true;
    o.useNativeTitleBar = true;
    o.resizable = false;
    o.launchAsync();
}
