/*
 * Registers a callback with a running JACK server and tallies xruns in an atomic that the reader
 * swaps with zero.
 */
#include "XrunCounter.h"

XrunCounter::XrunCounter(const std::string& serverName)
{
    jack_status_t status {};
    client = jack_client_open("halvork_xruns", (jack_options_t) (JackNoStartServer | JackServerName), &status,
                              serverName.c_str());
    if (client == nullptr)
        return;
    // Set before activation, because JACK accepts a new callback only while the client is
    // inactive.
    jack_set_xrun_callback(client, onXrun, this);
    if (jack_activate(client) != 0)
    {
        jack_client_close(client);
        client = nullptr;
    }
}

XrunCounter::~XrunCounter()
{
    if (client != nullptr)
    {
        jack_deactivate(client);
        jack_client_close(client);
    }
}

int XrunCounter::onXrun(void* arg)
{
    ++static_cast<XrunCounter*>(arg)->xruns;
    return 0;
}
