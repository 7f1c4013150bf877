#pragma once

#include <JuceHeader.h>

#include "BoundsDriver.h"
#include "ListItem.h"
#include "SimpleNamableObject.h"
#include "SkinMemoryBudget.h"

class Skin;

// One comp of a skin: an image strip of frames stacked from the top, drawn at its graphic area of the
// background and driven by a value between 0 and 1. Its name is its id.
class SkinComp : public juce::ComponentBoundsConstrainer,
                 public ListItem,
                 public SimpleNamableObject,
                 public juce::ChangeListener
{
public:
    explicit SkinComp(Skin* owner);
    ~SkinComp() override;

    void checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                     const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                     bool isStretchingBottom, bool isStretchingRight) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The comp's control, owned by the caller: a knob for the plain comp.
    virtual juce::Component* createControl();
    // Whether a control made earlier by createControl is still the one the comp would make now (a comp
    // bound to another parameter since would not); the plain comp's knob always is.
    virtual bool isControlCurrent(juce::Component* /*control*/) { return true; }
    virtual double getDefaultValue() { return 0.0; }
    virtual std::pair<int, int> getFrameRange() { return { start, end }; }
    // Stores the value and sends an asynchronous change message.
    virtual void setValue(double newValue);
    virtual double getValue() { return value; }
    virtual int getFrameSpan() { return end - start; }

    void loadFromXml(const juce::XmlElement& element);
    // The strip, loaded on first use; empty when missing or refused.
    juce::Image& getImage();
    // "<id>.jpg" in the skin file's folder; none when the id reaches outside it or the skin is gone.
    juce::File getImageFile();
    double getFramePosition();
    // The strip frame to draw for the current value: for a two-state switch 1 when the value is above its
    // first frame, else the frame position truncated; always one of the frames the loaded strip holds.
    int getFrameIndex();
    // Where frame f lies in the strip (graphic-area sized, stacked from the top).
    juce::Rectangle<int> getFrameSourceArea(int frame);
    // The number of whole frames the loaded strip holds (0 without a picture).
    int getNumFramesInImage();

    int getSensitivity();
    int getType() const { return type; }
    int getClip() const { return clip; }
    int getParameterIndex() const { return parameterIndex; }
    const juce::String& getTitle() const { return title; }
    // A bound parameter's title replaces the file's.
    void setTitle(const juce::String& newTitle) { title = newTitle; }
    const juce::String& getHelp() const { return help; }
    Skin* getSkin();

    // The comp's mask at that size: opaque where the comp shows. Empty for a size of 0 or less, or larger
    // than the largest picture.
    juce::Image createOverlay(juce::Rectangle<int> size);
    // Only the given part of the mask at that size (in the same coordinates), as an image of the part's size:
    // a view far larger than its panel needs no more than what can be seen. Empty when the part is empty or
    // larger than the largest picture.
    juce::Image createOverlay(juce::Rectangle<int> size, juce::Rectangle<int> part);

    BoundsDriver graphicArea, controlArea;
    juce::Value interpolation { juce::var(false) };
    juce::Value useControlArea { juce::var(false) };
    juce::Value sensitivity { juce::var(100.0) };
    juce::Value gradient { juce::var(0.0) };

private:
    juce::String help, title;
    juce::Image image;
    SkinMemoryBudget::Grant imageGrant;
    bool imageLoaded = false;
    juce::WeakReference<Skin> skin;
    int start = 0, end = 0;
    int parameterIndex = 0;
    double value = 0.0;
    int type = 0, clip = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE(SkinComp)
};
