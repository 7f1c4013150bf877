#pragma once

#include <atomic>
#include <string>
#include <thread>

// Counts how often a window is drawn into, through the X Damage extension, on a connection and a thread of
// its own. Drawing requests that the server reports within a few milliseconds of each other are one paint
// (the program puts one paint's rectangles on the screen one after another).
class DamageCounter
{
public:
    DamageCounter() = default;
    ~DamageCounter();

    bool start(const std::string& display, unsigned long window, std::string& error);
    void stop();

    struct Counts
    {
        long long paints = 0, pixels = 0;
    };
    // What was counted since the last call.
    Counts take();

private:
    void run();

    void* connection = nullptr;
    unsigned long window = 0;
    std::thread thread;
    std::atomic<bool> running { false };
    std::atomic<long long> paints { 0 }, pixels { 0 };
};
