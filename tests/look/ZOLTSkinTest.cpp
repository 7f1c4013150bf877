#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "SimpleParameter.h"
#include "SkinCompControll.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "ZOLTSkin.h"
#include "ZOLTSkinComp.h"
#include "ZOLTSkinCompParameterSlider.h"
#include "look/SkinTestTools.h"
#include "support/ChangeCounter.h"

#include <thread>

using namespace skintest;

namespace
{
// A parameter that tells how many listeners it has.
class CountedParameter : public SimpleParameter
{
public:
    using SimpleParameter::SimpleParameter;
    int getNumListeners() const { return listeners.size(); }
};

// The product's skin read from a file of its own.
struct ProductSkin
{
    bool load(const juce::String& compsXml)
    {
        const auto file = writeSkinFile(folder, "<skin bounds=\"0 0 100 50\"><comps>" + compsXml + "</comps></skin>");
        const bool loaded = skin.loadFromFile(file);
        finishLoading(skin);
        return loaded;
    }

    ZOLTSkinComp* comp(int index) { return dynamic_cast<ZOLTSkinComp*>(skin.getComp(index)); }

    TemporaryFolder folders;
    juce::File folder { folders.makeFolder("product") };
    ZOLTSkin skin;
};

const juce::String twoComps = "<comp id=\"drive\" type=\"1\" title=\"Drive\" help=\"how hard\" graphicarea=\"0 0 20 20\"/>"
                              "<comp id=\"tone\" type=\"0\" graphicarea=\"20 0 20 20\"/>";
} // namespace

TEST(ZOLTSkin, EveryCompOfTheProductsSkinIsABindableComp)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    ASSERT_NE(s.comp(0), nullptr);
    ASSERT_NE(s.comp(1), nullptr);
    EXPECT_FALSE(s.skin.areReadoutsShown());
}

TEST(ZOLTSkin, BindingExchangesDescriptionLabelAndTitle)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps + "<comp id=\"mix\" title=\"\" help=\"\"/>"));
    CountedParameter drive("drive", 0.0, 10.0, 2.0), tone("tone", 0.0, 1.0, 0.0), mix("mix", 0.0, 1.0, 1.0),
        unused("unused", 0.0, 1.0, 0.0);
    tone.setLabel("Tone colour");
    mix.setDescription("an old description");
    s.skin.bindParameters({ &drive, &tone, &mix, &unused });

    // A comp with a title names its parameter, and takes the parameter's title (now that title) back.
    EXPECT_EQ(drive.getLabel(), "Drive");
    EXPECT_EQ(drive.getDescription(), "how hard");
    EXPECT_EQ(s.comp(0)->getTitle(), "Drive");
    // A comp without a title takes the parameter's; one without help clears the description.
    EXPECT_EQ(s.comp(1)->getTitle(), "Tone colour");
    EXPECT_EQ(tone.getLabel(), "Tone colour");
    EXPECT_EQ(s.comp(2)->getTitle(), "mix");
    EXPECT_EQ(mix.getDescription(), "");
    EXPECT_EQ(s.comp(0)->getParameter(), &drive);
    EXPECT_EQ(unused.getNumListeners(), 0);
}

TEST(ZOLTSkin, TheLastCompOfAnIdIsBoundAndTheEarlierIsDisplayOnly)
{
    ProductSkin s;
    ASSERT_TRUE(s.load("<comp id=\"drive\" type=\"1\"/><comp id=\"drive\" type=\"1\"/><comp id=\"other\" type=\"1\"/>"));
    CountedParameter drive("drive", 0.0, 1.0, 0.0);
    s.skin.bindParameters({ &drive });
    EXPECT_EQ(s.comp(0)->getParameter(), nullptr);
    EXPECT_EQ(s.comp(1)->getParameter(), &drive);
    EXPECT_EQ(drive.getNumListeners(), 1);

    // Unbound comps show their own value and have no control.
    EXPECT_EQ(s.comp(0)->createControl(), nullptr);
    EXPECT_EQ(s.comp(2)->getValue(), 0.0);
    s.comp(2)->setValue(0.25);
    EXPECT_EQ(s.comp(2)->getValue(), 0.25);
    EXPECT_EQ(s.comp(2)->getDefaultValue(), 0.25);
}

TEST(ZOLTSkin, ABoundCompShowsAndSetsItsParameter)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    CountedParameter drive("drive", 0.0, 10.0, 2.0);
    s.skin.bindParameters({ &drive });
    auto* comp = s.comp(0);
    ChangeCounter changes(*comp);
    changes.reset();

    // The parameter changed from elsewhere: the comp follows and tells its view.
    drive.setValue(nullptr, {}, true, 5.0);
    EXPECT_DOUBLE_EQ(comp->getValue(), 0.5);
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_DOUBLE_EQ(comp->getDefaultValue(), 0.2);

    // Set through the comp, the parameter changes, without undo.
    comp->setValue(0.8);
    EXPECT_DOUBLE_EQ(drive.getValue(), 8.0);
    EXPECT_DOUBLE_EQ(comp->getFramePosition(), 0.8 * comp->getFrameSpan());

    std::unique_ptr<juce::Component> control(comp->createControl());
    auto* slider = dynamic_cast<ZOLTSkinCompParameterSlider*>(control.get());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getParameter(), &drive);
    EXPECT_EQ(slider->getAlpha(), 0.0f);
    EXPECT_TRUE(slider->isVisible());
    EXPECT_TRUE(comp->isControlCurrent(slider));
    EXPECT_FALSE(comp->isControlCurrent(nullptr));
}

TEST(ZOLTSkin, ADisplayOnlyCompFollowsItsParameterButItsControlIsHidden)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    CountedParameter tone("tone", 0.0, 1.0, 0.0);
    s.skin.bindParameters({ &tone });
    tone.setValue(nullptr, {}, true, 0.3);
    EXPECT_DOUBLE_EQ(s.comp(1)->getValue(), 0.3);
    std::unique_ptr<juce::Component> control(s.comp(1)->createControl());
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isVisible());
}

TEST(ZOLTSkin, ReplacedCompsStopListeningToTheirParameters)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    CountedParameter drive("drive", 0.0, 10.0, 2.0);
    s.skin.bindParameters({ &drive });
    ASSERT_EQ(drive.getNumListeners(), 1);

    ASSERT_TRUE(s.load("<comp id=\"drive\" type=\"1\"/>"));
    EXPECT_EQ(drive.getNumListeners(), 0);
    drive.setValue(nullptr, {}, true, 3.0);
    s.skin.bindParameters({ &drive });
    EXPECT_EQ(drive.getNumListeners(), 1);

    // Bound again (the same parameter, or another one): still one listener each.
    s.skin.bindParameters({ &drive });
    EXPECT_EQ(drive.getNumListeners(), 1);
    CountedParameter other("drive", 0.0, 1.0, 0.0);
    s.skin.bindParameters({ &other });
    EXPECT_EQ(drive.getNumListeners(), 0);
    EXPECT_EQ(other.getNumListeners(), 1);
}

TEST(ZOLTSkin, AParameterThatGoesLeavesItsCompUnbound)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    auto drive = std::make_unique<CountedParameter>("drive", 0.0, 10.0, 2.0);
    s.skin.bindParameters({ drive.get() });
    s.comp(0)->SkinComp::setValue(0.4);
    drive.reset();

    EXPECT_EQ(s.comp(0)->getParameter(), nullptr);
    EXPECT_DOUBLE_EQ(s.comp(0)->getValue(), 0.4);
    EXPECT_DOUBLE_EQ(s.comp(0)->getDefaultValue(), 0.4);
    EXPECT_EQ(s.comp(0)->createControl(), nullptr);
    // The comp goes later without touching the parameter that went.
    ASSERT_TRUE(s.load(""));
}

TEST(ZOLTSkin, ControlHostsRenewControlsMadeBeforeTheBinding)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    // The panel is built before the comps are bound: their hosts have no control yet.
    SkinGUI panel(&s.skin, 1.0);
    s.skin.getComps().dispatchPendingMessages();
    ASSERT_EQ(panel.getNumCompViews(), 2);
    auto* driveHost = panel.getCompControl(1);
    ASSERT_EQ(driveHost->getComp(), s.comp(0));
    EXPECT_EQ(driveHost->getControl(), nullptr);

    CountedParameter drive("drive", 0.0, 10.0, 2.0);
    s.skin.bindParameters({ &drive });
    s.comp(0)->dispatchPendingMessages();
    auto* slider = dynamic_cast<ZOLTSkinCompParameterSlider*>(driveHost->getControl());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getParameter(), &drive);
    EXPECT_EQ(slider->getBounds(), driveHost->getLocalBounds());
}

// On the message thread a parameter's change reaches the comp's views at once; from another thread (a host's
// automation) it goes through the message queue, so the views still change on the message thread only.
TEST(ZOLTSkin, ACompTellsItsViewsAtOnceOnTheMessageThreadAndThroughTheQueueFromElsewhere)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    CountedParameter tone("tone", 0.0, 1.0, 0.0);
    s.skin.bindParameters({ &tone });
    struct Calls : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } calls;
    auto* comp = s.comp(1);
    comp->dispatchPendingMessages();
    comp->addChangeListener(&calls);

    tone.setValue(nullptr, {}, true, 0.3);
    EXPECT_EQ(calls.count, 1);
    std::thread([&] { tone.setValue(nullptr, {}, true, 0.6); }).join();
    EXPECT_EQ(calls.count, 1);
    comp->dispatchPendingMessages();
    EXPECT_EQ(calls.count, 2);
    comp->removeChangeListener(&calls);
}

// The hidden control of a display-only comp does not follow its parameter while hidden; shown, it takes the
// parameter's text at once.
TEST(ZOLTSkin, AHiddenControlCatchesUpWithItsParameterWhenShown)
{
    ProductSkin s;
    ASSERT_TRUE(s.load(twoComps));
    CountedParameter tone("tone", 0.0, 1.0, 0.0);
    s.skin.bindParameters({ &tone });
    std::unique_ptr<juce::Component> control(s.comp(1)->createControl());
    auto* slider = dynamic_cast<ZOLTSkinCompParameterSlider*>(control.get());
    ASSERT_NE(slider, nullptr);
    ChangeCounter changes(tone);
    changes.reset();
    const auto before = slider->getText();
    tone.setValue(nullptr, {}, true, 0.7);
    changes.deliver();
    EXPECT_EQ(slider->getText(), before);
    slider->setVisible(true);
    EXPECT_EQ(slider->getText(), tone.getText());
}
