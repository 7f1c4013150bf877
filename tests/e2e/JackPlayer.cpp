/*
 * Runs a JACK client that plays prepared channels and records two inputs in step with them. The
 * constructors share one open routine, which registers the ports and activates the client;
 * connections are made afterwards by name. Playback is split over two threads: the caller fills
 * the buffers, raises an atomic flag and polls it, while JACK's process callback moves samples and
 * lowers the flag at the end. Both sides share the buffers, the position and that flag.
 */
#include "JackPlayer.h"

#include <algorithm>
#include <chrono>
#include <thread>

JackPlayer::JackPlayer(const std::string& serverName)
{
    open(serverName, "halvork_test", 2, false);
}

JackPlayer::JackPlayer(const std::string& serverName, const std::string& clientName, int outputs)
{
    open(serverName, clientName, outputs, true);
}

void JackPlayer::open(const std::string& serverName, const std::string& clientName, int outputs, bool exactName)
{
    // At least two outputs are kept because connectPair and the recording in process count on two:
    // 1 becomes 2, and 9 becomes 4.
    numOutputs = std::clamp(outputs, 2, maxOutputs);
    jack_status_t status {};
    // Without JackUseExactName the server may alter a name already taken, so connectTo asks JACK
    // for the actual name.
    client = jack_client_open(clientName.c_str(), (jack_options_t) (JackNoStartServer | JackServerName | (exactName ? JackUseExactName : 0)),
                              &status, serverName.c_str());
    if (client == nullptr)
        return;

    for (int ch = 0; ch < numOutputs; ++ch)
        outPorts[ch] = jack_port_register(client, ("out_" + std::to_string(ch + 1)).c_str(), JACK_DEFAULT_AUDIO_TYPE,
                                          JackPortIsOutput, 0);
    for (int ch = 0; ch < 2; ++ch)
        inPorts[ch] = jack_port_register(client, ("in_" + std::to_string(ch + 1)).c_str(), JACK_DEFAULT_AUDIO_TYPE,
                                         JackPortIsInput, 0);
    // The callback has to be set before activation, and ports can be connected only once the
    // client is active.
    jack_set_process_callback(client, processCallback, this);
    if (jack_activate(client) != 0)
    {
        jack_client_close(client);
        client = nullptr;
    }
}

JackPlayer::~JackPlayer()
{
    if (client != nullptr)
    {
        // Stops the callbacks before the buffers they use through this object are destroyed.
        jack_deactivate(client);
        jack_client_close(client);
    }
}

double JackPlayer::getSampleRate() const
{
    return client != nullptr ? (double) jack_get_sample_rate(client) : 0.0;
}

bool JackPlayer::connectTo(const std::string& target)
{
    return client != nullptr && connectPair(jack_get_client_name(client), target) && recordFrom(target);
}

bool JackPlayer::isOutputConnected(int output) const
{
    return client != nullptr && output >= 0 && output < numOutputs && jack_port_connected(outPorts[output]) > 0;
}

bool JackPlayer::isInputConnected(int input) const
{
    return client != nullptr && input >= 0 && input < 2 && jack_port_connected(inPorts[input]) > 0;
}

bool JackPlayer::recordFrom(const std::string& target)
{
    return client != nullptr && connectPair(target, jack_get_client_name(client));
}

bool JackPlayer::connectPair(const std::string& from, const std::string& to)
{
    bool ok = true;
    // Stops at the first failure; a pair connected before it stays connected. jack_connect also
    // returns non-zero for an existing connection, so repeating a successful call gives false.
    for (int n = 1; n <= 2; ++n)
        ok = ok && jack_connect(client, (from + ":out_" + std::to_string(n)).c_str(),
                                (to + ":in_" + std::to_string(n)).c_str()) == 0;
    return ok;
}

bool JackPlayer::playAndRecord(const std::vector<float>& left, const std::vector<float>& right, double timeout)
{
    return playAndRecord(std::vector<std::vector<float>> { left, right }, timeout);
}

bool JackPlayer::playAndRecord(const std::vector<std::vector<float>>& channels, double timeout)
{
    if (client == nullptr || channels.empty() || (int) channels.size() > numOutputs)
        return false;
    const size_t frames = channels[0].size();
    for (int ch = 0; ch < numOutputs; ++ch)
    {
        if (ch < (int) channels.size() && channels[(size_t) ch].size() != frames)
            return false;
        // Outputs without a signal get zeros of full length, since process indexes every output up
        // to the same total.
        playChannels[ch] = ch < (int) channels.size() ? channels[(size_t) ch] : std::vector<float>(frames, 0.0f);
    }
    for (auto& r : recordedChannels)
        r.assign(frames, 0.0f);
    // The flag goes up last, so a callback that sees it finds the buffers filled and the position
    // at 0.
    position.store(0);
    running.store(true);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (running.load())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            running.store(false);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int JackPlayer::processCallback(jack_nframes_t frames, void* arg)
{
    return static_cast<JackPlayer*>(arg)->process(frames);
}

int JackPlayer::process(jack_nframes_t frames)
{
    float* outs[maxOutputs];
    const float* ins[2];
    for (int ch = 0; ch < numOutputs; ++ch)
        outs[ch] = static_cast<float*>(jack_port_get_buffer(outPorts[ch], frames));
    for (int ch = 0; ch < 2; ++ch)
        ins[ch] = static_cast<const float*>(jack_port_get_buffer(inPorts[ch], frames));

    const bool active = running.load();
    size_t pos = position.load();
    const size_t total = playChannels[0].size();
    for (jack_nframes_t i = 0; i < frames; ++i)
    {
        // Input and output share one index, so any delay through the program appears as an offset
        // in the recording. With 1000 frames and cycles of 256, the fourth cycle plays 232 frames
        // and then 24 of silence.
        for (int ch = 0; ch < numOutputs; ++ch)
        {
            const bool playing = active && pos < total;
            outs[ch][i] = playing ? playChannels[ch][pos] : 0.0f;
            if (playing && ch < 2)
                recordedChannels[ch][pos] = ins[ch][i];
        }
        if (active && pos < total)
            ++pos;
    }
    if (active)
    {
        // Stored before the flag drops: otherwise the caller could start another run and have its
        // fresh 0 overwritten by this old position.
        position.store(pos);
        if (pos >= total)
            running.store(false);
    }
    return 0;
}
