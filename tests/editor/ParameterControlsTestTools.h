#pragma once

#include <JuceHeader.h>

#include <memory>

#include "AudioDragAndDropContainer.h"
#include "CompPopup.h"
#include "HistorySource.h"
#include "LockSource.h"
#include "MultiFXChainElement.h"
#include "MultiFxProduct.h"
#include "Parameter.h"
#include "ParameterGroup.h"
#include "PimseyLook.h"
#include "ZOLTFrame.h"
#include "ZOLTHistory.h"
#include "support/TemporaryDataFolders.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// A real processor made as the shell makes it, with its channel strip.
struct RealStrip
{
    RealStrip()
    {
        processor.reset(createPluginFilter());
        frame = dynamic_cast<ZOLTFrame*>(processor.get());
        auto* product = frame != nullptr ? dynamic_cast<MultiFxProduct*>(frame->getProduct()) : nullptr;
        element = product != nullptr ? product->getElement() : nullptr;
        if (frame != nullptr)
            frame->getHistory()->clear();
    }
    ~RealStrip()
    {
        // No pop-up content may outlive the parameters it shows.
        CompPopup::dismiss();
        processor.reset();
    }

    // The strip's parameter of that name.
    Parameter& parameter(const juce::String& name) const
    {
        if (name == "dry")
            return element->getDryParameter();
        if (name == "wet")
            return element->getWetParameter();
        for (auto* p : element->getParameters())
            if (p->getName() == name)
                return *p;
        throw std::runtime_error(("no parameter " + name).toStdString());
    }
    ZOLTHistory& history() const { return *frame->getHistory(); }

    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor;
    ZOLTFrame* frame = nullptr;
    MultiFXChainElement* element = nullptr;
};

// The editor's part for the controls below it: the frame's lock and history, readouts shown (so sliders
// open pop-ups), and the window's drag container.
class StripHost : public juce::Component,
                  public AudioDragAndDropContainer,
                  public HistorySource,
                  public LockSource,
                  public ParameterGroup
{
public:
    explicit StripHost(ZOLTFrame& f) : frame(f) { setSize(520, 200); }
    ~StripHost() override { deleteAllChildren(); }

    ZOLTHistory* getHistory() override { return frame.getHistory(); }
    juce::CriticalSection& getLock() override { return frame.getLock(); }
    bool areReadoutsShown() override { return true; }
    void paint(juce::Graphics& g) override { g.fillAll(PimseyLook::getInstance()->darkColour); }

    // Adds an owned child at the bounds and answers it.
    template <typename C>
    C& place(std::unique_ptr<C> child, juce::Rectangle<int> bounds)
    {
        auto& c = *child;
        addAndMakeVisible(child.release());
        c.setBounds(bounds);
        return c;
    }

    ZOLTFrame& frame;
};
