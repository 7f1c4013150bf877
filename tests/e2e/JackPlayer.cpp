#include "JackPlayer.h"

#include <chrono>
#include <thread>

JackPlayer::JackPlayer(const std::string& serverName)
{
    jack_status_t status {};
    client = jack_client_open("halvork_test", (jack_options_t) (JackNoStartServer | JackServerName), &status,
                              serverName.c_str());
    if (client == nullptr)
        return;

    const char* outNames[] = { "out_1", "out_2" };
    const char* inNames[] = { "in_1", "in_2" };
    for (int ch = 0; ch < 2; ++ch)
    {
        outPorts[ch] = jack_port_register(client, outNames[ch], JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        inPorts[ch] = jack_port_register(client, inNames[ch], JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    }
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
    if (client == nullptr)
        return false;
    const std::string self = jack_get_client_name(client);
    bool ok = true;
    for (int n = 1; n <= 2; ++n)
    {
        const auto num = std::to_string(n);
        ok = ok && jack_connect(client, (self + ":out_" + num).c_str(), (target + ":in_" + num).c_str()) == 0;
        ok = ok && jack_connect(client, (target + ":out_" + num).c_str(), (self + ":in_" + num).c_str()) == 0;
    }
    return ok;
}

bool JackPlayer::playAndRecord(const std::vector<float>& left, const std::vector<float>& right, double timeout)
{
    if (client == nullptr || left.size() != right.size())
        return false;
    playChannels[0] = left;
    playChannels[1] = right;
    for (auto& r : recordedChannels)
        r.assign(left.size(), 0.0f);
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
    float* outs[2];
    const float* ins[2];
    for (int ch = 0; ch < 2; ++ch)
    {
        outs[ch] = static_cast<float*>(jack_port_get_buffer(outPorts[ch], frames));
        ins[ch] = static_cast<const float*>(jack_port_get_buffer(inPorts[ch], frames));
    }

    const bool active = running.load();
    size_t pos = position.load();
    const size_t total = playChannels[0].size();
    for (jack_nframes_t i = 0; i < frames; ++i)
    {
        for (int ch = 0; ch < 2; ++ch)
        {
            if (active && pos < total)
            {
                outs[ch][i] = playChannels[ch][pos];
                recordedChannels[ch][pos] = ins[ch][i];
            }
            else
            {
                outs[ch][i] = 0.0f;
            }
        }
        if (active && pos < total)
            ++pos;
    }
    if (active)
    {
        position.store(pos);
        if (pos >= total)
            running.store(false);
    }
    return 0;
}
