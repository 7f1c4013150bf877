#pragma once

#include <JuceHeader.h>

#include <atomic>

#include "Skin.h"

// The thread that decodes a skin's pictures after each load, background first, then the comps from the last
// to the first, reporting its progress (0 ... 1) with change messages. It is never killed: stopping asks it
// to end and waits until its run has ended, which takes at most the decoding of one bounded picture.
class Skin::Loader : public juce::Thread, public juce::ChangeBroadcaster
{
public:
    // Lets tests watch the thread and hold it at a picture; called on the loader thread.
    class Hook
    {
    public:
        virtual ~Hook() = default;
        // Before picture i is loaded: 0 the background, then one per comp in loading order.
        virtual void aboutToLoadPicture(int /*picture*/) {}
        // After each change of the progress.
        virtual void progressChanged(double /*progress*/) {}
        // When the run ends, completed or asked to exit.
        virtual void runEnded(bool /*completed*/) {}
    };

    explicit Loader(Skin* owner);
    ~Loader() override;

    double getProgress() const { return progress.load(); }

    // Sets the progress to 0 and starts a run; the previous one must have ended (see stop).
    void start();
    // Asks the run to end and waits until it has; nothing when none runs.
    void stop();

    // Only while no run is going (before start).
    void setHook(Hook* newHook) { hook = newHook; }

    void run() override;

private:
    void setProgress(double newProgress);
    // Whether to go on; tells the hook when the run ends here.
    bool keepRunning();

    juce::WeakReference<Skin> skin;
    std::atomic<double> progress { 0.0 };
    Hook* hook = nullptr;
};
