#pragma once

#include <ctime>

// The processor time this thread has used, in seconds. For comparing the cost of two input sizes in one run as
// a ratio: unlike the wall clock it does not count the time other processes on a busy machine take.
inline double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
}
