#include "SkinLoader.h"

Skin::Loader::Loader(Skin* owner) : juce::Thread("skinloader"), skin(owner) {}

Skin::Loader::~Loader()
{
    stop();
}

void Skin::Loader::start()
{
    // The old run has ended (startThread does nothing while a thread lives), so the views see 0 at once.
    stop();
    progress = 0.0;
    startThread(juce::Thread::Priority::normal);
}

void Skin::Loader::stop()
{
    signalThreadShouldExit();
    // JUCE's stopThread kills a thread that outlives its timeout; this one finishes its picture instead.
    waitForThreadToExit(-1);
}

void Skin::Loader::setProgress(double newProgress)
{
    progress = newProgress;
    if (hook != nullptr)
        hook->progressChanged(newProgress);
    sendChangeMessage();
}

bool Skin::Loader::keepRunning()
{
    if (! threadShouldExit())
        return true;
    if (hook != nullptr)
        hook->runEnded(false);
    return false;
}

void Skin::Loader::run()
{
    // The owner stops this thread before it changes its comps or goes, so the skin and its comps live for
    // the whole run.
    auto* s = skin.get();
    if (s == nullptr)
        return;
    progress = 0.0;
    const int n = s->getNumComps();
    if (! keepRunning())
        return;

    if (hook != nullptr)
        hook->aboutToLoadPicture(0);
    s->getBackgroundImage();
    const double step = 1.0 / (n + 1);
    setProgress(step);

    int picture = 1;
    for (int i = n; --i >= 0; ++picture)
    {
        if (! keepRunning())
            return;
        if (hook != nullptr)
            hook->aboutToLoadPicture(picture);
        if (auto* comp = s->getComp(i))
            comp->getImage();
        setProgress(progress.load() + step);
    }

    setProgress(1.0);
    if (hook != nullptr)
        hook->runEnded(true);
}
