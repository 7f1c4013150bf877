#pragma once

#include <JuceHeader.h>

#include "BrevaltoKernel.h"
#include "DBParameter.h"
#include "MultiFXChainElement.h"
#include "MultiFXChainElementFactory.h"
#include "Noise.h"
#include "OnOffParameter.h"
#include "ParamaterRecalculator.h"
#include "PercentageParameter.h"
#include "RatioParameter.h"
#include "SSE2Meter.h"
#include "SimpleParameter.h"

#include <atomic>

// The channel strip: noise floor, optional two-stage saturation, mid/side, and a soft-knee compressor with
// a mixed feed-forward/feedback detector, side-chain high-pass, voicing filter, optional external side
// chain (the second input pair), program-dependent attack and release, make-up and parallel mix; with an
// input meter and a gain-reduction meter. The sample processing lives in BrevaltoKernel; this element
// owns its parameters, meters and coefficient updates.
class Brevalto : public MultiFXChainElement, public ParamaterRecalculator
{
public:
    // The factory of the strip, which also names the product.
    class Factory : public MultiFXChainElementFactory
    {
    public:
        ~Factory() override = default;
        juce::String getName() override { return "Halvork"; }
        virtual juce::String getVendorName() { return "Halvork"; }
        juce::String getIconName() override { return "Halvorkicon"; }
        std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement* element) override;
    };

    static constexpr int numStateCells = BrevaltoKernel::numStateCells;

    Brevalto();
    ~Brevalto() override;

    XMLABLE_CLASS_WORD(Brevalto)

    void releaseResources() override {}
    void modulationInfoChanged() override {}
    // Zeroes the cells, seeds the noise and clears every detector, smoother, saturation and filter state,
    // so that a non-finite sample never outlives a preparation.
    void clearProcessState(StereoFrame* cells) override;
    // "externalSC" can be used only while a side-chain pair exists.
    void channelsChanged() override;
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    int getNumInputChannels() override;
    void processOversampled(StereoFrameBuffer& block, StereoFrame* state) override;
    // The registered parameters, then the meters as "input1", "input2", "reduction1", "reduction2".
    juce::Array<Parameter*> getParameters() override;
    // The lowest reading of the reduction meters: they show 20 log10 of the reduction in dB, so -12 is a
    // quarter of a decibel, and a meter lights from small reductions (bus glue) on.
    static constexpr double reductionMeterFloor = -12.0;
    juce::Array<Parameter*> getToolbarParameters() override;
    // Resets the meters and derives every coefficient for the oversampled rate.
    void overSamplingChanged(double rate) override;

    float recalculate(Parameter* parameter, float derived) override;
    // Makes the eighteen parameters (replacing any made before), registers fourteen of them and makes the
    // strip the recalculator of "attack", "release" and "externalSC".
    virtual void createParameters();

    // The parameter values the next block reads.
    BrevaltoBlockParameters readBlockParameters();
    // Whether the next block's detector listens to the second input pair.
    bool isSideChainActive();

    BrevaltoKernel& getKernel() { return kernel; }
    SSE2Meter& getInputMeter() { return inputMeter; }
    SSE2Meter& getReductionMeter() { return reductionMeter; }
    Noise& getNoise() { return noise; }
    double getRate() const { return fs; }

    DBParameter& getThreshold() { return *threshold; }
    RatioParameter& getRatio() { return *ratio; }
    PercentageParameter& getAttack() { return *attack; }
    PercentageParameter& getRelease() { return *release; }
    DBParameter& getMakeup() { return *makeup; }
    PercentageParameter& getMix() { return *mix; }
    DBParameter& getInputGain() { return *inputGain; }
    PercentageParameter& getKnee() { return *knee; }
    PercentageParameter& getLink() { return *link; }
    SimpleParameter& getHighpass() { return *highpass; }
    OnOffParameter& getScListen() { return *scListen; }
    SimpleParameter& getSaturation() { return *saturation; }
    DBParameter& getHeadroom() { return *headroom; }
    SimpleParameter& getHighboost() { return *highboost; }
    OnOffParameter& getExternalSC() { return *externalSC; }
    OnOffParameter& getMs() { return *ms; }
    SimpleParameter& getRevision() { return *revision; }
    OnOffParameter& getEcoMode() { return *ecoMode; }

private:
    // Takes attack and release settings published by recalculate into the smoother, on the audio side.
    void applyTimingSettings() noexcept;

    BrevaltoKernel kernel;
    SSE2Meter inputMeter;
    SSE2Meter reductionMeter;
    Noise noise;

    std::unique_ptr<DBParameter> threshold;
    std::unique_ptr<RatioParameter> ratio;
    std::unique_ptr<PercentageParameter> attack;
    std::unique_ptr<PercentageParameter> release;
    std::unique_ptr<DBParameter> makeup;
    std::unique_ptr<PercentageParameter> mix;
    std::unique_ptr<DBParameter> inputGain;
    std::unique_ptr<PercentageParameter> knee;
    std::unique_ptr<PercentageParameter> link;
    std::unique_ptr<SimpleParameter> highpass;
    std::unique_ptr<OnOffParameter> scListen;
    std::unique_ptr<SimpleParameter> saturation;
    std::unique_ptr<DBParameter> headroom;
    std::unique_ptr<SimpleParameter> highboost;
    std::unique_ptr<OnOffParameter> externalSC;
    std::unique_ptr<OnOffParameter> ms;
    std::unique_ptr<SimpleParameter> revision;
    std::unique_ptr<OnOffParameter> ecoMode;

    double fs = 0.0;
    // Written by recalculate on whichever thread sets the parameter, read once per block.
    std::atomic<double> attackSetting { 0.0 }, releaseSetting { 0.0 };
    double appliedAttack = 0.0, appliedRelease = 0.0;

    JUCE_DECLARE_WEAK_REFERENCEABLE(Brevalto)
    JUCE_DECLARE_NON_COPYABLE(Brevalto)
};
