/*
 * Derives stage count, factor and latency from the ratio, filter type, minimum rate and device
 * rate, and pushes the oversampled rate to listeners. A change of those parameters or of the
 * device rate leads to update, which stores the derived values and then notifies with the lock
 * still held, so a listener can read the new values back in its callback. When a master is
 * followed, the announced rate is the master's, while the stored values stay this object's own.
 */
#include "MultiOverSampler.h"

#include "NumberText.h"
#include "Translate.h"

#include <cmath>

namespace
{
// The largest s with 2^s <= n: 5 gives 2, and n below 2 gives 0.
int floorLog2(int n)
{
    int stages = 0;
    while ((2 << stages) <= n)
        ++stages;
    return stages;
}

// The smallest s with 2^s >= n: 5 gives 3, and n below 2 gives 0.
int ceilLog2(int n)
{
    int stages = 0;
    while ((1 << stages) < n)
        ++stages;
    return stages;
}
} // namespace

MultiOverSampler::Derived MultiOverSampler::derive(int ratioStages, int filterType, double minRate, double sampleRate)
{
    Derived d { ratioStages, 1 << ratioStages };
    if (sampleRate > 0.0 && sampleRate < minRate)
    {
        // Limited before the conversion, so that a tiny or broken device rate stays defined.
        const int c = (int) std::min(minRate / sampleRate, (double) (maximumFactor - 1));
        // c is truncated, so a factor equal to c can still fall short: 44100 Hz with a minimum of
        // 96000 Hz gives c = 2, but x2 reaches only 88200 Hz. Starting from x1 or x2, linear phase
        // then takes factor 3 (132300 Hz) and polyphase factor 4 (176400 Hz); x4 and above stay as
        // they are.
        if (c >= d.factor)
        {
            if (filterType == polyphase)
            {
                d.numStages = ceilLog2(c + 1);
                d.factor = 1 << d.numStages;
            }
            else
            {
                d.factor = c + 1;
                // Factor 3 gives 1 stage here, so factor and 2^numStages can differ for linear
                // phase; its filter path needs the count only to be nonzero.
                d.numStages = floorLog2(c + 1);
            }
        }
    }
    return d;
}

MultiOverSampler::MultiOverSampler(int latency) : latencyLength(latency)
{
    auto& texts = *Translate::getInstance();
    minRate.setDescription(texts.getPlainText("OverSampler", "0"));
    ratio.setDescription(texts.getPlainText("OverSampler", "1"));
    type.setDescription(texts.getPlainText("OverSampler", "2"));
    sync.setDescription(texts.getPlainText("OverSampler", "3"));

    ratio.setLabel("oversampling ratio");
    ratio.setDocKey("OverSamplingRatio");
    for (int i = 0; i <= 6; ++i)
        ratio.addOption(new ParameterOption("x" + juce::String(1 << i), juce::String(), (double) i));

    type.setLabel("oversampling filter type");
    type.setDocKey("OverSamplingType");
    type.addOption(new ParameterOption("polyphase", juce::String(), (double) polyphase));
    type.addOption(new ParameterOption("linearphase", juce::String(), (double) linearPhase));
    type.setValue(nullptr, {}, true, (double) linearPhase);

    minRate.setLabel("minimum sample rate");
    sync.setDocKey("OverSamplingSync");

    setName("Oversampler");

    // Registered after the options and the default type are in place; the update below then
    // derives from the finished setup.
    ratio.addParameterListener(this);
    type.addParameterListener(this);
    minRate.addParameterListener(this);
    update();
}

MultiOverSampler::~MultiOverSampler()
{
    ratio.removeParameterListener(this);
    type.removeParameterListener(this);
    minRate.removeParameterListener(this);
    // Weak references to this object, such as a renderer's, read null from here on, before its
    // members are destroyed.
    masterReference.clear();
}

int MultiOverSampler::getFilterType()
{
    return juce::roundToInt(type.getValue());
}

void MultiOverSampler::update()
{
    // Re-entrant, since setSampleRate already holds it when it calls here.
    const juce::ScopedLock sl(lock);
    const int newType = getFilterType();
    const Derived d = derive(juce::roundToInt(ratio.getValue()), newType, minRate.getValue(), getSampleRate());
    filterType.store(newType, std::memory_order_relaxed);
    numStages.store(d.numStages, std::memory_order_relaxed);
    factor.store(d.factor, std::memory_order_relaxed);
    notifyListeners();
}

void MultiOverSampler::setSampleRate(double rate)
{
    const juce::ScopedLock sl(lock);
    sampleRate.store(rate, std::memory_order_relaxed);
    update();
}

void MultiOverSampler::resendRate()
{
    notifyListeners();
}

MultiOverSampler& MultiOverSampler::getEffective()
{
    auto* m = master.get();
    return m != nullptr && sync.getValue() != 0.0 ? *m : *this;
}

void MultiOverSampler::notifyListeners()
{
    auto& effective = getEffective();
    const double rate = effective.getFactor() * effective.getSampleRate();
    for (int i = 0; i < listeners.size(); ++i)
        listeners.getUnchecked(i)->overSamplingChanged(rate);
}

void MultiOverSampler::setMaster(MultiOverSampler* newMaster)
{
    master = newMaster;
    if (newMaster != nullptr)
        sync.setLabel("same as: " + newMaster->getName());
}

int MultiOverSampler::getLatencySamples() const
{
    return getNumStages() != 0 && getDerivedFilterType() == linearPhase ? latencyLength : 0;
}

void MultiOverSampler::addListener(Listener* listener)
{
    listeners.addIfNotAlreadyThere(listener);
}

void MultiOverSampler::removeListener(Listener* listener)
{
    listeners.removeAllInstancesOf(listener);
}

void MultiOverSampler::parameterChanged(Parameter*, ZOLTHistory*)
{
    update();
}

juce::String MultiOverSampler::getPropertySectionName()
{
    return getName();
}

void MultiOverSampler::writeToXml(juce::XmlElement& element, int mode)
{
    sync.writeCompactXml(element, mode, {});
    element.setAttribute("minRate", minRate.getValue());
    // Stored as the exponent, not the factor: 3 means x8. An absent attribute is read back as 1,
    // which is x2.
    element.setAttribute("ratio", juce::roundToInt(ratio.getValue()));
    element.setAttribute("mode", getFilterType());
}

void MultiOverSampler::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    juce::ignoreUnused(history); // settings load without undo records
    sync.readCompactXml(element, mode, nullptr, {});
    ratio.setValue(nullptr, {}, true, (double) element.getIntAttribute("ratio", 1));
    type.setValue(nullptr, {}, true, (double) element.getIntAttribute("mode", linearPhase));
    minRate.setValue(nullptr, {}, true, NumberText::readDoubleAttribute(element, "minRate", 0.0));
}
