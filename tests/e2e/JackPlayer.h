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
    ~JackPlayer();

    bool isOpen() const { return client != nullptr; }
    double getSampleRate() const;

    // Connects our outputs to targetClient:in_N and its out_N to our inputs (N = 1, 2).
    bool connectTo(const std::string& targetClient);

    // Plays the two channels once, recording as many frames as they hold; blocks until done or timed out.
    bool playAndRecord(const std::vector<float>& left, const std::vector<float>& right, double timeoutSeconds);

    const std::vector<float>& recorded(int channel) const { return recordedChannels[(size_t) channel]; }

private:
    static int processCallback(jack_nframes_t frames, void* arg);
    int process(jack_nframes_t frames);

    jack_client_t* client = nullptr;
    jack_port_t* outPorts[2] {};
    jack_port_t* inPorts[2] {};
    std::vector<float> playChannels[2];
    std::vector<float> recordedChannels[2];
    std::atomic<bool> running { false };
    std::atomic<size_t> position { 0 };
};
