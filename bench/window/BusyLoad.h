#pragma once

#include <atomic>
#include <thread>
#include <vector>

// One busy loop per core, as a machine under full load: started by the constructor, ended by the destructor.
class BusyLoad
{
public:
    explicit BusyLoad(unsigned threads = std::thread::hardware_concurrency());
    ~BusyLoad();

private:
    std::atomic<bool> running { true };
    std::vector<std::thread> loops;
};
