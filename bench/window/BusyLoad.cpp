/*
 * Each thread spins on a volatile counter, which keeps its loop busy, until the destructor clears
 * the shared flag.
 */
#include "BusyLoad.h"

BusyLoad::BusyLoad(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i)
        loops.emplace_back([this] {
            volatile unsigned long long n = 0;
            while (running.load(std::memory_order_relaxed))
                n = n + 1;
        });
}

BusyLoad::~BusyLoad()
{
    running = false;
    for (auto& t : loops)
        t.join();
}
