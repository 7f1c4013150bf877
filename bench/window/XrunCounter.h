#pragma once

#include <jack/jack.h>

#include <atomic>
#include <string>

// A JACK client that only listens: it counts the xruns the server reports.
class XrunCounter
{
public:
    explicit XrunCounter(const std::string& serverName);
    ~XrunCounter();

    bool isOpen() const { return client != nullptr; }
    // Xruns since the last call.
    long take() { return xruns.exchange(0); }

private:
    static int onXrun(void* arg);

    jack_client_t* client = nullptr;
    std::atomic<long> xruns { 0 };
};
