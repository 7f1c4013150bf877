/*
 * Holds a component in a real desktop window for tests. The constructor puts the component into
 * `content`, hands `content` to the window and waits for the window to appear; later calls swap
 * the component or fetch the focus. The window system answers asynchronously, so these waits go
 * through pumpUntil, which must run on the message thread.
 */
#include "TestWindow.h"

TestWindow::TestWindow(juce::Component& c, juce::Point<int> position)
    : window("test window", juce::Colours::black, juce::DocumentWindow::closeButton, false)
{
    window.setUsingNativeTitleBar(false);
    setComponent(&c);
    window.setContentNonOwned(&content, true);
    window.setTopLeftPosition(position);
    window.addToDesktop();
    window.setVisible(true);
    pumpUntil([this] { return isShowing(); });
}

TestWindow::~TestWindow()
{
    // The window lets go of `content` first, because members are destroyed in reverse order and
    // `content` goes before `window`.
    window.clearContentComponent();
    if (component != nullptr)
        content.removeChildComponent(component);
}

void TestWindow::setComponent(juce::Component* newComponent)
{
    if (component != nullptr)
        content.removeChildComponent(component);
    component = newComponent;
    if (component == nullptr)
        return;
    content.setSize(component->getWidth(), component->getHeight());
    content.addAndMakeVisible(component);
    component->setTopLeftPosition(0, 0);
    // Not yet true when the constructor calls this; there setContentNonOwned sizes the window
    // instead.
    if (window.getContentComponent() == &content)
        window.setContentComponentSize(content.getWidth(), content.getHeight());
}

bool TestWindow::isShowing() const
{
    return window.isShowing() && window.getPeer() != nullptr;
}

bool TestWindow::takeFocus()
{
    window.toFront(true);
    return pumpUntil([this] {
        // Asks again on each slice until the focus arrives, as a window manager may delay or
        // refuse a single request.
        auto* peer = getPeer();
        if (peer != nullptr && ! peer->isFocused())
            peer->grabFocus();
        return peer != nullptr && peer->isFocused();
    });
}

bool TestWindow::pumpUntil(const std::function<bool()>& condition, int maxMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + maxMilliseconds;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() >= deadline)
            return condition();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }
    return true;
}
