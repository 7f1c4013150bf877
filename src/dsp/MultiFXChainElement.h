#pragma once

#include <JuceHeader.h>

#include "AudioItem.h"
#include "ModulationConnectionSource.h"
#include "ModulationInfo.h"
#include "MultiOverSampler.h"
#include "MultiOverSamplerRenderer.h"
#include "OnOffParameter.h"
#include "ParameterList.h"
#include "PercentageParameter.h"
#include "PresetList.h"
#include "PropertySource.h"
#include "StereoFrameBuffer.h"

class MultiFXChainElementFactory;

// Two float channels of one pair and their length, for the single-pair pipelines.
struct StereoFloatBlock
{
    float* channels[2] { nullptr, nullptr };
    int numSamples = 0;
};

// The base of every effect element. Per device block the in-stage turns each channel pair into stereo
// frames (lane 1 the first channel, lane 0 the second) and upsamples it through the oversampler in use,
// keeping a copy of the first pair scaled by "dry"; the element processes the first pair's oversampled
// frames in place with its state cells; the out-stage scales by "wet", adds the dry copy, downsamples each
// output pair and writes floats back. Every buffer is sized in prepareToPlay (and again when the
// oversampling factor changes, on the message thread), so the stages never allocate for blocks up to the
// prepared size.
class MultiFXChainElement : public AudioItem,
                            public ModulationInfo,
                            public MultiOverSampler::Listener,
                            public ModulationConnectionSource,
                            public virtual PropertySource
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void elementLatencyChanged() = 0;
    };

    // Every layout the processor accepts fits in this many pairs; buffers for them exist from the first
    // preparation on, so a layout change never rebuilds what the audio thread may be using.
    static constexpr int minimumChannelSlots = 4;

    explicit MultiFXChainElement(int numStateCells);
    ~MultiFXChainElement() override;

    XMLABLE_CLASS_WORD(MultiFXChainElement)
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;
    void writeToXml(juce::XmlElement& element, int mode) override;

    void listChanged(List* newList) override;
    void aboutToBeTrashed(ZOLTHistory* history) override;
    void prepareToPlay(double sampleRate, int blockSize) override;
    void releaseResources() override {}
    juce::String getIconName() override;

    void addPropertiesToPanel(juce::PropertyPanel& panel) override;
    void propagateModulationInfo(ModulationInfo* info) override;
    // The latency of the oversampler in use, in device samples.
    virtual int getLatencySamples();
    virtual juce::Array<Parameter*> getQuickParameters();
    virtual void modulationInfoChanged();
    // Grows the per-pair renderers and buffers for the layout; tells the oversamplers the rate again only
    // when something was added or the rate changed, so that calling it while audio runs is harmless.
    virtual void allocateChannelBuffers();
    juce::Array<ModulationConnection*> getModulationConnections() override;
    virtual void upsampleInput(juce::AudioSampleBuffer& buffer);
    virtual void downsampleOutput(juce::AudioSampleBuffer& buffer);
    void latencyChanged() override;
    virtual void clearProcessState(StereoFrame* state);
    virtual bool isInputStereo();
    virtual bool isOutputStereo();
    virtual void setChannels(int newNumInputs, int newNumOutputs);
    virtual void channelsChanged() {}
    juce::String getPropertySectionName() override;
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    // The delay of the element's own processing, in oversampled frames; the dry copy is delayed as much.
    virtual int getDryDelaySamples() { return 0; }
    virtual int getNumInputChannels() { return numInputs; }
    virtual int getNumOutputChannels() { return numOutputs; }
    virtual void writeExtraXml(juce::XmlElement&, int) {}
    virtual void processBlockLocked(juce::AudioSampleBuffer& buffer);
    virtual void processOversampled(StereoFrameBuffer& block, StereoFrame* state);
    virtual void processStereoBlock(StereoFloatBlock& block, StereoFrame* state);
    virtual void processStereoBlockModulated(StereoFloatBlock& block);
    virtual void processFramesModulated(StereoFrameBuffer& frames);
    virtual juce::Array<Parameter*> getParameters();
    virtual juce::Array<Parameter*> getToolbarParameters() { return {}; }

    // A named set of parameters that a view shows together.
    struct ParameterGroupInfo
    {
        juce::String name;
        juce::Array<Parameter*> parameters;
    };
    // One group of every parameter, without a name.
    virtual juce::Array<ParameterGroupInfo> getParameterGroups();
    // The fallback editor of the element; the component given (a previous editor, or none) is deleted.
    virtual std::unique_ptr<juce::Component> createEditor(std::unique_ptr<juce::Component> previous);
    // An element's own editor; none in every element here, so views fall back to createEditor.
    virtual std::unique_ptr<juce::Component> createCustomEditor() { return nullptr; }
    // The context editor around createCustomEditor's result.
    std::unique_ptr<juce::Component> createContextEditor() override;
    std::unique_ptr<juce::Component> createListRowComponent() override;
    // None: the product builds its own toolbar.
    virtual std::unique_ptr<juce::Component> createToolbar() { return nullptr; }
    virtual std::unique_ptr<juce::Component> createToolbarComponent() { return nullptr; }
    void overSamplingChanged(double) override {}

    void setNonRealtime(bool shouldBeOffline);
    bool isNonRealtime() const { return offline; }
    // The owner's processing lock, which keeps the audio path out while the renderers change oversampler;
    // taken before the oversamplers' locks. None by default.
    void setProcessingLock(juce::CriticalSection* lock) { processingLock = lock; }
    // Zeroed modulation records and state cells, then clearProcessState.
    void prepareProcessState();
    void addOverSamplerListener(MultiOverSampler::Listener* listener);
    void addListener(Listener* listener) { listeners.addIfNotAlreadyThere(listener); }
    void removeListener(Listener* listener) { listeners.removeAllInstancesOf(listener); }

    void toggleShowProperties();
    bool isShowingProperties() const { return showProperties; }
    bool isAllowedInRestrictedChain();
    MultiFXChainElementFactory* getElementFactory() const;
    // The element's own preset list, made on first request with the element as its source and listener;
    // null for an element that no factory made.
    PresetListBase* getPresetList();

    // The oversampler whose filters the renderers follow now.
    MultiOverSampler& getActiveOverSampler();
    MultiOverSampler& getRealtimeOverSampler() { return realtimeOverSampler; }
    MultiOverSampler& getOfflineOverSampler() { return offlineOverSampler; }
    PercentageParameter& getDryParameter() { return *dry; }
    PercentageParameter& getWetParameter() { return *wet; }
    OnOffParameter& getMonoParameter() { return mono; }
    ParameterList& getParameterList() { return parameters; }
    int getNumStateCells() const { return numStateCells; }
    StereoFrame* getStateCells() { return stateCells.getData(); }
    double getSampleRate() const { return sampleRate; }
    int getNumChannelSlots() const { return inputBuffers.size(); }
    // The oversampled frames of a pair after the in-stage (pair 0 is the processed block).
    StereoFrameBuffer& getOversampledBuffer(int pair) { return *oversampledBuffers.getUnchecked(pair); }
    // The number of pairs the last in-stage converted.
    int getNumConvertedPairs() const { return numConvertedPairs; }

protected:
    // Fills each parameter's per-sample buffer with its start value for numFrames frames.
    void fillModulationBuffers(int numFrames);
    // The per-sample values of a parameter for a block: the modulated path's buffer while it runs, else
    // the parameter's start value written for the block.
    const float* getModulationValues(Parameter& parameter, int numFrames);

    std::unique_ptr<PercentageParameter> dry;
    std::unique_ptr<PercentageParameter> wet;
    OnOffParameter mono { "mono", false };
    ParameterList parameters;
    juce::Array<Parameter*> modulatedParameters;
    juce::Array<XmlAble*> storedChildren;

private:
    struct ModulationRecord
    {
        float neutral[2] { 0.0f, 0.0f };
        int counter = 0;
    };

    // Keeps the buffers large enough for the factor of either oversampler.
    struct BufferSizer : public MultiOverSampler::Listener
    {
        explicit BufferSizer(MultiFXChainElement& e) : element(e) {}
        void overSamplingChanged(double) override { element.reserveBuffers(); }
        MultiFXChainElement& element;
    };

    // Follows the offline oversampler's "sync": offline, it decides which oversampler is in use.
    struct SyncFollower : public ParameterListener
    {
        explicit SyncFollower(MultiFXChainElement& e) : element(e) {}
        void parameterChanged(Parameter*, ZOLTHistory*) override { element.syncChanged(); }
        MultiFXChainElement& element;
    };

    // Rebinds the renderers when the oversampler in use changed and tells the listeners the new latency.
    void syncChanged();
    // Binds the renderers and the element's own registration to the oversampler in use and has it resend
    // its rate; the caller holds both oversamplers' locks.
    void bindToActiveOverSampler();
    bool growChannelBuffers();
    void sendSampleRate();
    void reserveBuffers();
    void takeDryCopy(const StereoFrameBuffer& block);
    void mixDryWet(StereoFrameBuffer& block);
    float startValue(Parameter& parameter, const ModulationRecord& record) const;
    int findModulationRecord(Parameter& parameter) const;

    juce::OwnedArray<MultiOverSampler::Renderer> renderers;
    StereoFrameBuffer stateCells;
    juce::OwnedArray<ModulationRecord> modulationRecords;
    juce::Array<Listener*> listeners;
    juce::OwnedArray<StereoFrameBuffer> oversampledBuffers;
    int numInputs = 0, numOutputs = 0;
    MultiOverSampler realtimeOverSampler { 48 };
    MultiOverSampler offlineOverSampler { 48 };
    BufferSizer bufferSizer { *this };
    SyncFollower syncFollower { *this };
    juce::CriticalSection* processingLock = nullptr;
    StereoFrameBuffer dryRing;
    int dryRingPos = 0;
    juce::OwnedArray<StereoFrameBuffer> inputBuffers;
    StereoFrameBuffer dryBuffer;
    StereoFrameBuffer blockOversampled, blockFrames;
    const int numStateCells;
    bool offline = true;
    bool showProperties = false;
    double sampleRate = 0.0;
    int maxBlockSize = 0;
    int numConvertedPairs = 0;
    // "dry" as read by the in-stage of the current block, so that the out-stage mixes what was copied.
    double blockDry = 0.0;
    bool modulationBuffersFilled = false;
    std::unique_ptr<PresetList<Preset>> presetList;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MultiFXChainElement)
    JUCE_DECLARE_NON_COPYABLE(MultiFXChainElement)
};
