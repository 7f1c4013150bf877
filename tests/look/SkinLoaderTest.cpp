#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Skin.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"
#include "support/ChangeCounter.h"

using namespace skintest;

namespace
{
// Records what the loader reports and holds it, when asked, before a picture until the test releases it.
class HoldingHook : public Skin::Loader::Hook
{
public:
    // Hold before picture `picture` of run `run` (runs counted from 0).
    void holdAt(int run, int picture)
    {
        holdRun = run;
        holdPicture = picture;
    }

    void aboutToLoadPicture(int picture) override
    {
        {
            std::lock_guard<std::mutex> l(mutex);
            if (picture == 0)
                ++runs;
            pictures.push_back(picture);
        }
        if (runs - 1 == holdRun && picture == holdPicture)
        {
            held = true;
            reached.signal();
            release.wait(-1);
            held = false;
        }
    }
    void progressChanged(double progress) override
    {
        std::lock_guard<std::mutex> l(mutex);
        values.push_back(progress);
    }
    void runEnded(bool completed) override
    {
        std::lock_guard<std::mutex> l(mutex);
        ends.push_back(completed);
    }

    std::vector<double> getValues()
    {
        std::lock_guard<std::mutex> l(mutex);
        return values;
    }
    std::vector<bool> getEnds()
    {
        std::lock_guard<std::mutex> l(mutex);
        return ends;
    }
    void clearValues()
    {
        std::lock_guard<std::mutex> l(mutex);
        values.clear();
    }

    juce::WaitableEvent reached, release;
    std::atomic<bool> held { false };

private:
    std::mutex mutex;
    std::vector<double> values;
    std::vector<bool> ends;
    std::vector<int> pictures;
    std::atomic<int> runs { 0 };
    std::atomic<int> holdRun { -1 }, holdPicture { -1 };
};

// A skin folder with a background and n comps, each with its strip.
juce::File writeSkinWithComps(const TemporaryFolder& temp, const juce::String& name, int n)
{
    auto folder = temp.makeFolder(name);
    writePicture(folder.getChildFile("background.jpg"), 60, 40);
    juce::XmlElement root("skin");
    root.setAttribute("name", name);
    root.setAttribute("bounds", "0 0 60 40");
    auto* comps = root.createNewChildElement("comps");
    for (int i = 0; i < n; ++i)
    {
        auto* c = comps->createNewChildElement("comp");
        c->setAttribute("id", "c" + juce::String(i));
        c->setAttribute("graphicarea", "0 0 10 10");
        c->setAttribute("end", 3);
        writePicture(folder.getChildFile("c" + juce::String(i) + ".jpg"), 10, 40, i % 2 == 0);
    }
    return writeSkinFile(folder, root.toString());
}

// Progress values of one whole run of a skin with n comps: one step per picture, then exactly 1.
void expectWholeRun(const std::vector<double>& values, int n)
{
    ASSERT_EQ((int) values.size(), n + 2);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]) << "at " << i;
    for (int i = 0; i <= n; ++i)
        EXPECT_NEAR(values[(size_t) i], (i + 1.0) / (n + 1.0), 1e-12) << "at " << i;
    EXPECT_EQ(values.back(), 1.0);
}
} // namespace

TEST(SkinLoader, ProgressRisesOnePictureAtATimeAndEndsAtExactlyOne)
{
    for (const int n : { 0, 1, 3, 4, 9 })
    {
        SCOPED_TRACE(n);
        TemporaryFolder temp;
        const auto file = writeSkinWithComps(temp, "s", n);
        Skin skin;
        HoldingHook hook;
        skin.getLoader().setHook(&hook);
        ChangeCounter messages(skin.getLoader());
        const int heldAt = n / 2 + 1;
        hook.holdAt(0, heldAt);
        ASSERT_TRUE(skin.loadFromFile(file));

        if (heldAt <= n)
        {
            // Held before a comp's picture: the progress so far is one step per picture loaded.
            hook.reached.wait(-1);
            EXPECT_NEAR(skin.getLoader().getProgress(), heldAt / (n + 1.0), 1e-12);
            EXPECT_TRUE(skin.getLoader().isThreadRunning());
            hook.release.signal();
        }
        finishLoading(skin);
        expectWholeRun(hook.getValues(), n);
        EXPECT_EQ(hook.getEnds(), std::vector<bool>({ true }));
        EXPECT_EQ(skin.getLoader().getProgress(), 1.0);
        EXPECT_GE(messages.deliver(), 1);
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(skin.getComp(i)->getImage().isValid());
        EXPECT_TRUE(skin.getBackgroundImage().isValid());
    }
}

TEST(SkinLoader, ANewLoadWhileHeldStopsTheOldRunWithoutKillingItAndStartsAfresh)
{
    TemporaryFolder temp;
    const auto first = writeSkinWithComps(temp, "first", 4);
    const auto second = writeSkinWithComps(temp, "second", 2);
    Skin skin;
    HoldingHook hook;
    skin.getLoader().setHook(&hook);
    hook.holdAt(0, 2);
    ASSERT_TRUE(skin.loadFromFile(first));
    hook.reached.wait(-1);
    const std::vector<double> beforeStop = hook.getValues();

    // The held picture is let go only once the loader has been asked to stop: stopping must wait for it
    // instead of killing the thread.
    std::thread releaser([&] {
        while (! skin.getLoader().threadShouldExit())
            std::this_thread::yield();
        hook.release.signal();
    });
    hook.holdAt(1, 0);
    ASSERT_TRUE(skin.loadFromFile(second));
    releaser.join();

    // The old run ended by itself after finishing its picture; the new one is held at its first picture,
    // with the progress set back to 0 before it began.
    hook.reached.wait(-1);
    EXPECT_EQ(hook.getEnds(), std::vector<bool>({ false }));
    EXPECT_EQ(skin.getLoader().getProgress(), 0.0);
    EXPECT_EQ(skin.getNumComps(), 2);
    EXPECT_EQ(skin.getName(), "second");
    const auto oldRun = hook.getValues();
    ASSERT_EQ(oldRun.size(), beforeStop.size() + 1);
    EXPECT_NEAR(oldRun.back(), 3.0 / 5.0, 1e-12);

    hook.clearValues();
    hook.release.signal();
    finishLoading(skin);
    expectWholeRun(hook.getValues(), 2);
    EXPECT_EQ(hook.getEnds(), std::vector<bool>({ false, true }));
    EXPECT_EQ(skin.getSkinFile(), second);
    EXPECT_TRUE(skin.getComp(1)->getImage().isValid());
}

TEST(SkinLoader, DeletingTheSkinWhileHeldWaitsForThePictureBeingLoaded)
{
    TemporaryFolder temp;
    const auto file = writeSkinWithComps(temp, "s", 3);
    HoldingHook hook;
    auto skin = std::make_unique<Skin>();
    skin->getLoader().setHook(&hook);
    hook.holdAt(0, 1);
    ASSERT_TRUE(skin->loadFromFile(file));
    hook.reached.wait(-1);

    auto* loader = &skin->getLoader();
    std::thread releaser([&] {
        while (! loader->threadShouldExit())
            std::this_thread::yield();
        hook.release.signal();
    });
    skin.reset();
    releaser.join();
    EXPECT_EQ(hook.getEnds(), std::vector<bool>({ false }));
}

TEST(SkinLoader, RepeatedLoadsAndScaleChanges)
{
    TemporaryFolder temp;
    const auto file = writeSkinWithComps(temp, "s", 3);
    Skin skin;
    EXPECT_EQ(skin.getLoader().getProgress(), 0.0);
    HoldingHook hook;
    skin.getLoader().setHook(&hook);
    // Loads in a row, each stopping the run before it, however far that run has come.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(skin.loadFromFile(file));
    finishLoading(skin);
    const auto ends = hook.getEnds();
    ASSERT_EQ(ends.size(), 20u);
    EXPECT_TRUE(ends.back());
    EXPECT_EQ(skin.getLoader().getProgress(), 1.0);

    // A new scale reloads nothing.
    hook.clearValues();
    skin.setScale(2.0, true);
    skin.setScale(1.0, false);
    EXPECT_FALSE(skin.getLoader().isThreadRunning());
    EXPECT_TRUE(hook.getValues().empty());
    EXPECT_EQ(skin.getLoader().getProgress(), 1.0);
}
