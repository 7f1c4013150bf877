#pragma once

#include <sys/types.h>

#include <map>
#include <string>

// The CPU time each thread of a process has had so far, from the kernel's scheduler statistics
// (/proc/<pid>/task/<tid>/schedstat, nanoseconds on a CPU), with the threads' names.
struct ThreadCpuSample
{
    struct Thread
    {
        std::string name;
        unsigned long long nanoseconds = 0;
    };
    std::map<pid_t, Thread> threads;

    static ThreadCpuSample take(pid_t pid);
};

// CPU milliseconds per second of wall time between two samples, by role: the message thread (the main
// thread), the audio thread (the unnamed thread that ran most: JACK's process thread has no name of its own),
// JUCE's timer thread, and the whole process.
struct ThreadCpuUse
{
    double message = 0, audio = 0, timer = 0, total = 0;

    static ThreadCpuUse between(pid_t pid, const ThreadCpuSample& before, const ThreadCpuSample& after, double seconds);
};
