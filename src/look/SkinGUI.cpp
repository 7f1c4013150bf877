#include "SkinGUI.h"

#include "Skin.h"
#include "SkinComp.h"
#include "SkinCompControll.h"
#include "SkinCompGUI.h"
#include "SkinLoader.h"

#include <unordered_set>

SkinGUI::SkinGUI(Skin* s, double scale)
    : SkinViewComp(s),
      chooser("skin file", s != nullptr ? s->getSkinFile() : juce::File(), false, false, false, "*.xml", {},
              "choose skin"),
      border(this, this)
{
    chooser.setBounds(0, 0, getWidth(), 20);
    chooser.addListener(this);
    addAndMakeVisible(chooser);
    addChildComponent(border);
    border.setAlpha(0.0f);
    setOpaque(false);
    border.addMouseListener(this, true);

    updateConstraints();
    if (s != nullptr)
    {
        if (scale != -1.0)
            s->setScale(scale, true);
        else if (s->getScale() < 0.0)
            s->fitToScreen();
    }

    // As for a change of the comp list: the views, and the skin's size when its pictures are there.
    if (s != nullptr)
        changeListenerCallback(&s->getComps());
    listenToSkin(true);
}

SkinGUI::~SkinGUI()
{
    listenToSkin(false);
    chooser.removeListener(this);
    deleteViews();
}

void SkinGUI::deleteViews()
{
    if (views.isEmpty() && controls.isEmpty())
        return;
    // A child that goes on its own is searched for among all the panel's children: with thousands of comps
    // that is quadratic. They are taken off by their places instead, from the last, before they go; the
    // panel's other children (the chooser, the border, what the editor lays over the view) stay.
    std::unordered_set<juce::Component*> own(views.begin(), views.end());
    own.insert(controls.begin(), controls.end());
    for (int i = getNumChildComponents(); --i >= 0;)
        if (own.count(getChildComponent(i)) > 0)
            removeChildComponent(i);
    controls.clear();
    views.clear();
}

void SkinGUI::listenToSkin(bool shouldListen)
{
    auto* s = getSkin();
    if (s == nullptr)
        return;
    juce::ChangeBroadcaster* sources[] = { s, &s->getComps(), &s->getBaseBounds(), &s->getLoader() };
    for (auto* source : sources)
    {
        if (shouldListen)
            source->addChangeListener(this);
        else
            source->removeChangeListener(this);
    }
}

void SkinGUI::updateConstraints()
{
    auto* s = getSkin();
    const int w = s != nullptr ? s->getWidth() : 0, h = s != nullptr ? s->getHeight() : 0;
    // A skin without a size gives no ratio: the panel then takes any size.
    if (w <= 0 || h <= 0)
    {
        setFixedAspectRatio(0.0);
        setSizeLimits(0, 0, 0x3fffffff, 0x3fffffff);
        return;
    }
    setFixedAspectRatio((double) w / h);
    setSizeLimits(w / 10, h / 10, w * 10, h * 10);
}

void SkinGUI::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* s = getSkin();
    if (s == nullptr)
        return;

    removeStaleViews();
    if (source == &s->getComps() && s->getNumComps() > 0)
    {
        chooser.setVisible(false);
        rebuildViews();
    }
    if (source == &s->getBaseBounds())
        updateConstraints();

    if (getProgress() >= 1.0)
    {
        adoptSkinSize();
        s->notifyComps(true);
    }
    repaint();
}

void SkinGUI::removeStaleViews()
{
    // Views of comps that are gone draw nothing, but their controls would still work the parameters.
    const auto isStale = [](auto* v) { return v->getComp() == nullptr; };
    if (std::all_of(views.begin(), views.end(), isStale) && std::all_of(controls.begin(), controls.end(), isStale))
    {
        deleteViews();
        return;
    }
    for (int i = views.size(); --i >= 0;)
        if (views.getUnchecked(i)->getComp() == nullptr)
            views.remove(i);
    for (int i = controls.size(); --i >= 0;)
        if (controls.getUnchecked(i)->getComp() == nullptr)
            controls.remove(i);
}

void SkinGUI::rebuildViews()
{
    deleteViews();
    auto* s = getSkin();
    for (int i = s->getNumComps(); --i >= 0;)
        if (auto* comp = s->getComp(i))
        {
            auto* view = views.add(createCompGUI(comp));
            auto* control = controls.add(new SkinCompControll(comp, this));
            addAndMakeVisible(view);
            addAndMakeVisible(control);
        }
    border.toFront(false);
}

SkinCompGUI* SkinGUI::createCompGUI(SkinComp* comp)
{
    return new SkinCompGUI(comp, this);
}

void SkinGUI::adoptSkinSize()
{
    auto* s = getSkin();
    if (s == nullptr || adoptingSize)
        return;
    const juce::ScopedValueSetter<bool> guard(adoptingSize, true);
    // A panel without an area (a new one) equals the cleared rectangle, yet has still to take the size.
    const bool differs = getLocalBounds() != s->viewBounds || getLocalBounds().isEmpty();
    if (differs && s->getWidth() > 0 && s->getHeight() > 0)
    {
        const auto scale = getShownScale();
        setSize(panelWidth(scale * s->getWidth()), panelHeight(scale * s->getHeight()));
    }
    s->viewBounds = getLocalBounds();
    repaint();
}

void SkinGUI::filenameComponentChanged(juce::FilenameComponent* changed)
{
    if (auto* s = getSkin())
        s->loadFromFile(changed->getCurrentFile());
}

bool SkinGUI::areReadoutsShown()
{
    auto* s = getSkin();
    return s != nullptr && s->areReadoutsShown();
}

double SkinGUI::getShownScale() const
{
    auto* s = getSkin();
    return s != nullptr && s->getScale() > 0.0 ? s->getScale() : 1.0;
}

juce::Point<int> SkinGUI::offsetOf(const SkinGUI* panel)
{
    auto* s = panel != nullptr ? panel->getSkin() : nullptr;
    return s != nullptr ? -s->getBaseBounds().getBounds().getPosition() : juce::Point<int>();
}

double SkinGUI::getProgress() const
{
    auto* s = getSkin();
    return s != nullptr ? s->getLoader().getProgress() : 0.0;
}

void SkinGUI::resized()
{
    auto* s = getSkin();
    if (s == nullptr)
        return;
    s->notifyComps(true);
    border.toFront(false);
    border.setBounds(getLocalBounds());
    chooser.setBounds(0, 0, getWidth(), 20);
    // While the panel takes the skin's size, the size follows the scale; and a panel without an area (not
    // yet laid out) says nothing about the scale.
    if (! adoptingSize && ! getLocalBounds().isEmpty())
        s->setScale(s->getScaleToFit(getLocalBounds()), true);
}

void SkinGUI::paint(juce::Graphics& g)
{
    auto* s = getSkin();
    if (s == nullptr || getProgress() != 1.0)
        return;
    const auto& background = s->getBackgroundImage();
    if (background.isValid())
        g.drawImage(background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());
}

void SkinGUI::paintOverChildren(juce::Graphics& g)
{
    const auto progress = getProgress();
    if (getSkin() == nullptr || progress >= 1.0)
        return;
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colours::white);
    g.drawFittedText("loading " + juce::String(progress * 100.0) + "%", getLocalBounds(), juce::Justification::centred, 2);
    g.setColour(juce::Colours::white.withAlpha(0.5f));
    g.fillRect(0, 0, getWidth(), (int) (progress * getHeight()));
}
