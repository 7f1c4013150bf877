#pragma once

#include <jack/jack.h>

#include <atomic>
#include <string>
#include <vector>

// A JACK client of the tests: plays a prepared stereo signal into the program's inputs and records what the
// program's outputs give back over the same cycles.
class JackPlayer
{
public:
    explicit JackPlayer(const std::string& serverName);
    // A client of its own name with `outputs` outputs (out_1 ...) and two inputs, which the program may also
    // choose as its input device: its outputs are then the capture ports the program sees.
    JackPlayer(const std::string& serverName, const std::string& clientName, int outputs);
    ~JackPlayer();

    bool isOpen() const { return client != nullptr; }
    double getSampleRate() const;

    // Connects our outputs to targetClient:in_N and its out_N to our inputs (N = 1, 2).
    bool connectTo(const std::string& targetClient);

    // Whether our output or input (counted from 0) is connected to anything.
    bool isOutputConnected(int output) const;
    bool isInputConnected(int input) const;

    // Connects only targetClient:out_N to our in_N (N = 1, 2): the program takes our outputs itself.
    bool recordFrom(const std::string& targetClient);

    // Plays the two channels once, recording as many frames as they hold; blocks until done or timed out.
    bool playAndRecord(const std::vector<float>& left, const std::vector<float>& right, double timeoutSeconds);
    // Plays one signal per output (all of equal length; outputs without one stay silent).
    bool playAndRecord(const std::vector<std::vector<float>>& channels, double timeoutSeconds);

    const std::vector<float>& recorded(int channel) const { return recordedChannels[(size_t) channel]; }

private:
    static int processCallback(jack_nframes_t frames, void* arg);
    int process(jack_nframes_t frames);

    static constexpr int maxOutputs = 4;
    // Connects from:out_N to to:in_N (N = 1, 2).
    bool connectPair(const std::string& from, const std::string& to);
    void open(const std::string& serverName, const std::string& clientName, int outputs, bool exactName);

    jack_client_t* client = nullptr;
    int numOutputs = 2;
    jack_port_t* outPorts[maxOutputs] {};
    jack_port_t* inPorts[2] {};
    std::vector<float> playChannels[maxOutputs];
    std::vector<float> recordedChannels[2];
    std::atomic<bool> running { false };
    std::atomic<size_t> position { 0 };
};
