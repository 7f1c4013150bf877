#pragma once

#include <JuceHeader.h>

#include "OnOffParameter.h"
#include "ParameterListener.h"
#include "PropertySource.h"
#include "SimpleNamableObject.h"
#include "SimpleParameter.h"
#include "XmlAble.h"

#include <atomic>

// One oversampling setup of an element: ratio x1..x64, polyphase IIR or linear-phase FIR, a minimum
// internal sample rate that can raise the ratio, and the option to follow a master oversampler.
// From these and the device rate it derives the factor, the number of half-band stages and the
// latency, and tells its listeners the oversampled rate whenever one of them changes.
class MultiOverSampler : public XmlAble,
                         public PropertySource,
                         public ParameterListener,
                         public SimpleNamableObject
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void overSamplingChanged(double overSampledRate) = 0;
        virtual void latencyChanged() {}
    };

    class Renderer;

    static constexpr int polyphase = 0;
    static constexpr int linearPhase = 1;
    // The minimum-rate rule never raises the factor beyond this, whatever the device reports.
    static constexpr int maximumFactor = 256;

    struct Derived
    {
        int numStages;
        int factor;
    };

    // The factor and stage count of a ratio (a power of two) raised, when the device rate is below
    // minRate, to reach it: linear phase by exactly minRate / rate + 1 (truncated), polyphase to the next
    // power of two, which its half-band cascade can realise.
    static Derived derive(int ratioStages, int filterType, double minRate, double sampleRate);

    explicit MultiOverSampler(int latencyLength);
    ~MultiOverSampler() override;

    XMLABLE_CLASS_WORD(MultiOverSampler)
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;
    void writeToXml(juce::XmlElement& element, int mode) override;

    // The value of "type" rounded.
    virtual int getFilterType();
    // Derives stages and factor and tells the listeners the oversampled rate.
    virtual void update();
    juce::String getPropertySectionName() override;
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    void parameterChanged(Parameter* changed, ZOLTHistory* history) override;

    // Stores the device rate and derives again, so that the minimum rate holds at every device rate.
    void setSampleRate(double rate);
    // Tells the listeners the oversampled rate; the caller holds the lock.
    void resendRate();
    void setMaster(MultiOverSampler* newMaster);
    MultiOverSampler* getMaster() const { return master.get(); }
    // The master while it exists and "sync" is on, else this one.
    MultiOverSampler& getEffective();

    int getLatencySamples() const;
    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    int getNumStages() const { return numStages.load(std::memory_order_relaxed); }
    int getFactor() const { return factor.load(std::memory_order_relaxed); }
    int getDerivedFilterType() const { return filterType.load(std::memory_order_relaxed); }
    int getLatencyLength() const { return latencyLength; }
    double getSampleRate() const { return sampleRate.load(std::memory_order_relaxed); }
    juce::CriticalSection& getLock() { return lock; }

    SimpleParameter& getRatioParameter() { return ratio; }
    SimpleParameter& getTypeParameter() { return type; }
    SimpleParameter& getMinRateParameter() { return minRate; }
    OnOffParameter& getSyncParameter() { return sync; }

private:
    void notifyListeners();

    SimpleParameter ratio { "ratio", 0.0, 6.0, 0.0 };
    SimpleParameter type { "type", 0.0, 1.0, 0.0 };
    SimpleParameter minRate { "minRate", 20000.0, 1000000.0, 20000.0 };
    OnOffParameter sync { "sync", true };
    juce::CriticalSection lock;
    juce::Array<Listener*> listeners;
    // Read by the audio thread's owners without the lock.
    std::atomic<int> numStages { 0 };
    std::atomic<int> factor { 1 };
    std::atomic<int> filterType { linearPhase };
    const int latencyLength;
    std::atomic<double> sampleRate { 0.0 };
    juce::WeakReference<MultiOverSampler> master;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MultiOverSampler)
    JUCE_DECLARE_NON_COPYABLE(MultiOverSampler)
};
